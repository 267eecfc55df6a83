"""The islands' little inhabitants. They face the left."""

from .brush import CREAM, GOLD, INK, WHITE, ball, dark, dot, flat, group, line, rod, shadow, shape
from .prop import prop
from .things import wash

BEAK = "#ff9a2a"


def eye(x, y, size=1.9):
    return dot(x, y, size, INK) + dot(x - size / 3, y - size / 3, size / 2.6, WHITE)


def sheep():
    curls = ((-8, -19), (0, -22), (9, -20), (13, -14), (6, -10), (-4, -10))
    return prop(
        20,
        30,
        shadow(17),
        line("M-7-8V0M-2-8V1M6-8V1M11-8V0", INK, 2.8),
        *(dot(x, y, 8.6, "#6f6688") for x, y in curls),
        *(dot(x, y, 7, "#e2e0f0") for x, y in curls),
        *(dot(x - 1, y - 1.5, 5.6, WHITE) for x, y in curls),
        ball(-14, -18, 9.5, "#7a6a86", 2.4, 1),
        ball(-14, -16, 6, "#ffd9c0", 7, 1.3),
        ball(-14, -23, 5, WHITE, 3.4, 1),
        eye(-16.5, -16, 1.3),
        eye(-11.5, -16, 1.3),
    )


def duck(colour=WHITE):
    body = shape("M-10-6Q0-11 8-8L14-12Q14 1 2 1Q-11 2-10-6Z", colour, 1.4) + line("M-1-5q4 3 8-1", dark(colour), 1.2)
    head = shape("M-11-16L-18-13L-11-11Z", BEAK, 1) + ball(-7, -14, 5.4, colour, outline=1.4) + eye(-8.5, -15, 1.3)
    return prop(16, 20, wash(13), body, head)


def whale(colour="#4a78d8"):
    return prop(
        54,
        66,
        wash(48),
        shape("M-46 0C-50-44 4-46 20-14Q32-8 36-24Q24-28 24-40Q36-38 40-31Q46-39 57-37Q55-26 46-23Q46-4 34 1Z", colour),
        flat("M-45-9Q-30-2-12-8Q-6-5-6 0H-45Z", "#d8ecff"),
        line("M-45-10Q-30-3-18-9", INK, 1.6),
        eye(-20, -17, 3),
        dot(-12, -12, 4, "#ff9ec0", 2.4, 0.8),
        line("M-18-37Q-19-60-32-54M-17-37Q-16-62-3-55M-17-40V-64", "#e6faff", 3.2),
        line("M-48 1q8 5 16 0q8 5 16 0q8 5 16 0q8 5 16 0q8 5 16 0", WHITE, 3.5),
    )


def crab():
    shell = "#ff6a4a"
    claws = "".join(ball(x, -16, 4, shell, outline=1.2) for x in (-13, 13))
    legs = line("M-6-4l-8 4M6-4l8 4M-7-6l-8 1M7-6l8 1M-7-8l-6-6M7-8l6-6", dark(shell, 0.4), 2)
    eyes = "".join(ball(x, -13, 2.8, WHITE, outline=1) + dot(x, -13, 1.3, INK) for x in (-3.5, 3.5))
    return prop(16, 20, legs, claws, ball(0, -6, 9, shell, 6, 1.4), eyes)


def gulls():
    wings = "M-13-2Q-6-8 0 0Q6-8 13-2"
    bird = line(wings, "#44608f", 4.6) + line(wings, WHITE, 2.8)
    return group(bird, turn=-10) + group(bird, x=32, y=16, scale=0.8, turn=8) + group(bird, x=-18, y=26, scale=0.65)


def fox():
    fur = "#f5802a"
    return prop(
        22,
        42,
        shadow(17),
        shape("M4-1Q28 2 25-26Q12-24 10-12Z", fur, 1.6),
        flat("M24.5-25Q17-24 14-19L19-18L20-14L24.5-15Z", WHITE),
        shape("M-12 0Q-13-14-8-22H2Q13-10 9 0Z", fur, 1.6),
        flat("M-9-20Q-9-8-4-4Q1-10 0-20Z", CREAM),
        shape("M-17-26L-15-43L-8-35H-1L6-43L8-26Q2-17-5-17Q-11-17-17-26Z", fur, 1.6),
        flat("M-16-26Q-8-27-5-21Q-1-27 7-26Q2-18-5-18Q-11-18-16-26Z", WHITE),
        eye(-9.5, -28),
        eye(0, -28),
        dot(-5, -21.5, 1.8, INK),
    )


