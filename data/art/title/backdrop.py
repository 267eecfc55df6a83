"""The title's seascape. The logo covers its upper right and the two friends its lower left."""

import nature
from cel import WHITE, Material, brush, clipped, fill, flick, form, glow, line, linear, oval, place, save, sparkle
from nature import DEEP_GREEN, bush, cliff, cloud, palm
from ship import ship

WIDTH, HEIGHT = 1500, 640
HORIZON = 372
SPRAY = ("#c8f0fa", "#e0f8ff", WHITE, WHITE)
DOLPHIN = Material("#8cc4ff", "#4884e8", "#2c48a8", "#243c8c")
SHADED_LEAF = Material("#4cc45c", "#1a8450", "#0c4c48", "#0c4444")


def heavens():
    clouds = ((120, 366, 1.3), (480, 372, 1), (900, 372, 1.25), (1330, 368, 1.5), (690, 130, 0.62),
              (1400, 110, 0.8), (520, 220, 0.4))
    return (nature.sky(WIDTH, HORIZON + 2, (430, 10)) + nature.rainbow(790, 400, 270)
            + "".join(cloud(*each, seed) for seed, each in enumerate(clouds))
            + nature.gull(640, 190, 0.7, -10) + nature.gull(706, 226, 0.45, 8) + nature.gull(760, 66, 0.5, 10))


def garden_isle():
    """The island in the middle distance, with its lighthouse and waterfall."""
    green, pink = nature.hazy(nature.GREEN, 0.15), nature.hazy(nature.BLOSSOM, 0.1)
    fall = (fill("M-38-84Q-24-92-10-84C-6-56-8-24-4 8H-42C-38-24-42-56-38-84Z", linear("#7ce0fa", "#e8fdff")),
            brush("M-31-80Q-33-50-32-20M-22-64Q-22-30-22 0M-14-80Q-12-56-13-34", WHITE, 3),
            bush(-34, 4, 13, SPRAY), bush(-12, 5, 12, SPRAY))
    return (cliff(672, 408, 0.46, bush(-40, -112, 44, green), palm(20, -98, 0.42, tones=green))
            + cliff(790, 420, 0.8, nature.tree(-52, -100, 0.26, pink), bush(8, -112, 26, green),
                    nature.lighthouse(52, -94, 0.95), bush(88, -98, 20, green, "#ffe040"),
                    bush(-88, -96, 18, green, "#ff6f9c"), *fall))


def sailing_ship():
    waterline = "M-130 10Q-100 22-70 14Q-40 26-8 16Q24 26 56 12Q86 18 116-4"
    afloat = clipped(waterline + "H200V-300H-200Z", place(0, 0, ship(), turn=-4))
    spray = flick("M100 8Q122 2 130-20M104 12Q134 12 148-4M96 6Q110-4 110-20", WHITE, 9)
    foam = (brush("M-128 10Q-100 23-66 14M-76 14Q-40 27-4 16M-14 16Q24 27 60 12M50 13Q86 20 116 0", WHITE, 11)
            + fill(oval(138, -28, 3) + oval(154, -14, 2.4) + oval(118, -30, 2), WHITE))
    wake = brush("M-110 14Q-170 24-240 12M-80 34Q-140 44-200 36M30 38Q90 38 150 18", WHITE, 5, 0.75)
    return place(1096, 492, glow(0, 26, 170, 30, "#1068b8", 0.7), wake, afloat, foam, spray)


def dolphin(x, y):
    fins = form("M-14-52Q-18-68-32-74Q-6-78 10-56ZM-52-8Q-68-8-74 6Q-60 8-54 2Q-50 12-38 14Q-36-2-48-10Z", DOLPHIN,
                depth=3, outline=1.3)
    body = form("M-55-2C-54-40-22-64 16-60C38-58 52-48 53-35Q66-32 65-26C60-20 42-22 28-24C-4-32-32-24-49 0Z", DOLPHIN,
                fill("M-50 0C-34-36 4-42 30-32Q48-27 68-27V0Z", "#e8f8ff"),
                brush("M-26-44Q0-60 28-53", WHITE, 3.5, 0.7), depth=4, outline=1.3)
    flipper = form("M16-31Q14-14 0-10Q-2-22 3-33", DOLPHIN, depth=2, outline=1.2)
    face = (fill(oval(36, -41, 3.4, 4), DOLPHIN.line) + fill(oval(35, -42.4, 1.3), WHITE)
            + brush("M37-33Q46-26 62-27", DOLPHIN.line, 1.6) + glow(29, -34, 7, 5, "#ff8cb0", 0.8))
    splash = (line(oval(-56, 28, 34, 6), WHITE, 2.4, 0.8) + line(oval(-56, 29, 52, 11), WHITE, 1.6, 0.45)
              + flick("M-64 27Q-70 14-84 12M-48 27Q-40 16-26 16M-56 27Q-57 20-55 14", WHITE, 6))
    return place(x, y, splash, place(0, 0, fins, body, flipper, face, turn=-10), scale=0.85)


def beach():
    """The sand under the palms; the friends' own shore continues it."""
    edge = "M0 452C200 430 380 450 480 500S580 590 600 640H0Z"
    return (glow(640, 620, 420, 170, "#a4fce0", 0.75) + place(56, -6, fill(edge, "#b8ffe8", 0.5))
            + place(22, -6, fill(edge, WHITE)) + fill(edge, linear("#fff3c4", "#f6cc80")))


def framing():
    left = (palm(70, 500, 1.05, tones=DEEP_GREEN) + palm(172, 490, 1.2) + bush(40, 450, 84, DEEP_GREEN)
            + bush(160, 462, 66, blooms="#ff6f9c") + bush(60, 520, 70, blooms="#ffe040"))
    fan = [nature.broad_leaf(1400, 680, size, turn, SHADED_LEAF)
           for size, turn in ((1.7, -8), (1.5, -44), (1.6, 30), (1.3, -74))]
    return left + palm(1580, 660, 1.25, True) + "".join(fan) + nature.blossom(1396, 606, 32, "#ff5c7c")


save("preloader", WIDTH, HEIGHT, heavens(),
     nature.far_isle(330, HORIZON + 1, 1.2, 0.55), nature.far_isle(1290, HORIZON + 1, 0.9, 0.5),
     nature.far_isle(950, HORIZON + 1, 0.5, 0.65), nature.sea(WIDTH, HORIZON, HEIGHT), garden_isle(),
     cliff(1296, 412, 0.4, bush(30, -112, 46), palm(-40, -98, 0.5)), sailing_ship(), beach(), dolphin(858, 540),
     *(sparkle(x, y, size) for x, y, size in ((920, 456, 9), (760, 492, 7), (1270, 500, 10), (950, 590, 11))),
     framing(), density=1.5)
