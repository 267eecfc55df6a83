"""Landmarks of the snow peaks."""

import random

from . import curves
from .animals import BEAK
from .brush import DARK_WOOD, GOLD, INK, LAMPLIGHT, RED, WHITE, WOOD
from .brush import ball, box, dark, dot, flat, glow, group, line, rod, shadow, shape, twinkle
from .plants import SNOW, SNOW_SHADE, pine
from .prop import prop
from .things import wash

ICE = "#9fe4ff"


def _peak(rock, rng):
    """One crag, 200 wide and 150 high: a sunny and a shady flank that meet in a crooked ridge."""

    def descent(reach, jag):
        return [
            (reach * i / 6 + (jag * rng.uniform(0.4, 1) * (-1) ** i if 0 < i < 6 else 0), 25 * i - 150)
            for i in range(7)
        ]

    left, ridge, right = descent(-100, 7), descent(18, 11), descent(100, 8)

    def hem(start, end):
        (ax, ay), (bx, by) = start, end
        return [
            (ax + (bx - ax) * i / 6, ay + (by - ay) * i / 6 + rng.uniform(5, 15) * (-1) ** (i + 1)) for i in range(1, 6)
        ]

    skyline = left[::-1] + right[1:]
    gullies = (
        f"M{x + rng.randint(-6, 6)} {y}l{x / 5} 22l{-x / 9} 6l{x / 6} {-y - 28}h-12l-3-30Z"
        for x, y in ((-34, -60), (-4, -50), (48, -56))
    )
    return (
        flat(curves.path(skyline), rock)
        + flat(curves.path(ridge[::-1] + right), dark(rock, 0.24))
        + flat("".join(gullies), dark(rock, 0.45), 0.3)
        + flat(curves.path(left[:4] + hem(left[3], ridge[3]) + ridge[3::-1]), WHITE)
        + flat(curves.path(right[:4] + hem(right[3], ridge[3]) + ridge[3::-1]), SNOW_SHADE)
        + line(curves.path(skyline, closed=False), dark(rock, 0.62), 2.2)
    )


def mountain(seed, rock="#9aa6d8"):
    """A summit with a lesser one at its shoulder and firs at its foot; no two seeds give the same."""
    rng = random.Random(seed)
    side = rng.choice((-1, 1))
    firs = (
        group(pine("#2a7f90", snowy=True).markup, x=x * side, y=y, scale=0.42) for x, y in ((-62, 4), (-44, 9), (52, 7))
    )
    return prop(
        86,
        146,
        group(_peak(dark(rock, 0.06), rng), x=side * 42, y=-3, scale=0.58, squash=1.25),
        group(_peak(rock, rng), x=-side * 12, scale=0.86, squash=1.16),
        dot(4, 5, 100, SNOW_SHADE, 9, 0.6),
        flat("M-102 2Q-86-14-66-5Q-46-17-22-4Q4-14 28-3Q56-15 78-5Q92-11 103 2Q0 14-102 2Z", SNOW),
        *firs,
    )


def igloo():
    blocks = "M-39-16Q0-4 39-16M-30-33Q0-24 30-33M-8-29l2-14M14-29l-3-14M4-10v-18M26-12l-3-18M16-10V3"
    return prop(
        46,
        48,
        shadow(46),
        shape("M-42-2C-42-62 42-62 42-2Q0 10-42-2Z", "#e4f4ff"),
        line(blocks, "#8fb4e0", 1.5),
        shape("M-42 6C-44-30-2-32-4 8Z", SNOW),
        glow(-23, 6, 28, LAMPLIGHT, 13),
        shape("M-34 6C-34-17-12-18-12 7Z", "#ffb84a", 1.5),
    )


def snowman():
    return prop(
        24,
        62,
        shadow(19),
        line("M-10-27L-25-37M-21-34l-5 1M10-27L25-35M21-33l1-6", DARK_WOOD, 2.2),
        ball(0, -15, 17, SNOW, 16, 1.6),
        ball(0, -39, 12, SNOW, outline=1.6),
        rod("M-9-30Q0-25 9-30l2 11", RED, 3.4),
        *(dot(x, y, 1.6, INK) for x, y in ((-5, -41), (3, -41), (-1, -18), (-1, -11))),
        shape("M-1-39L-12-35L-1-35Z", BEAK, 0.8),
        box(-7, -62, 15, 13, "#454a7a", 2, 1.4),
        rod("M-11-49H12", "#454a7a", 2),
    )


