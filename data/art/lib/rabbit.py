"""The rabbit, captain of the voyage and the player's guide.

The origin is the middle of the head. The ears reach y = -200 and the soles y = 240.
"""

from typing import NamedTuple

from anatomy import PINK, Arm, arm, blush, eye, sailor_stripes, smile, sole
from cel import (GOLD, LINEN, RED, WHITE, WOOD, Material, brush, fill, flick, form, glow, line,
                 linear, oval, place)

FUR = Material(WHITE, "#fff0e2", "#bc8cbc", "#4e2c58")
COAT = Material("#4f9cf5", "#2a5ccc", "#1a2478", "#221c58")
PEAK = Material("#4a5cb0", "#232a6c", "#141440", "#1c1644")
IRIS = ("#8cf4ff", "#2a7ce0")
NOSE = (-8, 31)


class Pose(NamedTuple):
    """The arms on the viewer's left and right, the head's tilt, the mouth's opening, a raised foot."""

    left: Arm
    right: Arm
    tilt: float = 0
    mouth: float = 0
    striding: bool = False


_CARRYING = Arm("M36 102Q68 108 76 136")
EXPLAINING = Pose(Arm("M-34 106Q-76 138-106 104", palm=True), _CARRYING, tilt=5)
WAVING = Pose(Arm("M-34 106Q-94 124-116 78", palm=True), _CARRYING, tilt=8, mouth=28, striding=True)


def _ears():
    upright = form(
        "M-56-50C-88-80-116-140-102-182C-96-200-78-198-64-186C-30-156-12-108-20-64Z", FUR,
        fill("M-46-64C-72-90-96-138-88-168C-85-178-77-177-70-170C-46-146-30-106-34-68Z",
             linear("#ffc6d2", "#f9789f")),
        flick("M-40-70Q-54-120-78-156", "#e2588c", 7, 0.35),
        flick("M-48-60Q-58-76-68-86M-42-62Q-50-84-58-100M-36-62Q-40-78-42-92", WHITE, 9))
    bent = form(
        "M16-66C10-112 26-164 60-182C92-196 128-166 138-130C143-110 130-104 116-110Q102-116 92-128"
        "C86-100 72-74 56-52Z", FUR,
        fill("M32-68C28-104 40-146 62-160Q70-146 79-138C76-112 64-86 48-64Z", linear("#e8628f", "#ffa8bf")),
        flick("M92-122Q74-136 64-160", FUR.shade, 13, 0.45), flick("M94-126Q72-144 62-168", FUR.line, 4))
    return upright + bent


def _cap():
    anchor = line("M0-7V7M-4-3H4M-7 2Q-5 8 0 8Q5 8 7 2" + oval(0, -9, 2), GOLD.line, 2)
    return (form("M-38-8C-60-18-60-40-34-46C-12-54 24-54 44-42C62-32 56-16 38-8Z", LINEN, depth=7)
            + form("M-40-15Q0-26 40-15L38 4Q0-4-38 4Z", COAT, depth=4)
            + form("M-39 1Q0-10 39 1C34 14 6 20-14 19C-32 18-46 12-39 1Z", PEAK,
                   brush("M-30 8Q-18 13-2 12", WHITE, 3.5, 0.6), depth=3)
            + line("M-37 0Q0-10 37 0", "#ffd23c", 3.4)
            + place(-4, -27, form(oval(0, 0, 13.5), GOLD, depth=3, outline=2), anchor))


def mouth(drop):
    """The mouth and nose, in the head's coordinates. An open mouth hides a closed one."""
    teeth = "M-9 12L0 9L9 12L8.4 22Q8 25 5 25H-5Q-8 25-8.4 22Z"
    teeth = fill(teeth, WHITE) + line(teeth + "M0 9V24", FUR.line, 1.8)
    nose = form("M-10-7Q0-12 10-7C11-2 4 3 0 3S-11-2-10-7Z", PINK,
                fill(oval(-3, -6, 3.5, 1.7), WHITE, 0.85), depth=2, outline=1.8)
    return place(*NOSE, smile(25, drop, FUR.line, teeth), nose)


