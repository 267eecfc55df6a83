"""The ginger ship's cat, who cheers the player on.

The origin is the middle of the head. The ears reach y = -122 and the soles y = 215.
"""

from typing import NamedTuple

from anatomy import PINK, Arm, arm, blush, eye, laughing_eye, smile, sole
from cel import (GOLD, RED, TEAL, WHITE, Material, brush, fill, flick, form, glow,
                 line, linear, mirrored, oval, place, ribbon)

FUR = Material("#ffcb66", "#ff9630", "#c44a24", "#5e2426")
CREAM = Material(WHITE, "#ffedcf", "#d8926c", "#5e2426")
TEAR = Material("#e4fbff", "#62ccff", "#2a7ce0", "#2460b0")
STRIPE = "#dd621c"
IRIS = ("#e4ff70", "#26a850")


class Mood(NamedTuple):
    """A face: the eye for a side, the mouth, the right brow and how far the ears droop."""

    eye: object
    mouth: str
    brow: str = "M26-34Q40-43 54-34"
    droop: float = 0
    extra: str = ""


def _pout(curve):
    return line("M0 0V11", FUR.line, 2.8) + brush(curve, FUR.line, 4.4)


def _grin(width, drop):
    fang = f"M{width * 0.4} 13l4 8l4-9Z"
    return smile(width, drop, FUR.line, mirrored(fill(fang, WHITE)))


_TEARS = "".join(place(x, y, form("M0-13C5-5 9 0 9 5A9 9 0 0 1-9 5C-9 0-5-5 0-13Z", TEAR, depth=3,
                                  outline=1.5), scale=size)
                 for x, y, size in ((-56, 44, 1.1), (58, 38, 0.75)))
SAD = Mood(lambda side: eye(side, IRIS, lid=("#f9a440", -15, 10)), _pout("M-18 26Q0-2 18 26"),
           "M20-40Q36-26 58-24", 34, _TEARS)
DOUBTFUL = Mood(lambda side: eye(side, IRIS, 5, lid=("#f9a440", -7, 1)),
                _pout("M-15 18Q0 7 17 15"), "M24-33Q40-30 56-30", 16)
CONTENT = Mood(lambda side: eye(side, IRIS), smile(20, 0, FUR.line), droop=4)
HAPPY = Mood(lambda side: eye(side, IRIS), _grin(24, 24))
THRILLED = Mood(lambda side: eye(side, IRIS, starry=True), _grin(28, 32), droop=-3)
DELIGHTED = Mood(laughing_eye, _grin(29, 33), "M26-27Q40-37 54-28", -5)


class Pose(NamedTuple):
    """The arms on the viewer's left and right, and the head's tilt. The cat is always mid-leap."""

    left: Arm
    right: Arm
    tilt: float = 0


CHEERING = Pose(Arm("M-32 102Q-98 108-126 62", palm=True), Arm("M32 102Q100 108 128 60", palm=True), -5)
HUGGING = Pose(Arm("M-42 96Q-84 116-58 132"), Arm("M42 96Q84 116 58 132"), -9)


def _ear(side, droop):
    ear = form("M-34 14C-30-16-12-46 10-59Q17-63 21-56C36-36 42-8 34 22Z", FUR,
               fill("M-18 10C-14-12 0-34 13-44C24-28 28-6 23 14Z", linear("#ffb4bc", "#ec6488")),
               flick("M-6 14Q-4-2 4-14M2 16Q8 2 16-6M-12 12Q-12 0-8-8", "#fff3dc", 7), depth=5)
    ring = line("M33-16C52-20 54 6 37 3", GOLD.line, 8) + line("M33-16C52-20 54 6 37 3", "#ffd23c", 4)
    return place(side * 58, -56, ear, ring if side > 0 else "", flip=side < 0,
                 turn=side * (16 + droop))