def festive_pine():
    baubles = (
        (-16, -19, RED),
        (-2, -14, GOLD),
        (14, -20, ICE),
        (-10, -38, GOLD),
        (3, -35, RED),
        (12, -41, GOLD),
        (-2, -56, RED),
    )
    gifts = (
        box(x, -7, 12, 11, colour, 1, 1.2) + line(f"M{x + 6}-7v11", GOLD, 2)
        for x, colour in ((-22, RED), (9, "#a56ae0"))
    )
    return prop(
        26,
        90,
        glow(0, -34, 52, LAMPLIGHT, opacity=0.5),
        pine("#1f9a5a").markup,
        line("M-20-22Q2-6 19-26M-14-41Q2-28 15-44", "#fff3a8", 1.4),
        *(ball(x, y, 3.2, colour, outline=0.8) for x, y, colour in baubles),
        *gifts,
        glow(0, -80, 16, LAMPLIGHT),
        shape("M0-90l3 6l7 1l-5 5l1 7l-6-3l-6 3l1-7l-5-5l7-1Z", GOLD, 1.2),
    )


def sleigh():
    return prop(
        36,
        42,
        shadow(32),
        rod("M28 0H-26Q-38-2-34-13M-14 0v-8M16 0v-8", GOLD, 2.2),
        ball(12, -29, 12, WOOD, outline=1.5),
        box(-9, -31, 14, 14, "#3fb86a", 1, 1.3),
        shape("M-28-27Q-18-28-14-19H8Q16-20 20-34H31Q30-8 18-7H-18Q-26-10-28-27Z", RED),
        line("M-18-12H18", GOLD, 1.5),
    )


def iceberg():
    return prop(
        40,
        56,
        wash(42),
        shape("M-38 0L-30-24L-18-28L-6-56L12-42L18-24L30-28L39 0Q0 7-38 0Z", ICE),
        flat("M-29-23L-17-27L-6-54L0-30L-12-14L-20-18Z", WHITE),
        flat("M-6-54L11-41L17-23L29-26L38 0L8 3L0-30Z", "#4a9fe0", 0.55),
        twinkle(-8, -42, 6),
    )


def floe(*riders):
    """A raft of ice that carries the props `riders` side by side."""
    top = "M-40-12L-24-24L18-26L42-14L30-3L-20-2Z"
    standing = (
        group(rider.markup, x=(index - (len(riders) - 1) / 2) * 26, y=-10) for index, rider in enumerate(riders)
    )
    return prop(42, 40, wash(42), group(shape(top, "#6fc0f0", 1.6), y=7), shape(top, SNOW, 1.6), *standing)


def drift():
    return prop(28, 14, dot(5, 0, 30, SNOW_SHADE, 6), flat("M-28 0Q-16-18 0-12Q16-18 28-1Q0 4-28 0Z", WHITE))


def cable_car(span, rise):
    """Two pylons `span` apart, the right one `rise` higher, and a cabin between them. Drawn from the left foot."""
    pylon = shadow(12) + rod("M-9 0L0-58L9 0M-6-18H6M-10-56H10", "#6a7298", 2.6)
    cabin = (
        rod("M0 0V12", "#6a7298", 1.6)
        + box(-16, 11, 32, 27, RED, 7)
        + box(-12, 16, 10, 10, ICE, 2, 1.2)
        + box(2, 16, 10, 10, ICE, 2, 1.2)
    )
    cable = line(f"M0-57L{span} {-57 - rise}", dark("#6a7298"), 1.8)
    return prop(12, 58, pylon, group(pylon, x=span, y=-rise), cable, group(cabin, x=span / 2, y=-57 - rise / 2))


def snowflake():
    return dot(0.6, 0.8, 3, SNOW_SHADE, opacity=0.6) + dot(0, 0, 2.6, WHITE)
