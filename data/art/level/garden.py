"""The garden behind the board: trees and flower beds at the sides, an open lawn in the middle."""

import random

import nature
from cel import (LINEN, RED, WHITE, WOOD, Material, brush, clipped, fill, form, glow, line, linear,
                 mirrored, oval, place, save)
from nature import BLOSSOM, DEEP_GREEN, GREEN, bush, cloud, grass, hazy, lupin, tree

WIDTH, HEIGHT = 1500, 640
HORIZON = 318
PAINTED = Material(WHITE, "#f2ecf4", "#8484c4", "#7474a4")
ROOF = Material("#6cdcd8", "#24a0b8", "#1c5c94", "#286488")
PAVING = Material("#fff6dc", "#ecd2a4", "#b08c80", "#b09868")
PETALS = ("#ff6f9c", "#ffd83c", WHITE, "#b880ff")


def distance():
    clouds = ((330, 316, 1.1), (760, 320, 0.75), (1130, 316, 1.2), (560, 110, 0.6), (980, 150, 0.5))
    return (nature.sky(WIDTH, HORIZON + 2, (470, -20))
            + "".join(cloud(*each, seed) for seed, each in enumerate(clouds, 20))
            + nature.far_isle(590, HORIZON + 1, 0.7, 0.55) + nature.far_isle(930, HORIZON + 1, 0.45, 0.62)
            + nature.sea(WIDTH, HORIZON, 520) + nature.gull(880, 86, 0.5, -8) + nature.gull(830, 116, 0.35, 6))


def lawns():
    far = "M0 330C160 300 380 322 520 378S900 420 1010 368S1340 296 1500 326V640H0Z"
    middle = "M0 410C240 372 460 410 720 432S1240 380 1500 410V640H0Z"
    near = "M0 500C260 470 520 530 780 526S1260 470 1500 504V640H0Z"
    hedge = [bush(x, y, radius, hazy(GREEN, 0.3)) for x, y, radius in (
        (60, 312, 44), (150, 306, 38), (330, 322, 32), (450, 348, 26), (490, 364, 18), (1020, 362, 20),
        (1060, 344, 28), (1270, 306, 36), (1360, 302, 42), (1460, 308, 46))]
    return ("".join(hedge) + fill(far, linear("#c4ec84", (0.35, "#7ccc6c")))
            + fill(middle, linear("#b4e85c", (0.55, "#5cbc4c"))) + fill(near, linear("#8cd84c", "#2c9848")))


def meadow():
    chance = random.Random(7)
    plants = ""
    for _ in range(210):
        near = chance.random()
        x, y = chance.uniform(0, WIDTH), 436 + 204 * near
        plants += grass(x, y, 0.22 + 0.45 * near, chance.choice(("#3ca4488c", "#c4f0708c")))
        if abs(x - WIDTH / 2) > chance.uniform(120, 700):
            plants += nature.blossom(x + 6, y - 8, 2.5 + 5 * near, chance.choice(PETALS))
    return plants


def stepping_stones():
    stones = ((1140, 424, 0.4), (1112, 439, 0.46), (1074, 456, 0.55), (1046, 480, 0.66), (1040, 510, 0.8),
              (1008, 546, 0.95), (950, 584, 1.1), (900, 630, 1.3))
    slab = form("M-46 0C-46-12-20-15 4-14S50-10 47 2S20 14-4 14S-46 10-46 0Z", PAVING, depth=4, outline=0.8)
    return "".join(place(x, y, glow(3, 6, 60, 18, "#1c7448", 0.5), slab, scale=size) for x, y, size in stones)


def gazebo():
    def post(x):
        return form(f"M{x - 4} -112h8v104h-8Z", PAINTED, depth=3, outline=0.8)

    ribs = mirrored(line("M0-190C14-160 26-140 28-112M0-190C30-160 60-146 66-112", ROOF.shade, 1.6, 0.5))
    arches = ("M-72-116H72V-84Q50-116 28-84Q0-120-28-84Q-50-116-72-84Z")
    rail = mirrored(line("M28-42H68M38-42v32M48-42v32M58-42v32", PAINTED.base, 3.4))
    return (glow(14, 4, 130, 20, "#14604c", 0.6) + fill("M-68-112H68V-10H-68Z", "#1c6c74", 0.3) + rail
            + "".join(post(x) for x in (-68, -28, 28, 68)) + form(arches, PAINTED, depth=3, outline=0.8)
            + form("M-80-12H80V0Q0 10-80 0Z", PAVING, depth=4, outline=0.8)
            + form("M0-192C20-160 72-166 90-114Q0-102-90-114C-72-166-20-160 0-192Z", ROOF, ribs, depth=14, outline=0.8)
            + fill(oval(0, -196, 6), "#ffd23c") + bush(-76, -104, 20, blooms="#ff6f9c")
            + bush(-78, -12, 28, blooms="#ff6f9c") + bush(84, -10, 28, blooms=WHITE))