def head(drop=0):
    skull = ("M0-74C44-76 76-52 82-14C84-2 92 8 104 13Q104 20 97 23Q103 29 106 37Q101 42 94 42"
             "C86 72 44 86-4 86C-50 86-86 72-94 44Q-102 44-107 39Q-104 30-98 25Q-104 22-104 15"
             "C-92 9-86-2-84-14C-78-52-46-74 0-74Z")
    markings = (glow(-44, -2, 38, 42, "#e6c4d4", 0.55), glow(33, -2, 38, 42, "#e6c4d4", 0.55),
                glow(-8, 42, 52, 34, WHITE), glow(6, -50, 52, 16, FUR.shade, 0.5),
                blush(-64, 44), blush(54, 44))
    face = (place(-45, 5, eye(-1, IRIS), scale=1.02, squash=1.03)
            + place(32, 5, eye(1, IRIS), scale=1.09)
            + brush("M-60-36Q-50-47-35-43M22-43Q38-48 50-36", "#96709c", 5)
            + flick("M-76 50Q-96 50-112 56M-72 56Q-88 60-100 70M68 50Q92 49 112 56M64 56Q84 59 100 70",
                    "#96709c", 1.7))
    return (_ears() + form(skull, FUR, *markings, depth=14) + face + mouth(drop)
            + place(4, -68, _cap(), turn=7))


def _legs(striding):
    tail = place(-2, 22, form("M44 176Q48 160 60 164Q70 154 78 166Q92 166 87 180Q96 190 84 196Q82 208 68 204"
                "Q48 210 44 176Z", FUR, depth=6))
    hips = form("M-46 160C-60 186-50 212-38 224L-12 222Q-8 206 0 202Q8 206 12 222L40 224"
                "C54 210 60 186 46 160Z", FUR, glow(0, 178, 70, 22, FUR.shade, 0.7))
    left = form("M-12 222C-14 208-36 208-52 212C-74 214-86 226-80 236C-74 244-30 242-18 238"
                "Q-10 234-12 222Z", FUR,
                flick("M-70 241Q-72 232-65 226M-55 242Q-57 234-51 228", FUR.line, 2.6), depth=6)
    right = form("M12 222C14 208 34 208 48 212C68 216 80 228 73 238C66 246 30 243 18 238"
                 "Q10 234 12 222Z", FUR,
                 flick("M62 243Q64 234 58 228M47 244Q49 236 44 230", FUR.line, 2.6), depth=6)
    if striding:
        return tail + hips + right + place(-38, 232, sole(FUR, 58), turn=-32, scale=1.05)
    return tail + hips + left + right


def _clothes():
    shirt = form("M-34 76C-48 108-54 146-47 174Q0 194 47 174C54 146 48 108 34 76Z", LINEN,
                 sailor_stripes(104, 5, "#f0485a"))
    left = form("M-34 76C-52 100-58 146-62 182Q-46 192-30 186C-24 156-22 116-20 84Z", COAT,
                line("M-62 177Q-46 187-33 181C-27 156-25 116-23 84", "#ffd23c", 3), depth=5)
    right = form("M36 76C54 100 60 146 66 182Q44 194 20 187C14 156 12 116 12 84Z", COAT,
                 line("M66 177Q44 189 24 182C18 156 16 116 16 84", "#ffd23c", 3))
    buttons = "".join(form(oval(x, y, 4.6), GOLD, depth=2, outline=1.4)
                      for x, y in ((-38, 142), (-41, 164), (30, 142), (33, 164)))
    return shirt + left + right + buttons


def _neckerchief():
    return (form("M-8 104C-22 106-32 118-32 134C-18 132-8 122-6 108Z", RED, depth=3, outline=2.4)
            + form("M-6 104C8 106 18 116 20 130C6 130-4 122-8 108Z", RED, depth=3, outline=2.4)
            + form("M-44 76Q0 84 46 74Q50 86 42 92Q16 106-8 106Q-30 104-42 92Q-48 84-44 76Z", RED,
                   glow(0, 84, 60, 16, RED.shade), depth=4, outline=2.4)
            + form(oval(-7, 105, 9, 8), RED, depth=3, outline=2.4))


def _spyglass():
    lens = form(oval(44, 0, 5, 14), GOLD, fill(oval(44.5, 0, 3, 10), linear(WHITE, "#38b8f4")), depth=1, outline=2)
    return (form("M-40-7H-14V7H-40Q-44 0-40-7Z", GOLD, depth=3, outline=2.2)
            + form("M-20-10L32-12V12L-20 10Q-24 0-20-10Z", WOOD, depth=4, outline=2.2)
            + form("M28-14H44V14H28Q23 0 28-14Z", GOLD, depth=4, outline=2.2) + lens)


def tilted(pose, content):
    """Content of the head, turned about the nose so that the mouth stays where it is."""
    return place(*NOSE, place(-NOSE[0], -NOSE[1], content), turn=pose.tilt)


def figure(pose):
    coat = (arm(pose.left, COAT, GOLD, FUR) + _clothes() + place(80, 156, _spyglass(), turn=-20, scale=0.9)
            + arm(pose.right, COAT, GOLD, FUR))
    return _legs(pose.striding) + coat + _neckerchief() + tilted(pose, head(pose.mouth))
