"""The garden behind the board: trees and flower beds at the sides, an open lawn in the middle."""

import random

import nature
from cel import (LINEN, RED, WHITE, WOOD, Material, box, brush, clipped, fill, flick, form, glow, line,
                 linear, mirrored, oval, place, save)
from nature import BLOSSOM, DEEP_GREEN, GREEN, bush, cloud, grass, hazy, lupin, tree
from ship import ship

WIDTH, HEIGHT = 1500, 640
HORIZON = 318
PAINTED = Material(WHITE, "#f2ecf4", "#8484c4", "#7474a4")
ROOF = Material("#6cdcd8", "#24a0b8", "#1c5c94", "#286488")
PAVING = Material("#fff6dc", "#ecd2a4", "#b08c80", "#b09868")
ORANGE = Material("#ffd054", "#ff8a1c", "#d04c14", "#a84418")
PETALS = ("#ff6f9c", "#ffd83c", WHITE, "#b880ff")


def passing_ship():
    wake = brush("M-260 16Q-60 34 140 14", WHITE, 22, 0.85)
    return place(880, 340, clipped(box(-200, -260, 400, 276), ship()), wake, scale=0.15)


def distance():
    clouds = ((330, 316, 1.1), (760, 320, 0.75), (1130, 316, 1.2), (560, 110, 0.6), (980, 150, 0.5),
              (628, 214, 0.42), (880, 206, 0.38))
    return (nature.sky(WIDTH, HORIZON + 2, (470, -20)) + nature.rainbow(WIDTH / 2, HORIZON, 196)
            + "".join(cloud(*each, seed) for seed, each in enumerate(clouds, 20))
            + nature.far_isle(590, HORIZON + 1, 0.7, 0.55) + nature.far_isle(930, HORIZON + 1, 0.45, 0.62)
            + nature.sea(WIDTH, HORIZON, 440) + passing_ship()
            + nature.gull(880, 86, 0.5, -8) + nature.gull(830, 116, 0.35, 6))


def lawns():
    far = "M0 330C160 300 380 322 520 378S900 420 1010 368S1340 296 1500 326V640H0Z"
    middle = "M0 410C240 372 460 410 720 432S1240 380 1500 410V640H0Z"
    near = "M0 500C260 470 520 530 780 526S1260 470 1500 504V640H0Z"
    hedge = [bush(x, y, radius, hazy(GREEN, 0.3)) for x, y, radius in (
        (60, 312, 44), (150, 306, 38), (330, 322, 32), (450, 348, 26), (490, 364, 18), (1020, 362, 20),
        (1060, 344, 28), (1270, 306, 36), (1360, 302, 42), (1460, 308, 46))]
    sunlit = "".join(glow(x, y, rx, rx / 7, "#ecff94", 0.55)
                     for x, y, rx in ((620, 462, 260), (900, 548, 240), (1190, 452, 150), (600, 590, 170)))
    strand = place(0, -9, fill(far, "#c4fcf0", 0.6)) + place(0, -5, fill(far, "#fff0c0"))
    return (strand + "".join(hedge) + fill(far, linear("#c4ec84", (0.35, "#7ccc6c")))
            + fill(middle, linear("#b4e85c", (0.55, "#5cbc4c"))) + fill(near, linear("#8cd84c", "#2c9848"))
            + sunlit)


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
    stones = ((1124, 427, 0.4), (1104, 441, 0.46), (1074, 458, 0.55), (1058, 482, 0.66), (1040, 511, 0.8),
              (1008, 546, 0.95), (950, 584, 1.1), (900, 630, 1.3))
    slab = form("M-46 0C-46-12-20-15 4-14S50-10 47 2S20 14-4 14S-46 10-46 0Z", PAVING, depth=4, outline=0.8)
    return "".join(place(x, y, glow(3, 6, 60, 18, "#1c7448", 0.5), slab, scale=size) for x, y, size in stones)


