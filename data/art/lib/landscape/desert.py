"""Landmarks of the dunes."""

from .brush import CREAM, DARK_WOOD, GOLD, INK, RED, WHITE
from .brush import ball, box, dark, dot, flat, group, light, line, mix, rod, shadow, shape, twinkle
from .buildings import pennant
from .prop import prop

SANDSTONE = "#f5c470"
PLASTER = "#fff0d8"
TURQUOISE = "#27bcc4"
DOORWAY = "#5a2f4a"


def _archway(x, y, half, height, colour=DOORWAY):
    sides = height - half * 1.4
    return shape(
        f"M{x - half} {y}v{-sides}q0 {-half} {half} {-half * 1.4}q{half} {half * 0.4} {half} {half * 1.4}v{sides}Z",
        colour,
        1.5,
    )


def pyramid():
    shares = [step / 8 for step in range(2, 8)]
    courses = "".join(
        f"M{-92 * s} {-128 + 114 * s}L{16 * s} {-128 + 136 * s}L{92 * s} {-128 + 104 * s}" for s in shares
    )
    bond = ((down, across + down % 0.25) for down in shares for across in (0.3, 0.7))
    joints = "".join(f"M{s * (-92 + 108 * t):.0f} {-128 + s * (114 + 22 * t):.0f}l-2 14" for s, t in bond)
    return prop(
        84,
        128,
        flat("M16 8L128-10L92-26Z", "#a8502a", 0.3),
        shape("M0-128L92-24L16 8Z", "#d98a48"),
        shape("M0-128L16 8L-92-14Z", "#ffd67e"),
        line(courses + joints, "#a8602f", 1.4, 0.6),
        shape("M0-128L23-102L4-94L-23-99.5Z", GOLD),
        group(box(-13, -32, 26, 32, PLASTER, 1), box(-7, -25, 14, 25, DOORWAY, 0, 1), x=-34, y=-2, skew=11),
        twinkle(-3, -118, 10),
    )


def cat_statue(stone="#ffe6b0"):
    """A stone cat in a striped headdress."""
    return prop(
        66,
        98,
        shadow(70),
        box(-66, -12, 132, 14, "#d98a48"),
        shape("M-30-12V-52Q10-46 34-50Q60-46 58-12Z", stone),
        shape("M16-12Q14-20 26-21Q20-42 42-40Q58-36 56-12Z", stone),
        rod("M56-17Q70-22 64-42", stone, 5),
        shape("M-54-38Q-56-84-24-86Q8-84 6-38L-10-32H-38Z", "#2f8fd8"),
        line("M-52-46h56M-51-57h54M-47-68h46", GOLD, 4, cap="butt"),
        shape("M-43-72L-44-97L-28-83H-20L-4-97L-5-72Z", stone),
        ball(-24, -62, 20, stone, 19),
        line("M-37-64q4 4 8 0M-19-64q4 4 8 0M-30-53q3 4 6-1q3 5 6 1", DOORWAY, 1.8),
        flat("M-27-58h6l-3 4Z", DOORWAY),
        box(-60, -25, 32, 13, stone, 6),
        box(-28, -24, 32, 13, stone, 6),
        line("M-53-18v5M-47-18v5M-21-17v5M-15-17v5", dark(stone, 0.4), 1.3),
    )


def obelisk():
    return prop(
        18,
        94,
        shadow(20),
        box(-17, -10, 34, 11, SANDSTONE),
        shape("M-12-10L-8-80L0-94L8-80L12-10Z", SANDSTONE),
        flat("M0-94L8-80L12-10H5Z", INK, 0.18),
        shape("M-8-80L0-94L8-80Z", GOLD, 1.5),
        line("M-4-70h4M-2-63v6M-5-49l3-3l3 3M-5-41h6M-2-34v7M-5-20h6", dark(TURQUOISE), 2),
    )


def _dome(x, y, scale, colour):
    onion = shape("M-22 0C-40-26-10-36 0-52C10-36 40-26 22 0Z", colour, 2 / scale)
    ribs = line("M-9 0C-18-22-4-36 0-50C4-36 18-22 9 0", light(colour, 0.5), 1.3)
    return group(rod("M0-50v-9", GOLD, 2), onion, ribs, box(-24, -2, 48, 6, GOLD, 3, 1.5), x=x, y=y, scale=scale)


