"""The rabbit and the cat on the shore with their treasure.

An upright screen shows only the left 400 units, so both stand within them; the buttons cover the
sand below y = 380.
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
    dune = "M-40 310C110 290 300 306 420 326C490 336 528 352 526 380C524 404 506 412 518 434Q530 452 524 480H-40Z"
    grains = "".join(oval(chance.uniform(10, 490), chance.uniform(384, 466), chance.uniform(1, 3), 1.1)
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
    props = ((LYING_COIN, 236, 368, 0.6, -6), (LYING_COIN, 212, 378, 0.6, 8), (TOPAZ, 496, 358, 0.66, 18),
             (AMETHYST, 252, 348, 0.62, -12), (RUBY, 32, 356, 0.74, -14), (EMERALD, 150, 452, 0.46, 12))
    return coin_heap(384, 366, 3, 0.6) + "".join(
        glow(x + 3, y + 16 * size, 36 * size, 12 * size, SAND_SHADE, 0.6) + prop(name, x, y, size, turn)
        for name, x, y, size, turn in props)


def leaping_cat():
    gem = prop(SAPPHIRE, 0, 134, 2.3, -4) + sparkle(-34, 104, 20)
    return place(318, 182, cat.figure(cat.HUGGING, cat.DELIGHTED, gem), scale=0.68, turn=10)


save("back_4", 560, 470, shore(),
     *(nature.broad_leaf(4, 346, size, turn) for size, turn in ((1.05, 2), (0.85, 32), (0.62, 66))),
     glow(456, 356, 84, 16, SAND_SHADE, 0.8), place(452, 352, chest(), turn=3, scale=0.94),
     glow(152, 366, 90, 15, SAND_SHADE, 0.8), glow(304, 364, 56, 10, SAND_SHADE, 0.6), spilled(),
     place(124, 172, rabbit.figure(rabbit.WAVING), scale=0.8, turn=-4), leaping_cat(),
     place(330, 454, starfish(), turn=14, scale=0.7, squash=0.8), nature.blossom(16, 320, 16, "#ff5c7c"),
     sparkle(404, 132, 12), sparkle(492, 250, 11), sparkle(424, 262, 7), parts=PARTS)
