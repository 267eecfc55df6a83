"""Icons of goals and rewards, the bank's heaps of coins, stickers and the speech bubble."""

from emblems import CROSS, moves, stopwatch
from widgets import (INK, OUTLINES, box, burst, circle, fill, line, place, rod, save, save_centred,
                     shadowed, solid, twinkle, use)

TREASURE = ["treasure", "gems"]


def stack(x, y, coins):
    """A slightly uneven pile of coins that stands on (x, y)."""
    return "".join(use("coin_flat", x + (0, 1.2, -0.8)[i % 3], y - 5.6 * i, 0.72) for i in range(coins))


def mound(x, y, rows):
    """A heap of loose coins whose bottom row, `rows` coins long, is centred on (x, y)."""
    coins = (use("coin", x + 12 * (i - (count - 1) / 2), y - 7 * (rows - count) + i % 2 * 2, 0.33,
                 (i * 47 + count * 23) % 60 - 30)
             for count in range(2, rows + 1) for i in range(count))
    return "".join(coins)


def sack():
    """An open sack that brims with coins."""
    return "".join([
        solid("M-19-12C-40 8-38 36-14 36H14C38 36 40 8 19-12Z", "purple"),
        line("M-17-2Q-27 10-25 21", "#fff", 2.6, opacity=0.55),
        fill("M-27-22Q0-34 27-22L18-10H-18Z", "#4a1890", stroke=OUTLINES["purple"], stroke_width=3),
        mound(0, -21, 4),
        solid("M-28-23Q-20-15-12-19Q0-12 12-19Q20-15 28-23L19-7Q0-2-19-7Z", "purple"),
        rod("M-19-7Q0 0 19-7", 3.5, "gold"), use("star", 0, 17, 0.44),
    ])


def chest():
    """An open chest, heaped with coins and gems."""
    return "".join([
        solid("M-31-2L-35-26Q-35-38-22-38H22Q35-38 35-26L31-2Z", "gold"),
        fill("M-26-4L-29-25Q-29-32-21-32H21Q29-32 29-25L26-4Z", "#7c1c38"),
        fill(circle(32, 0, -10), "warm_halo"), mound(0, 1, 5),
        use("gem_4", -19, -9, 0.34, -20), use("gem_1", 19, -7, 0.32, 18),
        solid("M-35 4H35L32 35H-32Z", "wood"), line("M-32 17H32M-31 26H31", "#8e4c1c", 1.3),
        *(solid(box(x, 5, 9, 31, 2), "gold", edge=1.4) for x in (-34, 25)),
        solid(box(-37, 1, 74, 8, 3), "gold", edge=1.6), solid(box(-8, 4, 16, 19, 5), "gold", edge=1.6),
        fill(circle(2.6, 0, 11.5), "#562a12"), line("M0 12V17", "#562a12", 2.4),
    ])


def hoard():
    """The chest and the sack on a bank of coins and gems, standing on the origin."""
    gems = (use(f"gem_{kind}", x, y, scale, turn) for kind, x, y, scale, turn in (
        (3, -112, -26, 0.55, -18), (1, -38, -22, 0.66, 12), (4, 44, -20, 0.7, -10), (5, 112, -24, 0.52, 20)))
    return "".join([
        fill(circle(104, 0, -104), "warm_halo", opacity=0.5),
        shadowed(place(sack(), -82, -74, 1.3, -9), place(stack(0, 0, 9) + stack(22, 12, 6), 88, -50, 1.15),
                 place(chest(), 6, -98, 1.9)),
        shadowed(*(place(mound(0, 0, rows), x, -18, 1.45) for x, rows in ((-84, 6), (84, 6), (0, 5))), *gems),
        twinkle(-70, -150, 11), twinkle(88, -158, 14), twinkle(124, -104, 8), twinkle(-126, -106, 7),
    ])


def rosette(radius, paint, shade=None):
    """A seal with a scalloped golden edge. A `shade` darkens it for coloured lettering."""
    return "".join([
        shadowed(line(burst(16, radius - 3, radius - 9), OUTLINES["gold"], 8),
                 line(burst(16, radius - 3, radius - 9), "url(#gold)", 4)),
        fill(burst(16, radius - 3, radius - 9), "gold"),
        solid(circle(radius - 12), paint, edge=1.4),
        fill(circle(radius - 14), shade, opacity=0.75) if shade else "",
        line(circle(radius - 16.5), "#fff", 1.2, opacity=0.55, stroke_dasharray="3 3.5"),
        fill(circle(radius * 0.5, -radius * 0.15, -radius * 0.2), "halo", opacity=0.22),
    ])


