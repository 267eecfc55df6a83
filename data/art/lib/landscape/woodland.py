"""Landmarks of the old forest."""

from .brush import CREAM, DARK_WOOD, GOLD, INK, LAMPLIGHT, RED, WOOD
from .brush import ball, box, dark, dot, flat, glow, group, light, line, rod, shadow, shape, twinkle
from .buildings import door, smoke, window
from .plants import LEAF, bush, crown, toadstool
from .prop import prop

OLD_STONE = "#c2c4c0"
MOSS = "#6fc24a"


def mushroom_house(cap=RED, stem=CREAM):
    spots = ((-36, -72, 9), (-12, -95, 10), (8, -72, 8), (26, -92, 7), (43, -68, 6))
    return prop(
        54,
        112,
        shadow(46),
        shape("M-33-2Q-38-30-24-58H24Q38-30 33-2Q0 10-33-2Z", stem),
        flat("M-29-44Q0-32 29-44L24-58H-24Z", INK, 0.2),
        door(-9, 3, WOOD, 1.15),
        window(18, -23, LAMPLIGHT, 12),
        box(22, -116, 10, 22, OLD_STONE),
        smoke(28, -123),
        shape("M-58-56Q-56-108 0-112Q56-108 58-56Q50-44 0-44Q-50-44-58-56Z", cap, 2.4),
        *(dot(x, y, r, "#fffaf0", r * 0.72) for x, y, r in spots),
        line("M-50-54Q0-44 50-54", light(cap), 2, 0.6),
        group(toadstool(cap).markup, x=-40, y=6, scale=0.6),
    )


def great_tree(leaves=LEAF):
    """The oldest tree of the island, with a home in its trunk and a swing on its bough."""
    outer = [(-62, -104), (64, -106), (-30, -98), (32, -100), (-74, -130), (76, -132), (-52, -158), (54, -158)]
    inner = [(-20, -174), (20, -174), (38, -132), (0, -118), (-38, -132), (-2, -150)]
    puffs = [(x / 1.6, y / 1.6, 17) for x, y in outer + inner]
    return prop(
        92,
        200,
        shadow(84),
        shape(
            "M-58 2Q-28-10-28-50Q-30-76-52-96H52Q28-76 28-48Q30-10 60 2Q42 10 26 2Q0 14-26 3Q-42 10-58 2Z", "#a86a38"
        ),
        line("M-22-16Q-18-44-24-70M22-14Q17-40 22-66M-34-2l8-8M36-2l-8-8", dark(DARK_WOOD), 1.6),
        glow(0, -84, 40, INK, 22, 0.6),
        door(-1, 6, RED, 1.35),
        window(0, -48, LAMPLIGHT, 14),
        line("M56-90V-34M76-90V-34", CREAM, 1.8),
        box(51, -36, 30, 6, WOOD, 2, 1.5),
        line("M-62-90V-66", INK, 1.4),
        glow(-62, -60, 22, LAMPLIGHT),
        ball(-62, -60, 6, LAMPLIGHT, 8, 1.4),
        group(crown(puffs, leaves), scale=1.6),
    )


def column(height=52, stone=OLD_STONE):
    return prop(
        16,
        height + 8,
        shadow(17),
        box(-14, -8, 28, 9, stone),
        shape(f"M-10-8V{-height}l7-6l5 7l8-4V-8Z", stone),
        line(f"M-4-11V{8 - height}M4-11V{8 - height}", dark(stone), 1.5),
    )


def ruined_arch(stone=OLD_STONE, moss=MOSS):
    joints = "M-46-20h20M-46-42h20M26-20h20M26-42h20M-42-70l18 9M-24-91l11 16M22-92l-10 17M42-70l-18 9M-36-20v-22"
    return prop(
        58,
        100,
        shadow(58),
        group(shape("M-46 0V-52A46 46 0 0 1 46-52V0H26V-52A26 26 0 0 0-26-52V0Z", dark(stone)), x=8, y=-4),
        shape("M-46 0V-52A46 46 0 0 1 46-52V0H26V-52A26 26 0 0 0-26-52V0Z", stone),
        line(joints, dark(stone, 0.4), 1.6),
        shape("M-10-102H10L7-75H-7Z", light(stone)),
        box(-51, -8, 30, 10, stone),
        box(21, -8, 30, 10, stone),
        shape("M-48-60Q-44-90-16-98Q-12-88-22-85Q-22-72-31-76Q-32-58-39-64Q-42-44-48-60Z", moss, 1.5),
        line("M18-72Q14-58 19-46M40-58Q46-44 38-30", dark(moss), 5, dashes="1 6"),
        group(bush(moss).markup, x=50, y=7, scale=0.8),
    )


