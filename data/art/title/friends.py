"""The rabbit and the cat on the shore with their treasure.

An upright screen shows only the left 400 units, so both stand within them; the buttons cover the
sand below y = 380.
"""

import random

import cat
import nature
import rabbit
from cel import (GOLD, WOOD, Material, brush, fill, form, glow, line, linear, oval, place, save,
                 sparkle)
from loot import AMETHYST, COIN, EMERALD, PARTS, RUBY, SAPPHIRE, TOPAZ, prop

SAND_SHADE = "#b8703c"
CORAL = Material("#ffb08c", "#ff6a5c", "#c0304c", "#8c2c40")


def shore():
    chance = random.Random(4)
    dune = "M0 322C110 300 300 312 430 336C510 350 548 384 556 470H0Z"
    grains = "".join(oval(chance.uniform(10, 520), chance.uniform(384, 466), chance.uniform(1, 3), 1.1)
                     for _ in range(70))
    return (fill(dune, linear("#fff3c4", (0.45, "#fbdc94"), "#f0b86c")) + fill(grains, SAND_SHADE, 0.35)
            + brush("M150 420Q220 406 300 422M330 446Q400 432 470 450M80 452Q130 442 190 454", SAND_SHADE, 4, 0.22))


def chest():
    straps = "M-46-110V10M46-110V10"
    lid = form("M-62-58L-56-112C-40-138 52-138 68-112L62-58Z", WOOD,
               fill("M-50-62L-46-107C-32-124 44-124 57-107L52-62Z", linear("#5c1838", "#d8403c")),
               line("M-62-58L-56-112C-40-138 52-138 68-112L62-58", GOLD.base, 10), outline=2.4)
    heap = [prop(COIN, x, y, 0.42, x * 3, 0.8) for x, y in ((-20, -80), (8, -86), (32, -76), (-46, -66), (50, -64),
                                                          (-24, -62), (0, -66), (26, -60))]
    body = form("M-66-58H66L60 2Q0 8-60 2Z", WOOD, line("M-66-34H66M-66-15H66", WOOD.shade, 1.6),
                line(straps, GOLD.line, 15), line(straps, GOLD.base, 11), outline=2.4)
    return (lid + glow(0, -80, 96, 76, "#fff08c", 0.95) + "".join(heap) + prop(EMERALD, -34, -76, 0.66, -16)
            + prop(AMETHYST, 38, -78, 0.7, 16) + prop(RUBY, 2, -78, 0.74, 8) + body
            + form("M-69-61H69V-49H-69Z", GOLD, depth=3, outline=2)
            + form("M-13-54H13V-32Q0-18-13-32Z", GOLD, fill(oval(0, -42, 3.6) + "M-1-38.6h2l2 7h-6Z", GOLD.line), depth=3, outline=2))


def starfish():
    return form("M0-22Q5-18 7-8Q18-10 22-6Q18 1 11 4Q16 14 14 19Q6 18 0 11Q-7 18-14 19Q-16 13-11 4"
                "Q-19 0-22-6Q-17-10-7-8Q-5-18 0-22Z", CORAL,
                line("M0-14V0L14-4M0 0L9 12M0 0L-9 12M0 0L-14-4", "#fff0d4", 2.2, dashes="0 5"), depth=4, outline=1.6)


def spilled():
    props = ((COIN, 228, 372, 0.42, 0, 0.6), (COIN, 398, 380, 0.44, 10, 0.6), (COIN, 418, 390, 0.44, -8, 0.6),
             (TOPAZ, 512, 366, 0.7, 18), (AMETHYST, 222, 348, 0.66, -12), (RUBY, 34, 366, 0.8, -14),
             (EMERALD, 262, 420, 0.7, 12))
    return "".join(glow(x + 3, y + 14, 30, 10, SAND_SHADE, 0.6) + prop(name, x, y, *rest)
                   for name, x, y, *rest in props)


save("back_4", 560, 470, shore(),
     *(nature.broad_leaf(8, 350, size, turn) for size, turn in ((1.15, 4), (0.95, 34), (0.75, 66))),
     glow(462, 362, 96, 18, SAND_SHADE, 0.8), place(458, 358, chest(), turn=3),
     glow(130, 370, 104, 18, SAND_SHADE, 0.8), glow(304, 372, 86, 16, SAND_SHADE, 0.8),
     place(126, 178, rabbit.figure(rabbit.WAVING), scale=0.8),
     glow(372, 186, 70, 70, "#ffffff", 0.8),
     place(292, 226, cat.figure(cat.PRESENTING, cat.HAPPY), scale=0.68), prop(SAPPHIRE, 376, 196, 1.05, 12),
     spilled(), place(470, 424, starfish(), turn=14, squash=0.8), nature.blossom(14, 328, 17, "#ff5c7c"),
     sparkle(402, 166, 13), sparkle(490, 250, 11), sparkle(432, 268, 7), parts=PARTS)
