"""Light and shade: rays, the spinner, the particle, the dimming layers and flying shards of clay."""

from motion import puffs, save_clip, scatter
from widgets import circle, fill, line, place, polar, polygon, save, save_centred, solid, tag, twinkle

SQUARE = "M0 0H16V16H0Z"


def rays(count, colour):
    """Broad and narrow rays by turns, fading outwards from a glow."""
    fade = tag("radialGradient", '<stop stop-color="#fff"/>',
               f'<stop offset=".45" stop-color="{colour}" stop-opacity=".7"/>',
               f'<stop offset="1" stop-color="{colour}" stop-opacity="0"/>',
               id="fade", gradientUnits="userSpaceOnUse", cx=0, cy=0, r=138)
    wedges = []
    for i in range(count):
        heading, spread = 360 * i / count, (110 if i % 2 else 55) / count
        wedges.append(polygon([(0, 0), polar(140, heading - spread), polar(140, heading + spread)]))
    glow = fill(circle(138), "fade", opacity=0.4) + fill(circle(60), "halo")
    return fade + glow + fill("".join(wedges), "fade")


def spinner():
    """A ship's wheel on a dark disc, which sets it off from whatever lies under it."""
    spoke = solid("M-2.6-10L-2.2-41Q-6-50-4-54Q0-59 4-54Q6-50 2.2-41L2.6-10Z", "wood", edge=1.6)
    studs = (solid(circle(2.2, *polar(34, 45 * i)), "gold", edge=0.9) for i in range(8))
    return "".join([
        fill(circle(66), "#0c2444", opacity=0.88), line(circle(65), "#8ce4f4", 2, opacity=0.6),
        *(place(spoke, turn=45 * i) for i in range(8)),
        solid(circle(39) + circle(29), "wood", edge=1.6), *studs,
        solid(circle(13), "gold", edge=1.6), solid(circle(6.5), "blue", edge=1.2),
    ])


def shards(time):
    shard = (fill("M-9-5L2-9L10-1L4 8L-7 6Z", "#b8703c", stroke="#5e2c14", stroke_width=1.6)
             + fill("M-8-4.5L2-8L8.5-1.5L-3 2Z", "#f6cf9c"))
    pieces = [place(shard, scale=size) for size in (1.05, 0.55, 0.75, 0.45) * 4]
    dust = fill(circle(15), "#e8c8a0") + fill(circle(11, -2, -2), "#fbe8cc")
    return puffs(dust, 8, time, 26) + scatter(pieces, time, 25, 38, fall=7)


save_centred("load_splash", 280, rays(24, "#fff3b0"), density=1)
save_centred("splash", 280, rays(20, "#ffd83c"), density=1)
save_centred("load", 136, spinner())
save_centred("part", 32, fill(circle(11), "halo"), twinkle(0, 0, 15))
save_clip("clay_", 96, 14, shards)

save_centred("phrase_shade", 64,
             '<radialGradient id="shade"><stop offset=".5" stop-color="#24104c" stop-opacity=".72"/>'
             '<stop offset="1" stop-color="#24104c" stop-opacity="0"/></radialGradient>',
             fill(circle(32), "shade"), density=1)
save("dark", 16, 16, fill(SQUARE, "#000"))
save("half_dark", 16, 16, fill(SQUARE, "#000", opacity=0.5))
save("dark_corner", 16, 16, fill("M0 0H16A16 16 0 0 0 0 16Z", "#000", opacity=0.5))
save("info_pic_2", 16, 16, fill(SQUARE, "#17607f"))
save("empty", 16, 16)