def deer():
    fur = "#cf8a4a"
    return prop(
        24,
        62,
        shadow(19),
        rod("M-9-18V0M-3-18V1M10-18V1M15-20L17 0M-10-24L-14-38", fur, 3),
        ball(18, -28, 3.5, WHITE, outline=1.2),
        ball(3, -23, 16, fur, 9, 1.6),
        *(dot(x, y, 1.5, CREAM) for x, y in ((0, -27), (6, -25), (11, -27))),
        line("M-17-47L-21-60M-19-53l-6-2M-12-47L-8-60M-10-53l6-2", "#6b4028", 2.2),
        shape("M-10-44Q-4-51 0-47Q-3-41-10-42Z", fur, 1.2),
        shape("M-27-38Q-20-50-12-47Q-5-42-11-35Q-20-33-27-38Z", fur, 1.5),
        eye(-17, -42),
        dot(-26, -38.5, 2, INK),
    )


def camel():
    fur = "#dc9c55"
    return prop(
        34,
        62,
        shadow(28),
        rod("M-11-22L-13 0M-4-22V1M13-22L11 1M20-24L23 0", fur, 3.6),
        rod("M-12-30Q-27-28-26-50", fur, 7),
        shape("M-17-28Q-14-40-7-41Q3-60 14-42Q27-38 24-24Q4-15-17-28Z", fur, 1.7),
        shape("M-6-43Q3-58 13-44L14-27H-6Z", "#d9405a", 1.4),
        line("M-5-30H13", GOLD, 3, dashes="1 4"),
        shape("M-40-51Q-34-60-25-59L-21-63L-20-52Q-28-45-40-48Z", fur, 1.5),
        eye(-29, -54, 1.6),
    )


def penguin():
    coat = "#39406e"
    return prop(
        14,
        32,
        shadow(11),
        line("M-6 0h3M3 0h3", BEAK, 4),
        rod("M-8-19l-5 9M8-19l6 7", coat, 2),
        ball(0, -16, 10, coat, 15, 1.4),
        dot(-0.5, -11, 6.8, WHITE, 9),
        dot(-0.5, -22, 6.6, WHITE, 4.4),
        eye(-3.6, -23, 1.4),
        eye(2.6, -23, 1.4),
        flat("M-3.5-21h6l-3 4Z", BEAK),
    )


def bear(fur="#a8683c"):
    """A cub, sitting."""
    return prop(
        20,
        48,
        shadow(20),
        ball(0, -14, 15, fur, outline=1.6),
        dot(0, -12, 8, CREAM, 9, 0.6),
        *(ball(x, -4, 6, fur, outline=1.4) + dot(x, -4, 3, "#ffc8b0") for x in (-13, 13)),
        *(ball(x, -43, 5, fur, outline=1.4) for x in (-10, 10)),
        ball(0, -33, 13.5, fur, 12, 1.6),
        dot(-1, -29, 6, CREAM, 4.6),
        dot(-1, -31, 2.4, INK, 1.7),
        eye(-6.5, -35.5),
        eye(5, -35.5),
    )


def hedgehog():
    spines = "M-9 0L-12-12L-7-11L-7-19L-2-15L2-22L5-16L11-19L11-13L18-13L15-7L19-3L14 0Z"
    snout = shape("M-20-4Q-12-7-8-12Q-2-6-5 0Q-14 1-20-4Z", "#ffdfb0", 1.2) + dot(-20, -4.5, 1.8, INK)
    return prop(
        19,
        26,
        shadow(16),
        shape(spines, "#8a5f48", 1.4),
        snout,
        eye(-10, -6, 1.4),
        ball(5, -21, 4.5, "#ee4b4b", outline=1),
    )


def cow():
    return prop(
        28,
        42,
        shadow(25),
        rod("M-8-12V0M-1-12V1M13-12V1M20-12V0", WHITE, 3.6),
        line("M24-26q6 4 4 14", INK, 1.6),
        ball(5, -21, 21, WHITE, 13, 1.6),
        flat("M2-33Q16-34 16-25Q8-18 2-25ZM12-12Q16-20 23-17Q20-11 12-12Z", "#5a4058"),
        rod("M-22-37l-2-5M-11-37l2-5", GOLD, 1.6),
        ball(-16.5, -33, 14, "#5a4058", 3, 1),
        ball(-16.5, -29, 9.5, WHITE, 10, 1.5),
        ball(-17, -22, 9, "#ffb0b8", 5.5, 1.3),
        *(eye(x, -31, 1.5) + dot(x, -22, 1, INK) for x in (-20.5, -13)),
    )