def head(mood):
    skull = ("M0-74Q2-82-4-90Q10-88 15-77Q20-82 20-89Q30-82 30-71C66-64 88-38 92-6Q98 6 112 10"
             "Q108 17 101 20Q107 28 116 31Q108 38 98 38Q99 46 103 51Q94 54 86 52C68 74 36 82 0 82"
             "C-36 82-68 74-86 52Q-94 54-103 51Q-99 46-98 38Q-108 38-116 31Q-107 28-101 20"
             "Q-108 17-112 10Q-98 6-92-6C-88-46-52-74 0-74Z")
    bib = fill("M0-8C8-6 10 16 30 24C52 32 76 34 100 60L60 100H-60L-100 60C-76 34-52 32-30 24"
               "C-10 16-8-6 0-8Z", linear("#ffe9c0", "#fffaf0"))
    stripes = (flick("M0-74Q1-54 0-36", STRIPE, 13)
               + mirrored(flick("M24-74Q22-58 16-46M98-10Q84-8 72 0M104 14Q88 12 74 16", STRIPE, 10)))
    nose = form("M-10-8Q0-12 10-8C10-3 3 3 0 3S-10-3-10-8Z", PINK,
                fill(oval(-3, -7, 3.5, 1.6), WHITE, 0.85), depth=2, outline=1.8)
    whiskers = flick("M62 42Q96 38 128 46M62 49Q94 52 118 66", FUR.line, 2)
    return (_ear(-1, mood.droop) + _ear(1, mood.droop)
            + form(skull, FUR, bib, stripes, blush(-60, 36), blush(60, 36), depth=10)
            + "".join(place(side * 39, 1, mood.eye(side), scale=1.08) for side in (-1, 1))
            + mirrored(brush(mood.brow, "#a8441c", 5.5), whiskers)
            + place(0, 28, mood.mouth, nose) + mood.extra)


def bandana():
    dots = "".join(oval(x, y, 3.2) for x, y in ((-34, 86), (-16, 93), (4, 91), (24, 92), (38, 82),
                                                (-8, 106), (11, 105), (0, 118)))
    return (form("M40 80C52 66 70 66 82 72C74 84 58 88 40 84Z", TEAL, depth=3, outline=2.4)
            + form("M-48 68H48Q52 82 44 90Q26 114 0 127Q-28 114-44 90Q-52 82-48 68Z", TEAL,
                   fill(dots, WHITE), glow(0, 78, 60, 16, TEAL.shade), depth=5, outline=2.6))


def _tail():
    curve = "M30 166C110 204 84 118 132 124"
    rings = flick("M60 196Q66 182 62 166M98 178Q88 168 76 164M112 150Q100 144 88 138", STRIPE, 11)
    return form(ribbon(curve, lambda t: 20 + 14 * t, 30), FUR, rings,
                fill("M116 100l4 12l-7 5l8 6l-5 7l8 4l-2 14H170V100Z", "#fff6e4"), depth=6)


def _body():
    torso = ("M-34 70C-52 94-60 124-60 146Q-70 148-78 156L-62 192Q-28 198 2 188Q14 194 22 210L54 202"
             "C72 160 58 100 34 70Z")
    belly = fill("M0 92C30 92 42 140 34 168Q0 190-34 168C-42 140-30 92 0 92Z", linear("#ffe4b8", "#fff8e8"))
    stripes = (mirrored(flick("M56 112Q44 114 37 121M62 131Q50 131 42 136", STRIPE, 9))
               + flick("M64 178Q52 178 42 184", STRIPE, 9))
    belt = (form("M-70 142Q0 166 70 142V158Q0 182-70 158Z", RED, depth=4, outline=2)
            + form("M-12 151H12V173H-12ZM-5 158H5V166H-5Z", GOLD, depth=2, outline=2))
    foot = form("M-17-4Q0-12 17-4C26 6 22 19 0 19S-26 6-17-4Z", CREAM,
                flick("M-7 20Q-9 14-7 9M7 20Q9 14 7 9", FUR.line, 2.4), depth=4)
    return (form(torso, FUR, belly, stripes, belt, depth=9) + place(39, 204, foot, turn=-14)
            + place(-58, 192, sole(CREAM, 44), turn=-38))


def figure(pose, mood, held=""):
    """The whole cat; what is `held` lies between its body and its arms."""
    arms = arm(pose.left, FUR, None, CREAM) + arm(pose.right, FUR, None, CREAM)
    trunk = _body() + bandana()
    return (_tail() + (trunk + held + arms if held else arms + trunk)
            + place(0, 40, place(0, -40, head(mood)), turn=pose.tilt))