def stone_ring(rune="#6ff5e8", stone=OLD_STONE):
    """Standing stones around a floating gem."""

    def menhir(x, y, scale):
        slab = shape("M-11 0L-12-30L-5-42L8-39L12-26L11 0Q0 4-11 0Z", stone) + flat("M8-39L12-26L11 0L5 1Z", INK, 0.2)
        return group(shadow(13), slab, line("M-3-12V-31l6 5l-6 5", dark(rune, 0.15), 2.4), x=x, y=y, scale=scale)

    return prop(
        76,
        96,
        glow(0, -24, 74, rune, 34, 0.6),
        *(menhir(*spot) for spot in ((-26, -52, 0.85), (28, -52, 0.9), (-64, -30, 0.95), (66, -30, 1))),
        ball(0, -20, 20, dark(stone, 0.2), 9),
        ball(0, -25, 20, stone, 9),
        glow(0, -48, 30, rune),
        shape("M0-66L11-50L0-32L-11-50Z", rune),
        twinkle(-4, -54, 6),
        menhir(-40, 0, 0.9),
        menhir(42, 0, 0.8),
    )


def tent(colour="#ff9a3a"):
    return prop(
        46,
        60,
        shadow(44),
        line("M-14-52L-52 2M26-58L56-4", CREAM, 1.3),
        shape("M-14-52L26-58Q34-28 48-8L12 4Z", dark(colour, 0.12)),
        shape("M-42-1Q-24-24-14-52Q-4-22 12 4Z", colour),
        shape("M-26 1Q-17-16-14-36Q-10-14-2 3Z", "#4a2c4a", 1.4),
        rod("M-14-52v-7M26-58v-6", WOOD, 2),
    )


def campfire():
    return prop(
        20,
        36,
        glow(0, -8, 48, "#ffb83a", 34, 0.6),
        *(ball(x, y, 5, OLD_STONE, 4, 1.2) for x, y in ((-16, -4), (16, -4), (-11, 2), (11, 2), (0, 4))),
        rod("M-11-2L10-9M11-2L-10-9", DARK_WOOD, 4),
        shape("M0-5Q-15-8-9-23L-5-19Q-5-30 2-37Q2-27 8-23Q15-8 0-5Z", "#ff7a1f", 1.3),
        flat("M0-7Q-8-11 0-23Q8-11 0-7Z", "#ffe66a"),
    )


def stump():
    trunk = shape("M-18 0Q-12-4-12-17H12Q12-4 18 0Q0 6-18 0Z", DARK_WOOD)
    return prop(
        18, 23, shadow(17), trunk, ball(0, -17, 12, "#f0c888", 5.5, 1.5), line("M-6-17q6-4 11 0q-5 4-7 0", WOOD, 1.2)
    )


def fallen_log():
    return prop(
        34,
        30,
        shadow(32),
        shape("M-26-17L26-24Q36-14 28-5L-24 2Z", DARK_WOOD),
        shape("M-8-20L18-24Q22-16 12-15Q6-9 0-15Q-8-13-8-20Z", MOSS, 1.2),
        ball(-25, -7.5, 7, "#f0c888", 9.5, 1.6),
        dot(-25, -7.5, 3.4, DARK_WOOD, 5.4),
        group(toadstool(GOLD).markup, x=22, y=3, scale=0.5),
    )


def fern(colour):
    blade = shape("M0 0Q-6-12 0-22Q6-12 0 0Z", colour, 1.2)
    return prop(15, 21, *(group(blade, turn=turn, scale=1 - abs(turn) / 400) for turn in (-66, 66, -32, 32, 0)))
