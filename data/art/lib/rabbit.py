"""The rabbit, captain of the voyage and the player's guide.

The origin is the middle of the head. The ears reach y = -215 and the soles y = 240.
"""

from typing import NamedTuple

from anatomy import PINK, Arm, arm, blush, eye, sailor_stripes, smile
from cel import (GOLD, LINEN, RED, WHITE, Material, brush, fill, flick, form, glow, limb, line,
                 linear, oval, place)

FUR = Material(WHITE, "#fff0e2", "#b48fc4", "#4e2c58")
COAT = Material("#4f9cf5", "#2a5ccc", "#1a2478", "#221c58")
PEAK = Material("#4a5cb0", "#232a6c", "#141440", "#1c1644")
IRIS = ("#8cf4ff", "#2a7ce0")
NOSE = (-8, 31)


class Pose(NamedTuple):
    """The arms on the viewer's left and right, the head's tilt and how far the mouth is open."""

    left: Arm
    right: Arm
    tilt: float = 0
    mouth: float = 0


_ON_HIP = Arm("M36 104C76 112 88 140 62 158")
EXPLAINING = Pose(Arm("M-34 106Q-76 138-106 104", palm=True), _ON_HIP, tilt=5)
WAVING = Pose(Arm("M-34 106Q-96 112-120 62", palm=True), _ON_HIP, tilt=7, mouth=27)


def _ears():
    upright = form(
        "M-58-52C-88-88-106-160-84-212C-36-194-10-124-20-66Z", FUR,
        fill("M-46-66C-70-96-86-146-77-188C-48-166-30-116-34-70Z", linear("#ffc6d2", "#f9789f")),
        flick("M-40-70Q-52-130-72-170", "#e2588c", 6, 0.4),
        flick("M-44-62Q-52-78-60-88M-38-62Q-42-82-47-98M-32-62Q-33-76-33-86", WHITE, 8))
    stem = form(
        "M16-66C10-112 26-166 62-188C84-196 98-172 94-146C90-112 74-78 56-54Z", FUR,
        fill("M32-68C28-104 40-148 62-166C86-150 70-98 46-64Z", linear("#e8628f", "#ffa8bf")),
        glow(84, -152, 34, 30, FUR.shade, 0.7))
    tip = form("M52-180C72-204 108-192 126-164C136-148 140-130 137-114C108-118 78-140 68-168",
               FUR, depth=7)
    return upright + stem + tip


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
    skull = ("M0-80C44-82 74-56 81-18C84-2 92 8 106 12Q102 19 95 21Q101 29 110 32Q103 39 94 39"
             "Q95 46 99 51Q92 54 85 53C70 78 36 88-4 88C-44 88-74 78-87 55Q-94 55-100 51"
             "Q-95 47-94 41Q-103 40-108 33Q-99 30-95 23Q-101 21-104 15C-92 10-86 0-83-18"
             "C-76-56-46-80 0-80Z")
    markings = (glow(-44, -2, 38, 42, "#e6c4d4", 0.55), glow(33, -2, 38, 42, "#e6c4d4", 0.55),
                glow(-8, 42, 52, 34, WHITE), glow(6, -52, 56, 20, FUR.shade, 0.6),
                blush(-62, 41), blush(54, 41))
    face = (place(-43, 1, eye(-1, IRIS, -1), scale=0.98, squash=1.06)
            + place(31, 1, eye(1, IRIS, -1), scale=1.05, squash=1.03)
            + brush("M-60-36Q-50-47-35-43M22-43Q38-48 50-36", "#96709c", 5)
            + flick("M-70 48Q-96 52-114 66M-66 54Q-84 62-96 78M62 48Q92 52 112 66M58 54Q78 62 92 78",
                    "#96709c", 1.7))
    return (_ears() + form(skull, FUR, *markings, depth=11) + face + mouth(drop)
            + place(4, -70, _cap(), turn=7))


def _legs():
    tail = form("M44 176Q48 160 60 164Q70 154 78 166Q92 166 87 180Q96 190 84 196Q82 208 68 204"
                "Q48 210 44 176Z", FUR, depth=6)
    hips = form("M-46 160C-60 186-50 212-38 224L-12 222Q-8 206 0 202Q8 206 12 222L40 224"
                "C54 210 60 186 46 160Z", FUR, glow(0, 178, 70, 22, FUR.shade, 0.7))
    left = form("M-12 222C-14 208-36 208-52 212C-74 214-86 226-80 236C-74 244-30 242-18 238"
                "Q-10 234-12 222Z", FUR,
                flick("M-70 241Q-72 232-65 226M-55 242Q-57 234-51 228", FUR.line, 2.6), depth=6)
    right = form("M12 222C14 208 34 208 48 212C68 216 80 228 73 238C66 246 30 243 18 238"
                 "Q10 234 12 222Z", FUR,
                 flick("M62 243Q64 234 58 228M47 244Q49 236 44 230", FUR.line, 2.6), depth=6)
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


def tilted(pose, content):
    """Content of the head, turned about the nose so that the mouth stays where it is."""
    return place(*NOSE, place(-NOSE[0], -NOSE[1], content), turn=pose.tilt)


def figure(pose):
    return (_legs() + arm(pose.left, COAT, GOLD, FUR) + _clothes()
            + arm(pose.right, COAT, GOLD, FUR) + _neckerchief() + tilted(pose, head(pose.mouth)))
