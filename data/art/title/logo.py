"""The logo: golden letters on a ship's name board, before a wheel, among leaves and gems.

It keeps 30 units clear at each side, which the narrowest screens cut off.
"""

import nature
from cel import (GOLD, INK, TEAL, WHITE, WOOD, Material, clipped, crescent, fill, form, glow, limb,
                 line, linear, mirrored, oval, place, save, sparkle)
from loot import AMETHYST, EMERALD, PARTS, RUBY, SAPPHIRE, TOPAZ, prop

# Each letter is centred on its origin: (outline, x on the board, scale).
LETTERS = (
    ("M-37-43Q0-39 37-45L35-15L24-22H12V26L19 40Q0 37-19 40L-12 26V-22H-24L-35-14Z", -190, 1.16),
    ("M0-40C22-40 33-21 33 0S21 40 0 40S-33 22-33 0S-22-40 0-40Z"
     "M0-19C-8-19-11-9-11 0S-8 19 0 19S11 9 11 0S8-19 0-19Z", -127, 0.92),
    ("M-32-39H0C22-39 30-28 30-15C30-5 25 2 17 6C22 20 28 30 38 36Q24 44 13 39C6 32 2 20-2 11H-5V28L-1 39"
     "H-32L-27 28V-28ZM-5-22V-5C12-3 13-24-5-22Z", -63, 0.94),
    ("M-38-41H-7L-11-31L0 8L11-31L7-41H38L31-30L10 41H-10L-31-30Z", 4, 0.98),
    ("M-11-40H11L31 28L37 39H7L10 30L8 22H-8L-10 30L-7 39H-37L-31 28ZM0-13L-5 6H5Z", 60, 0.94),
    ("M-33-39H-9L11-2V-28L6-39H35L30-28V39H11L-10 1V28L-5 39H-33L-29 28V-28Z", 132, 0.92),
    ("M-29-39H26L27-14L18-21H-3V-9H16V8H-3V21H19L29 13L27 39H-29L-24 28V-28Z", 195, 0.98),
)
FACE = linear("#fffde0", (0.42, "#ffe04c"), (0.56, "#ffbc1c"), "#ff9214")
ARCH = 0.00052


def on_board(draw):
    """Each letter as `draw` renders its outline, set along the board's arch."""
    return "".join(place(x, ARCH * x * x, draw(d), scale=size, turn=x * 0.045, squash=1.1)
                   for d, x, size in LETTERS)


def lettering():
    def extruded(d, colour, width, depth):
        return "".join(place(0, down, fill(d, colour), line(d, colour, width)) for down in range(0, depth + 1, 2))

    def face(d):
        bevel = crescent(d, -2, -2.6, "#e86c0c", 0.7) + crescent(d, 1.8, 2.4, WHITE, 0.9)
        return line(d, "#8c3c10", 3) + fill(d, FACE) + clipped(d, bevel)

    return (on_board(lambda d: extruded(d, INK, 11, 8)) + on_board(lambda d: extruded(d, "#c8560e", 3, 6))
            + on_board(face))


def wheel():
    spoke = form(limb("M0 0Q0-40 0-72", 10, 8), WOOD, depth=3, outline=2) + form(
        "M-4-72C-12-88-7-98 0-98S12-88 4-72Z", WOOD, depth=4, outline=2)
    studs = "".join(place(0, 0, form(oval(0, -61, 3.4), GOLD, depth=1, outline=1), turn=turn)
                    for turn in range(0, 360, 36))
    return ("".join(place(0, 0, spoke, turn=turn) for turn in range(-72, 73, 36))
            + form(oval(0, 0, 71) + oval(0, 0, 51), WOOD, depth=5, outline=2.4) + studs)


def board():
    outer = ("M-216-40Q0-98 216-40Q238-34 232-6Q242 26 230 48Q232 80 206 84Q0 40-206 84Q-232 80-230 48"
             "Q-242 26-232-6Q-238-34-216-40Z")
    inner = "M-208-30Q0-85 208-30Q222-28 222-10L221 50Q220 72 204 73Q0 29-204 73Q-220 72-221 50L-222-10Q-222-28-208-30Z"
    return (place(0, 7, line(outer, INK, 8, 0.25)) + form(outer, WOOD, depth=6)
            + form(inner, Material(TEAL.base, TEAL.shade, INK, WOOD.line), glow(0, -10, 220, 50, TEAL.light, 0.5),
                   depth=2, outline=1.6))


def garland():
    leaves = [nature.broad_leaf(side * x, y, size, side * turn) for side in (-1, 1)
              for x, y, size, turn in ((96, 66, 0.6, 88), (84, 68, 0.5, 112), (30, 72, 0.42, 118))]
    gems = ((EMERALD, -92, 72, 0.7, -18), (AMETHYST, 92, 71, 0.74, 18), (RUBY, -50, 74, 0.82, -10),
            (TOPAZ, 50, 74, 0.86, 10), (SAPPHIRE, 0, 78, 1.1, 0))
    return "".join(leaves) + "".join(prop(*gem) for gem in gems)


def crest():
    leaves = [nature.broad_leaf(side * 56, -54, size, side * turn) for side in (-1, 1)
              for size, turn in ((0.62, 52), (0.85, 78))]
    return "".join(leaves) + place(0, -32, wheel(), scale=0.93)


def trimmings():
    return (mirrored(nature.blossom(78, -70, 14, "#ff5c7c"))
            + sparkle(-212, -26, 14) + sparkle(152, -30, 10) + sparkle(16, 62, 10))


save("back_5", 540, 240,
     place(270, 127, crest(), board(), place(0, -1, lettering(), scale=0.94), garland(), trimmings()), parts=PARTS)
