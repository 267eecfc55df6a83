"""Landmarks of the autumn farms."""

import math

from . import curves
from .brush import CREAM, DARK_WOOD, GOLD, INK, LAMPLIGHT, RED, WHITE, WOOD
from .brush import ball, box, dot, group, line, rod, shadow, shape
from .buildings import cottage, door, smoke, window
from .prop import prop

PUMPKIN = "#ff8a1f"
STRAW = "#ffd155"


def _wheel(x, y, radius):
    rim = f"M{-radius} 0a{radius} {radius} 0 1 0 {2 * radius} 0a{radius} {radius} 0 1 0 {-2 * radius} 0"
    spokes = (group(line(f"M{-radius} 0H{radius}", DARK_WOOD, radius / 7), turn=turn) for turn in range(10, 180, 45))
    return group(*spokes, rod(rim, WOOD, radius / 4), ball(0, 0, radius / 5, GOLD, outline=1), x=x, y=y)


def pumpkin_house():
    lobes = (ball(x, -40, 24, PUMPKIN, ry, 2.2) for x, ry in ((-34, 37), (34, 37), (-19, 42), (19, 42), (0, 44)))
    return prop(
        58,
        102,
        shadow(56),
        *lobes,
        shape("M-9-78Q-8-96 2-104L14-98Q7-92 9-78Q0-73-9-78Z", "#6f9a34"),
        shape("M-6-80Q-26-96-40-76Q-22-66-6-80Z", "#7fb83a", 1.6),
        line("M9-82Q28-94 30-82Q26-76 23-82", "#4f7a2a", 2),
        smoke(12, -110),
        door(0, 3, DARK_WOOD, 1.3),
        *(window(x, -40, LAMPLIGHT, 14) for x in (-31, 31)),
    )


def watermill(roof):
    paddles = line("M-28 0a28 28 0 1 0 56 0a28 28 0 1 0-56 0", DARK_WOOD, 9, dashes="4 10.6", cap="butt")
    splash = (dot(x, 12, r, WHITE) for x, r in ((42, 5), (52, 7), (63, 6), (72, 4)))
    return prop(62, 104, cottage(roof).markup, group(paddles, x=56, y=-16), _wheel(56, -16, 24), *splash)


def big_wheel():
    """The pride of the harvest fair."""
    hub = -108
    seats = [(math.sin(math.tau * i / 8) * 76, hub - math.cos(math.tau * i / 8) * 76) for i in range(8)]
    rim = curves.path(curves.spline(seats, closed=True))

    def gondola(colour):
        basket = line("M-9 6v10M9 6v10", DARK_WOOD, 1.5) + shape("M-13 15H13Q13 28 0 28Q-13 28-13 15Z", colour, 1.6)
        return basket + shape("M-14 7Q0-9 14 7Z", colour, 1.6)

    return prop(
        88,
        192,
        shadow(70),
        rod("".join(f"M0 {hub}L{x:.0f} {y:.0f}" for x, y in seats), CREAM, 2.2),
        rod(rim, RED, 6),
        line(rim, LAMPLIGHT, 4, dashes="0.1 12"),
        rod(f"M-40 0L0 {hub}L40 0", WOOD, 7),
        box(-52, -6, 104, 10, DARK_WOOD),
        ball(0, hub, 13, GOLD),
        *(
            group(gondola(colour), x=x, y=y)
            for (x, y), colour in zip(seats, (GOLD, "#3fa8e8", "#7fc83a", "#a56ae0") * 2)
        ),
    )


def market_stall(awning=RED, goods=PUMPKIN):
    stripes = (
        shape(f"M{x * 0.85} -58h10.2L{x + 12} -40q-6 8-12 0Z", CREAM if x % 24 else awning, 1.3)
        for x in range(-36, 36, 12)
    )
    return prop(
        38,
        60,
        shadow(36),
        rod("M-29 0V-44M29 0V-44", DARK_WOOD, 2.6),
        *(ball(x, -22, 6, goods, outline=1.2) for x in range(-22, 23, 11)),
        box(-32, -19, 64, 20, WOOD),
        line("M-31-9H31", DARK_WOOD, 1.2),
        *stripes,
    )


def scarecrow():
    return prop(
        26,
        68,
        shadow(16),
        rod("M0 0V-30", DARK_WOOD, 3),
        line("M-20-35l-7-4M-20-35l-8 2M20-35l7-4M20-35l8 2M-5-17l-2 7M5-17l2 7", STRAW, 2.6),
        shape("M-21-39H21V-31H9L11-15H-11L-9-31H-21Z", "#4a80d8", 1.6),
        box(0, -27, 6, 6, RED, 0, 1),
        ball(0, -47, 9.5, "#ffdf9e", outline=1.6),
        dot(-3.5, -48, 1.5, INK),
        dot(3.5, -48, 1.5, INK),
        line("M-4-43q4 3 8 0", INK, 1.2),
        shape("M-17-52Q-9-55-7-57L1-70L8-57Q11-56 17-54Q0-48-17-52Z", DARK_WOOD, 1.5),
    )


def apple_cart():
    heap = ((-4, -45), (6, -44), (-14, -40), (15, -39), (0, -38), (-22, -34), (-9, -33), (8, -33), (22, -33))
    return prop(
        42,
        52,
        shadow(38),
        rod("M-24-20L-50-8M-22-14V0", DARK_WOOD, 3),
        *(ball(x, y, 6, colour, outline=1.2) for (x, y), colour in zip(heap, (RED, GOLD, RED) * 3)),
        shape("M-32-32H32L27-11H-27Z", WOOD),
        line("M-30-25H30M-28-18H28", DARK_WOOD, 1.2),
        _wheel(9, -11, 12),
    )


def beehive():
    coils = (ball(0, y, rx, STRAW, 6, 1.4) for y, rx in ((-13, 14), (-19, 13.5), (-25, 11), (-31, 7)))
    bees = (dot(x, y - 2.5, 2, WHITE) + ball(x, y, 2.8, GOLD, 2, 1) for x, y in ((-17, -33), (15, -39)))
    return prop(16, 38, shadow(15), rod("M-9 0v-7M9 0v-7M-15-7H15", WOOD, 3), *coils, dot(0, -14, 3.4, INK), *bees)


def hay_bale():
    return prop(
        22,
        28,
        shadow(22),
        shape("M-8-26L12-28Q28-15 14-1L-8 1Z", "#eab63c", 1.6),
        ball(-8, -12.5, 12, STRAW, 13.5, 1.6),
        line("M-8-12q4-3 0-5q-7 1-5 8q6 7 11-1q2-9-6-12", "#c78a24", 1.3),
    )


def fallen_leaf(colour):
    return prop(6, 6, group(shape("M-7 0Q-2-7 7-2Q2 5-7 0Z", colour, 0.8), line("M-8 0L3-2", CREAM, 0.7), turn=-15))
