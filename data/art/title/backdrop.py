"""The title's seascape. The logo covers its upper right and the two friends its lower left."""

import nature
from cel import WHITE, Material, brush, fill, glow, linear, place, save, sparkle
from nature import DEEP_GREEN, bush, cliff, cloud, palm
from ship import breaker, ship

WIDTH, HEIGHT = 1500, 640
HORIZON = 372
SURF = Material("#8cf4f0", "#1fc4dc", "#1478c0")
SHADED_LEAF = Material("#4cc45c", "#1a8450", "#0c4c48", "#0c4444")


def heavens():
    clouds = ((120, 366, 1.3), (480, 372, 1), (900, 372, 1.25), (1330, 368, 1.5), (690, 130, 0.62),
              (1400, 110, 0.8), (520, 220, 0.4))
    return (nature.sky(WIDTH, HORIZON + 2, (430, 10)) + nature.rainbow(790, 400, 270)
            + "".join(cloud(*each, seed) for seed, each in enumerate(clouds))
            + nature.gull(640, 190, 0.7, -10) + nature.gull(706, 226, 0.45, 8) + nature.gull(1230, 280, 0.6, 10))


def garden_isle():
    """The island in the middle distance, with its lighthouse and waterfall."""
    green, pink = nature.hazy(nature.GREEN, 0.15), nature.hazy(nature.BLOSSOM, 0.1)
    fall = (fill("M-38-84Q-24-92-10-84C-6-56-8-24-4 8H-42C-38-24-42-56-38-84Z", linear("#7ce0fa", "#e8fdff")),
            brush("M-31-80Q-33-50-32-20M-22-64Q-22-30-22 0M-14-80Q-12-56-13-34", WHITE, 3),
            bush(-34, 4, 13, ["#c8f0fa", "#e0f8ff", WHITE, WHITE]), bush(-12, 5, 12, ["#c8f0fa", "#e0f8ff", WHITE, WHITE]))
    return (cliff(672, 408, 0.46, bush(-40, -112, 44, green), palm(20, -98, 0.42, tones=green))
            + cliff(790, 420, 0.8, nature.tree(-52, -100, 0.26, pink), bush(8, -112, 26, green),
                    nature.lighthouse(52, -94, 0.95), bush(88, -98, 20, green, "#ffe040"),
                    bush(-88, -96, 18, green, "#ff6f9c"), *fall))


def sailing_ship():
    wash = [breaker(x, y, size, SURF) for x, y, size in ((110, 22, 0.62), (46, 27, 0.56), (-20, 28, 0.6), (-88, 24, 0.56))]
    return place(1082, 486, glow(0, 40, 190, 34, "#1070b8", 0.6),
                 brush("M-100 18Q-170 26-240 12M-90 40Q-150 50-210 42M20 54Q90 58 160 42", WHITE, 6, 0.8),
                 place(0, 0, ship(), turn=-4), *wash, scale=0.98)


def beach():
    edge = "M0 452C200 430 420 452 560 500S720 560 800 590S900 620 930 640H0Z"
    return (place(110, -8, fill(edge, "#8cf8dc", 0.45)) + place(56, -6, fill(edge, "#b8ffe8", 0.6))
            + place(26, -6, fill(edge, WHITE)) + place(10, 0, fill(edge, "#e8c484"))
            + fill(edge, linear("#fff3c4", "#fbd88c")))


def framing():
    left = (palm(70, 500, 1.05, tones=DEEP_GREEN) + palm(172, 490, 1.2) + bush(40, 450, 84, DEEP_GREEN)
            + bush(160, 462, 66, blooms="#ff6f9c") + bush(60, 520, 70, blooms="#ffe040"))
    fan = [nature.broad_leaf(1400, 680, size, turn, SHADED_LEAF)
           for size, turn in ((1.7, -8), (1.5, -44), (1.6, 30), (1.3, -74))]
    return left + palm(1490, 660, 1.25, True) + "".join(fan) + nature.blossom(1396, 606, 32, "#ff5c7c")


save("preloader", WIDTH, HEIGHT, heavens(),
     nature.far_isle(330, HORIZON + 1, 1.2, 0.55), nature.far_isle(1290, HORIZON + 1, 0.9, 0.5),
     nature.far_isle(950, HORIZON + 1, 0.5, 0.65), nature.sea(WIDTH, HORIZON, HEIGHT), garden_isle(),
     cliff(1300, 428, 0.42, bush(30, -112, 46), palm(-40, -98, 0.5)), sailing_ship(), beach(),
     *(sparkle(x, y, size) for x, y, size in ((880, 470, 9), (760, 492, 7), (1270, 500, 10), (930, 570, 11))),
     framing(), density=1.5)