def ribbons():
    """Two banners across the offer's badge, under its title and its countdown."""
    return shadowed(solid(box(-62, -38, 124, 38, 12), "red"),
                    solid("M-62 16H62L56 29L62 42H-62L-56 29Z", "purple"),
                    solid(box(-58, 10, 116, 29, 5), "purple"))


def bubble():
    """A dark bubble in a cream rim, for white text; its body is in the middle of the picture."""
    shape = ("M56 8H264Q294 8 294 38V64Q300 76 313 74Q309 94 294 98V140Q294 170 264 170H56"
             "Q26 170 26 140V38Q26 8 56 8Z")
    return "".join([
        shadowed(line(shape, INK, 11)), fill(shape, "teal", filter="url(#inset)"),
        line(shape, "#fff4d8", 6), line("M36 40Q37 19 58 18", "#fff", 3, opacity=0.45),
    ])


HEAPS = (
    stack(-11, 14, 3) + use("coin", 11, 4, 0.7, 10),
    stack(4, 12, 6) + stack(-20, 24, 4) + use("coin", 17, 16, 0.64, 10),
    stack(-3, 6, 8) + stack(23, 16, 6) + stack(-24, 18, 5) + stack(-12, 30, 2)
    + use("coin", 14, 21, 0.6, 10),
    sack() + stack(-25, 32, 2) + use("coin", 28, 27, 0.44, 10),
    chest(),
)
for number, heap in enumerate(HEAPS, 1):
    save_centred(f"bank_{number}", 90, shadowed(heap), twinkle(31, -12 - 4 * number, 7),
                 twinkle(-33, -6 - 3 * number, 5), parts=TREASURE)

save("hoard", 290, 212, place(hoard(), 145, 210), parts=TREASURE, density=1.5)
save_centred("coin_icon", 64, shadowed(use("coin", 0, -1, 1.04)), parts=TREASURE)
save_centred("heart", 90, use("heart", 0, 0, 1.54), parts=TREASURE)
save_centred("get_score", 64, use("star", 0, 0, 1.1), parts=TREASURE)
save_centred("new_big_star_1", 96, shadowed(use("star", 0, 0, 1.62)), twinkle(24, -25, 9),
             parts=TREASURE)
save_centred("new_empty_star", 96,
             use("star_shape", 0, 2, 1.62, fill="none", stroke="#6cc8dc", stroke_width=3, opacity=0.5),
             use("star_shape", 0, 0, 1.62, fill="none", stroke="#081e36", stroke_width=3),
             use("star_shape", 0, 0, 1.62, fill="#25587c", filter="url(#inset)"), parts=TREASURE)
save_centred("no_bricks", 64, shadowed(use("thin_clay", scale=0.9)), parts=["tiles"])
save_centred("no_locks", 64,
             fill(box(-28, -28, 56, 56, 9), "cream", stroke="#562a12", stroke_width=2.4),
             use("roots", scale=0.96), parts=["tiles"])
save_centred("time_icon", 90, place(shadowed(stopwatch()), 0, -1, 1.42))
save_centred("moves_icon", 90, place(shadowed(moves()), 0, -1, 1.42))
save_centred("ok_sign", 40, shadowed(rod("M-12 0L-4 9L12-11", 8, "green")))
save_centred("wrong_sign", 40, place(shadowed(rod(CROSS, 8.5, "red")), 0, -1, 0.92))
save("endless", 64, 34, place(shadowed(rod(
    "M0 0C8-13 24-13 24 0S8 13 0 0S-24-13-24 0S-8 13 0 0Z", 6)), 32, 16))

save_centred("stiker", 100, rosette(47, "red", "#5c0830"))
save_centred("stiker2", 100, rosette(47, "purple", "#2c0c64"))
save_centred("action_icon", 130, rosette(60, "red"), ribbons(), twinkle(44, -46, 10))
save("mes_back", 320, 180, bubble())
