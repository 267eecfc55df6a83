"""The level tags and gates, the stars over them, the glow under the furthest one and the frame of a friend."""

import math
import pathlib
import sys

from landscape import curves
from landscape.brush import GOLD, INK, WHITE, ball, box, clipped, dark, document, dot, flat, glow, group, light, line
from landscape.brush import shape, twinkle

SILVER = "#c3c7d6"
SLATE = "#7f86a8"


def star_path(points, outer, inner):
    corners = ((math.pi * i / points, inner if i % 2 else outer) for i in range(points * 2))
    return curves.path([(math.sin(angle) * reach, -math.cos(angle) * reach) for angle, reach in corners])


def medal(rim, face):
    """A thick round button whose face is centred on the origin."""
    return (
        glow(1, 9, 41, INK, 33, 0.6)
        + ball(0, 4.5, 35.5, dark(rim, 0.3), 33.5, 2.5)
        + ball(0, -1, 35.5, rim, 33.5, 2.5)
        + line("M-30-12A32 30 0 0 1-6-31", WHITE, 2.2, 0.85)
        + ball(0, -1, 28.5, face, 26.5)
        + flat("M-24-8A25 23 0 0 1 24-8Q0-16-24-8Z", WHITE, 0.3)
        + line("M-17 16Q0 28 17 16", light(face, 0.5), 2, 0.6)
    )


def padlock(metal):
    shackle = "M-7-3V-9A7 7 0 0 1 7-9V-3"
    keyhole = dot(0, 3, 2.8, INK) + line("M0 4v5", INK, 2.4)
    return line(shackle, INK, 7) + line(shackle, "#eef0fa", 3.6) + box(-12, -5, 24, 19, metal, 4) + keyhole


def gate(rim, face, jewel, masonry):
    """A jewelled shield between two towers."""
    tower = box(-8, -20, 16, 50, masonry, 3) + line("M-7 0h6M-7 14h7", dark(SILVER), 1.4)
    tower += shape("M-10.5-19L0-42L10.5-19Q0-15-10.5-19Z", jewel)
    shield = "M0-35Q16-28 33-30V4Q31 30 0 43Q-31 30-33 4V-30Q-16-28 0-35Z"
    return (
        glow(1, 26, 49, INK, 23, 0.6)
        + group(tower, x=-37)
        + group(tower, x=37)
        + shape(shield, rim, 2.5)
        + group(
            shape(shield, face, 2.4),
            flat("M0-32Q16-25 30-27V-8Q0-18-30-8V-27Q-16-25 0-32Z", WHITE, 0.28),
            y=1,
            scale=0.81,
        )
        + shape("M0-44L7-35L0-26L-7-35Z", jewel)
        + twinkle(-22, -25, 6)
    )


def star(turn):
    outline = star_path(5, 14.5, 7.8)
    facets = "".join(group(flat("M0 0V-14.5L4.6-6.3Z", "#e8780c", 0.35), turn=72 * i) for i in range(5))
    body = line(outline, "#6b2f1a", 5.4) + line(outline, GOLD, 1.4) + shape(outline, "#ffd22e", 0) + facets
    return group(body, dot(-3, -3.5, 2.4, WHITE, 1.7, 0.9), y=0.6, turn=turn)


def shine():
    rays = "".join(
        curves.path([(0, 0), *((math.cos(a) * 85, math.sin(a) * 85) for a in (angle - 0.14, angle + 0.14))])
        for angle in (math.tau * i / 12 for i in range(12))
    )
    return glow(0, 0, 78, "#ffe45a", opacity=1) + clipped("rays", rays, glow(0, 0, 85, WHITE, opacity=1) * 3)


def friend_frame():
    """Open where the 50 x 50 picture shows through, with a tip that points at the level."""
    frame = "M9 1.5H53Q60.5 1.5 60.5 9V53Q60.5 60.5 53 60.5H41L31 74L21 60.5H9Q1.5 60.5 1.5 53V9Q1.5 1.5 9 1.5Z"
    opening = "M11 6Q7 6 7 10V50Q7 54 11 54H51Q55 54 55 50V10Q55 6 51 6Z"
    return (
        shape(frame + opening, "#f0b060")
        + line("M4.2 30V10Q4.2 3.8 11 3.8H30", WHITE, 1.3, 0.8)
        + dot(31, 63, 2.4, WHITE)
    )


CENTRED = {
    "new_level_icon": (84, medal(GOLD, "#e8386d")),
    "new_level_lock": (84, group(medal(SILVER, SLATE), padlock("#dfe2f0"), scale=0.9)),
    "level_button": (100, gate(GOLD, "#8a45e0", "#f2334f", "#e6dcd0")),
    "level_button_off": (100, gate(SILVER, "#5f6690", SLATE, SILVER) + group(padlock(GOLD), y=2, scale=1.2)),
    "new_star_small_1": (36, star(-18)),
    "new_star_small_2": (36, star(0)),
    "new_star_small_3": (36, star(18)),
    "shine": (170, shine()),
}

folder = pathlib.Path(sys.argv[1])
for name, (size, picture) in CENTRED.items():
    centred = group(picture, x=size / 2, y=size / 2)
    (folder / f"{name}.svg").write_text(document(size, size, centred, density=1 if name == "shine" else 2))
(folder / "fr_sign.svg").write_text(document(62, 76, friend_frame()))
