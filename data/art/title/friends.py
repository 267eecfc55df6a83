"""The rabbit and the cat on the shore with their treasure.

Drawn on a frame of 560 x 470 units that the picture shows 1.25 times as large. An upright screen shows
only the frame's left 400 units and widens them to the stage, so the wider the stage, the larger the
friends. There START lies over the middle down to y = 232 and the logo over the sides down to a line
from (0, -100) to (100, 174), and their mirror images; the buttons lie below y = 360 on the narrowest
phones, so the friends' feet stop above it. A screen held sideways shows the frame at 1.25: its buttons
lie below y = 374, START right of x = 434 and the logo right of x = 270 down to y = 156.
"""

import random

import cat
import nature
import rabbit
from cel import (GOLD, WHITE, WOOD, Material, brush, fill, form, glow, line, linear, oval, place, save,
                 sparkle)
from loot import AMETHYST, EMERALD, LYING_COIN, PARTS, RUBY, SAPPHIRE, TOPAZ, coin_heap, prop

SAND_SHADE = "#b8703c"
CORAL = Material("#ffb08c", "#ff6a5c", "#c0304c", "#8c2c40")


def shore():
    chance = random.Random(4)
    dune = "M-40 306C100 288 300 300 396 322C424 330 426 344 406 354C390 364 380 376 376 400Q372 440 376 480H-40Z"
    grains = "".join(oval(chance.uniform(10, 370), chance.uniform(384, 466), chance.uniform(1, 3), 1.1)
                     for _ in range(70))
    surf = line(dune, "#b8ffe8", 60, 0.3) + line(dune, "#d8fff4", 38, 0.5) + line(dune, WHITE, 18)
    return (place(0, 9, surf, line(dune, "#e8c484", 6))
            + fill(dune, linear("#fff3c4", (0.45, "#fbdc94"), "#f0b86c")) + fill(grains, SAND_SHADE, 0.35)
            + brush("M150 420Q220 406 300 422M330 446Q400 432 470 450M80 452Q130 442 190 454", SAND_SHADE, 4, 0.22))


def chest():
    straps = "M-46-110V10M46-110V10"
    lid = form("M-62-58L-56-112C-40-138 52-138 68-112L62-58Z", WOOD,
               fill("M-50-62L-46-107C-32-124 44-124 57-107L52-62Z", linear("#5c1838", "#d8403c")),
               line("M-62-58L-56-112C-40-138 52-138 68-112L62-58", GOLD.base, 10), outline=2.4)
    body = form("M-66-58H66L60 2Q0 8-60 2Z", WOOD, line("M-66-34H66M-66-15H66", WOOD.shade, 1.6),
                line(straps, GOLD.line, 15), line(straps, GOLD.base, 11), outline=2.4)
    return (lid + glow(2, -76, 66, 48, "#ffb020") + coin_heap(2, -62, 6, 0.62) + prop(EMERALD, -38, -70, 0.58, -16)
            + prop(AMETHYST, 40, -72, 0.6, 16) + prop(RUBY, 4, -100, 0.64, 12) + body
            + form("M-69-61H69V-49H-69Z", GOLD, depth=3, outline=2)
            + form("M-13-54H13V-32Q0-18-13-32Z", GOLD, fill(oval(0, -42, 3.6) + "M-1-38.6h2l2 7h-6Z", GOLD.line),
                   depth=3, outline=2))


def starfish():
    return form("M0-22Q5-18 7-8Q18-10 22-6Q18 1 11 4Q16 14 14 19Q6 18 0 11Q-7 18-14 19Q-16 13-11 4"
                "Q-19 0-22-6Q-17-10-7-8Q-5-18 0-22Z", CORAL,
                line("M0-14V0L14-4M0 0L9 12M0 0L-9 12M0 0L-14-4", "#fff0d4", 2.2, dashes="0 5"), depth=4, outline=1.6)


def spilled():
    props = ((LYING_COIN, 252, 378, 0.6, -6), (LYING_COIN, 228, 388, 0.6, 8), (TOPAZ, 430, 334, 0.66, 18),
             (AMETHYST, 274, 362, 0.62, -12), (RUBY, 30, 366, 0.74, -14), (EMERALD, 150, 452, 0.46, 12))
    return coin_heap(420, 356, 3, 0.6) + "".join(
        glow(x + 3, y + 16 * size, 36 * size, 12 * size, SAND_SHADE, 0.6) + prop(name, x, y, size, turn)
        for name, x, y, size, turn in props)


# Both lean outwards, so that their ears keep beside START and under the logo.
def waving_rabbit():
    return place(55, 231, rabbit.figure(rabbit.WAVING._replace(tilt=-24)), scale=0.52, turn=-4)


def hugging_cat():
    gem = prop(SAPPHIRE, 0, 134, 2.3, -4) + sparkle(-34, 104, 20)
    return place(348, 233, cat.figure(cat.HUGGING._replace(tilt=12), cat.DELIGHTED, gem), scale=0.55, turn=4)


save("back_4", 700, 588, place(0, 0, shore(),
     *(nature.broad_leaf(4, 346, size, turn) for size, turn in ((1.05, 2), (0.85, 32), (0.62, 66))),
     glow(206, 346, 64, 12, SAND_SHADE, 0.8), place(206, 342, chest(), turn=2, scale=0.64),
     glow(70, 350, 70, 12, SAND_SHADE, 0.8), glow(346, 349, 56, 10, SAND_SHADE, 0.6), spilled(),
     waving_rabbit(), hugging_cat(), place(150, 440, starfish(), turn=14, scale=0.6, squash=0.8),
     nature.blossom(16, 320, 16, "#ff5c7c"), sparkle(420, 180, 12), sparkle(470, 260, 11), sparkle(390, 270, 7),
     scale=1.25), parts=PARTS)