def gazebo():
    def post(x):
        return form(f"M{x - 4} -112h8v104h-8Z", PAINTED, depth=3, outline=0.8)

    ribs = mirrored(line("M0-190C14-160 26-140 28-112M0-190C30-160 60-146 66-112", ROOF.shade, 1.6, 0.5))
    arches = "M-72-116H72V-84Q50-116 28-84Q0-120-28-84Q-50-116-72-84Z"
    rail = mirrored(line("M28-42H68M38-42v32M48-42v32M58-42v32", PAINTED.base, 3.4))
    far_side = line("M-48-110V-12M0-110V-12M48-110V-12M-66-46H66", "#b4b4dc", 5)
    return (glow(14, 4, 130, 20, "#14604c", 0.6) + far_side + rail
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
    pad = fill("M0 0L20-9A24 24 0 1 0 23 6Z", linear("#9ce05c", "#38a048"))
    pads = "".join(place(x, y, pad, squash=0.4, scale=size)
                   for x, y, size in ((-70, 6, 1), (70, -8, 0.8), (30, 16, 0.9)))
    rock = form("M-20 6C-24-10-8-17 4-15S24-4 21 6Q0 12-20 6Z", nature.ROCK, depth=6, outline=0.7)
    rocks = "".join(place(x, y, rock, scale=size) for x, y, size in (
        (-112, -24, 0.9), (-144, -8, 1.2), (112, -22, 0.7), (140, -12, 0.9), (122, 26, 0.8)))
    reeds = (flick("M126-20Q122-56 108-76M134-20Q136-60 134-96M140-18Q148-50 160-80M144-16Q158-34 174-42", "#248c48", 5)
             + line("M135-70V-86M153-63L158-76", "#8c5430", 7))
    return (reeds + line(water, "#e0e49c", 9) + fill(water, linear("#1c9cc8", "#7cecec"))
            + clipped(water, glow(0, -34, 180, 22, "#14607c", 0.7))
            + brush("M-40-10Q-6-6 26-12M-34 20Q-16 24 0 21M74 10Q98 12 118 6", WHITE, 3, 0.7) + pads
            + place(-68, 0, nature.blossom(0, 0, 15, "#ff9cc4", 8), squash=0.7) + rocks)


def orange_tree(x, y):
    fruit = (form(oval(0, 0, 10), ORANGE, fill(oval(-3, -4, 2.6, 2), WHITE, 0.8), depth=4, outline=0.7)
             + nature.leaf(5, -11, 6, -25, GREEN[3]))
    crop = [place(dx, dy, fruit, turn=dx % 40 - 20) for dx, dy in (
        (-170, -246), (-128, -226), (-122, -300), (-78, -334), (-76, -262), (-20, -236), (-24, -302), (8, -368),
        (48, -322), (58, -246), (96, -290), (-84, -204))]
    return place(x, y, tree(0, 0, 1, flip=True), *crop, scale=1.18)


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


def drifting_petals():
    chance = random.Random(3)
    return "".join(nature.leaf(chance.uniform(250, 400) + fall * 0.5, 270 + fall, chance.uniform(3.5, 6),
                               chance.uniform(0, 180), BLOSSOM[2 + fall % 2]) for fall in range(0, 220, 13))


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


def border():
    """Low flowers along the near edge, for an upright screen, which shows nothing but the middle."""
    spikes = [lupin(x, y, size, colour, lean) for x, y, size, colour, lean in (
        (612, 606, 0.85, "#9c64f4", -4), (640, 616, 0.7, "#ff6fa8", 8), (868, 618, 0.7, "#6c8cff", -8))]
    shrubs = [bush(x, y, radius, GREEN, colour) for x, y, radius, colour in (
        (750, 648, 46, "#ffd83c"), (684, 634, 48, WHITE), (818, 638, 48, "#ff6f9c"), (606, 630, 56, "#ff5c7c"))]
    return "".join(spikes + shrubs) + butterfly(720, 540, "#ff7cc0", 16) + butterfly(836, 520, "#ffb02c", -20)


save("garden_back", WIDTH, HEIGHT, distance(), lawns(), tree(478, 398, 0.3, hazy(GREEN, 0.2)),
     place(1128, 414, gazebo(), scale=0.84), fence(6, 13, 432), fence(1230, 12, 424), meadow(), stepping_stones(),
     place(440, 524, pond(), scale=0.9), place(340, 426, swing()), tree(226, 476, 1.16, BLOSSOM, WHITE),
     orange_tree(1384, 486), bush(70, 450, 66, blooms="#b880ff"),
     bush(1470, 470, 62, blooms="#ff6f9c"), toadstool(1262, 512, 0.8), toadstool(1290, 518, 0.55),
     drifting_petals(), flower_bed(-1), flower_bed(1), border(),
     butterfly(470, 440, "#ffb02c", 20), butterfly(1150, 500, "#ff7cc0", -24),
     density=1.5)