def palace():
    def minaret(x):
        shaft = box(-10, -98, 20, 100, PLASTER) + box(-14, -66, 28, 7, TURQUOISE) + _archway(0, -74, 4, 16)
        return group(shaft, _archway(0, -26, 4, 16), _dome(0, -100, 0.55, GOLD), x=x)

    return prop(
        98,
        168,
        shadow(100),
        _dome(-50, -54, 0.68, TURQUOISE),
        _dome(50, -54, 0.68, TURQUOISE),
        box(-76, -52, 152, 52, PLASTER),
        line("M-73-45H73", "#e8705a", 4, dashes="5 4", cap="butt"),
        *(_archway(x, -9, 6, 26, TURQUOISE) for x in (-60, -43, 43, 60)),
        _dome(0, -84, 1.4, TURQUOISE),
        box(-31, -78, 62, 80, PLASTER),
        _archway(0, 2, 22, 66, GOLD),
        _archway(0, 2, 15, 52),
        minaret(-86),
        minaret(86),
    )


def clay_house(awning=RED, wall=PLASTER):
    return prop(
        48,
        84,
        shadow(50),
        shape("M24 2L46-8V-54L24-46Z", dark(wall, 0.2)),
        shape("M-44-46L-22-55H46L24-46Z", light(wall)),
        _dome(4, -52, 0.66, TURQUOISE),
        box(-44, -46, 68, 48, wall),
        *(dot(x, -39, 2.2, DARK_WOOD) for x in range(-36, 20, 13)),
        _archway(10, -14, 5, 16),
        box(-33, -24, 22, 26, DOORWAY),
        shape("M-38-33H-6L-3-19H-44Z", awning, 1.5),
        line("M-31-32l-3 12M-22-32l-1 12M-13-32v12", WHITE, 4, cap="butt"),
    )


def pavilion(colour="#d9405a"):
    return prop(
        48,
        88,
        shadow(50),
        shape("M-42 0L-37-36H37L42 0Q0 9-42 0Z", CREAM),
        line("M-28-34L-31 1M28-34L31 1", colour, 8, cap="butt"),
        shape("M-17 4Q-4-12 0-34Q4-12 17 4Z", DOORWAY, 1.5),
        pennant(0, -68, GOLD),
        shape("M-47-34Q-14-48 0-72Q14-48 47-34Q0-22-47-34Z", colour),
        flat("M0-70Q-10-44-28-31L-13-29Q-3-46 0-70Q3-46 13-29L28-31Q10-44 0-70Z", CREAM),
        line("M-45-32Q0-20 45-32", GOLD, 4.5, dashes="0.1 7"),
    )


def jars():
    def jar(colour):
        return shape("M-5 0Q-15-14-5-20L-7-25H7L5-20Q15-14 5 0Z", colour, 1.6) + line("M-9-13q9 4 18 0", CREAM, 2)

    return prop(20, 26, shadow(20), group(jar("#d9703a"), x=-7), group(jar(TURQUOISE), x=9, y=3, scale=0.78))


def dune(sand):
    """A wind-blown ridge whose foot melts into the sand."""
    return prop(
        62,
        34,
        flat("M-80 0Q-40-10-6-38Q28-30 78-2Q0 12-80 0Z", light(sand, 0.45)),
        flat("M-6-38Q28-30 78-2Q44 6 2 6Q26-8 4-20Q-8-28-6-38Z", mix(sand, "#d9702f", 0.5)),
        line("M-6-38Q-8-28 4-20Q26-8 2 6", light(sand, 0.9), 1.8),
        line("M-46-4q14-2 24-9M-28 1q14-2 24-9", dark(sand, 0.1), 1.5),
    )


def ribcage():
    """What is left of some giant of long ago."""
    ribs = "".join(f"M{x} 0Q{x - 14} {-h * 0.7} {x + 4} {-h}" for x, h in ((-8, 34), (8, 38), (24, 32), (38, 22)))
    skull = shape("M-58-2Q-60-16-44-17Q-34-30-21-20Q-16-8-22 0Z", CREAM) + dot(-32, -15, 4, DOORWAY)
    return prop(
        56,
        42,
        shadow(48),
        rod("M-22-16Q6-56 56-6", CREAM, 4),
        rod(ribs, CREAM, 4),
        skull,
        line("M-56-6H-36", DOORWAY, 3, dashes="2 3", cap="butt"),
    )