def fence(left, count, y):
    picket = form("M-7 0V-48L0-58L7-48V0Z", PAINTED, depth=4, outline=0.8)
    rails = line(f"M{left} {y - 38}h{count * 24 - 24}M{left} {y - 16}h{count * 24 - 24}", "#c8c4e0", 6)
    return rails + "".join(place(left + 24 * index, y, picket, turn=index * 7 % 5 - 2) for index in range(count))


def pond():
    water = "M-150 0C-150-26-70-36 10-32S160-22 154 4S60 38-20 34S-150 24-150 0Z"
    pads = "".join(place(x, y, fill("M0 0L20-9A24 24 0 1 0 23 6Z", linear("#9ce05c", "#38a048")), squash=0.4, scale=size)
                   for x, y, size in ((-70, 6, 1), (70, -8, 0.8), (30, 16, 0.9)))
    rocks = "".join(place(x, y, form("M-20 6C-24-10-8-17 4-15S24-4 21 6Q0 12-20 6Z", nature.ROCK, depth=6, outline=0.7), scale=size)
                    for x, y, size in ((-112, -24, 0.9), (-144, -8, 1.2), (112, -22, 0.7), (140, -12, 0.9), (122, 26, 0.8)))
    return (line(water, "#e0e49c", 9) + fill(water, linear("#1c9cc8", "#7cecec"))
            + clipped(water, glow(0, -34, 180, 22, "#14607c", 0.7))
            + brush("M-40-10Q-6-6 26-12M-34 20Q-16 24 0 21M74 10Q98 12 118 6", WHITE, 3, 0.7) + pads
            + place(-68, 0, nature.blossom(0, 0, 15, "#ff9cc4", 8), squash=0.7) + rocks)


def swing():
    return (line("M-26-190V0M26-190V0", "#8c6444", 2.6)
            + form("M-36-2H36L40 7H-32Z", WOOD, depth=2, outline=1))


def toadstool(x, y, size):
    spots = fill(oval(-10, -30, 5, 4) + oval(7, -35, 4, 3) + oval(14, -24, 3.5, 3), WHITE)
    return place(x, y, form("M-6-20H6L9 0Q0 4-9 0Z", LINEN, depth=4, outline=0.8),
                 form("M-25-20C-22-48 22-48 25-20Q0-12-25-20Z", RED, spots, depth=5, outline=0.8), scale=size)


def butterfly(x, y, colour, turn):
    wing = fill("M0 0C4-16 20-16 17-4Q15 1 8 2C16 6 8 17 0 3Z", linear(WHITE, (0.5, colour), to=(1, 0.3)))
    return place(x, y, mirrored(wing), line("M0-4V7", "#58303a", 2), turn=turn, scale=0.8)


def flower_bed(side):
    """The bed in the near corner on the left (`side` -1) or the right (1)."""
    def x(out):
        return WIDTH / 2 + side * out

    spikes = [lupin(x(out), y, size, colour, -side * lean) for out, y, size, colour, lean in (
        (690, 590, 1.2, "#9c64f4", 2), (640, 596, 1, "#ff6fa8", 8), (566, 612, 1.15, "#6c8cff", -4),
        (528, 622, 1, "#b064f4", 6), (494, 634, 0.8, "#ff6fa8", 14))]
    shrubs = [bush(x(out), y, radius, DEEP_GREEN, colour) for out, y, radius, colour in (
        (720, 600, 76, "#ffd83c"), (590, 630, 68, "#ff5c7c"), (470, 648, 54, WHITE), (384, 660, 42, "#ffd83c"))]
    return "".join(spikes + shrubs)


save("garden_back", WIDTH, HEIGHT, distance(), lawns(), tree(410, 396, 0.36, hazy(GREEN, 0.2)),
     place(1160, 412, gazebo(), scale=0.92), fence(6, 18, 432), fence(1270, 11, 424), meadow(), stepping_stones(),
     place(440, 524, pond(), scale=0.9), place(342, 412, swing()), tree(226, 476, 1.16, BLOSSOM, WHITE),
     tree(1356, 486, 1.2, GREEN, "#ffe9a0", flip=True), bush(70, 450, 66, blooms="#b880ff"),
     bush(1470, 470, 62, blooms="#ff6f9c"), toadstool(1262, 512, 0.8), toadstool(1290, 518, 0.55),
     flower_bed(-1), flower_bed(1), butterfly(470, 440, "#ffb02c", 20), butterfly(1150, 500, "#ff7cc0", -24),
     density=1.5)
