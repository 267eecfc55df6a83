"""What lies on the board: the five gems in each of their powers, and the cells with their covers."""

from emblems import GEM_PAINTS, bomb, flower, mine, shell
from widgets import (OUTLINES, box, burst, circle, fill, line, place, save_centred, shadowed,
                     twinkle, use)

GEM_SIZE = 60
CELL_SIZE = 64


def line_gem(gem, paint):
    """The gem in a white aura, with a cross of light and an arrow on each side."""
    arrow = fill("M0-28.4L6-22.4H-6Z", "#fff", stroke=OUTLINES[paint], stroke_width=2.8,
                 paint_order="stroke")
    aura = use(f"{gem}_shape", scale=0.8, stroke="#fff", stroke_width=10)
    return "".join([
        fill(circle(25), paint, filter="url(#soften)"),
        aura, use(gem, scale=0.8),
        fill(circle(9), "halo", opacity=0.7), fill(burst(4, 16, 3), "#fff"),
        *(place(arrow, turn=90 * i) for i in range(4)),
    ])


def small_bomb(gem, paint):
    """A bomb of the gem's colour that bears the gem's outline."""
    sign = use(f"{gem}_shape", -2, 3.5, 0.44, fill="url(#cream)", stroke=OUTLINES[paint],
               stroke_width=8, paint_order="stroke")
    return shadowed(bomb(paint, OUTLINES[paint])) + sign


def big_bomb(gem, paint):
    """The gem set in a spiked mine, its outline traced in white."""
    glow = fill(circle(26), "#fff6c0", opacity=0.8, filter="url(#soften)")
    setting = use(f"{gem}_shape", scale=0.6, stroke="#fff", stroke_width=10)
    return glow + mine(paint) + setting + use(gem, scale=0.6)


def special_item(gem, _paint):
    """The gem with a shell in front of it."""
    return use(gem, -1, -1, 0.97) + place(shadowed(shell()), 10.5, 11.5, 0.6, 14)


def cell():
    """The glassy tile under a gem."""
    return (fill(box(-31.2, -31.2, 62.4, 62.4, 7), "#16285c", opacity=0.82)
            + fill(box(-30, -30, 60, 60, 6), "gloss", opacity=0.16)
            + line(box(-30.4, -30.4, 60.8, 60.8, 6.4), "#bfe6ff", 1.2, opacity=0.3))


POWERS = {
    "stone_{}": lambda gem, _paint: use(gem),
    "spec_item_{}": special_item,
    "new_gem_{}_pow_1": line_gem,
    "new_gem_{}_pow_2": small_bomb,
    "new_gem_{}_pow_3": big_bomb,
}
COVERS = {"new_cell_2": "thin_clay", "new_cell_1": "thick_clay", "hold": "roots", "block": "stone"}

for kind, gem_paint in enumerate(GEM_PAINTS, 1):
    for pattern, draw in POWERS.items():
        save_centred(pattern.format(kind), GEM_SIZE, draw(f"gem_{kind}", gem_paint), parts=["gems"])
save_centred("flower", GEM_SIZE, fill(circle(26), "#fff", filter="url(#soften)"),
             place(flower(), y=0.8), twinkle(20, -21, 6), twinkle(-23, 17, 4))
save_centred("spec_icon", GEM_SIZE, place(shadowed(shell()), scale=0.8))
save_centred("true_cell", CELL_SIZE, cell())
for name, cover in COVERS.items():
    save_centred(name, CELL_SIZE, use(cover), parts=["tiles"])
