"""What the rabbit and the cat have in common: glossy eyes, mouths, arms and paws."""

from typing import NamedTuple

from cel import (INK, WHITE, Material, along, box, brush, clipped, fill, flick, form, glow, limb,
                 line, linear, oval, place, radial, sparkle)

PINK = Material("#ffc2cc", "#ff7f9f", "#d0447c", "#8c2c58")
PAD = "#ff93ab"
_EYE = "M-21 6C-23-14-11-28 2-27C16-26 23-10 21 8C20 20 12 25 0 25C-12 25-20 19-21 6Z"


class Arm(NamedTuple):
    """An arm's curve from the shoulder to the wrist, and whether its palm faces the viewer."""

    curve: str
    palm: bool = False


def eye(side, iris, gaze=0, lid=None, starry=False):
    """An open eye; `side` is -1 on the viewer's left and 1 on the right.

    `iris` is its light and dark colour. `lid` is (colour, height, slant) of a lowered eyelid.
    """
    pupil = (fill(oval(0, 0, 18.8, 24), INK)
             + fill(oval(0, 0, 17, 22.2), radial(*iris, INK, at=(0.55, 0.95), radius=0.95))
             + fill(oval(0, -2, 12, 15), "#1e1030")
             + brush("M-10 12Q0 22 11 11", WHITE, 3, 0.45)
             + (sparkle(-4, -7, 14) if starry else fill(oval(-6, -10, 6.5, 7.5), WHITE))
             + fill(oval(7.5, 6, 3), WHITE))
    ball = (fill(_EYE, linear("#c4bce4", (0.4, WHITE)))
            + clipped(_EYE, place(gaze - 2.5 * side, 0.5, pupil)))
    if lid:
        colour, height, slant = lid
        edge = f"M-28 {height - slant * side}Q0 {height - 6} 28 {height + slant * side}"
        ball += clipped(_EYE, fill(edge + "V-40H-28Z", colour), line(edge, INK, 4.5))
        return ball + line(_EYE, INK, 1.8)
    lashes = (brush("M-21.5 8C-27-36 25-40 22 8", INK, 5.5)
              + place(0, 0, flick("M16-17Q23-17 28-23", INK, 4.5), flip=side < 0))
    return ball + line(_EYE, INK, 1.3, 0.7) + lashes


def laughing_eye(side):
    """An eye shut with joy."""
    return place(0, 0, brush("M-20 12C-14-14 14-16 22 10", INK, 8),
                 flick("M16 0Q23 0 28-5", INK, 4), flip=side < 0)


def smile(width, drop, colour, teeth=""):
    """A mouth that hangs from the nose at (0, 0), open by `drop`; `teeth` lie under its lip."""
    w = width
    lip = f"M{-w} 5C{-w * 0.7} 16 {-w * 0.2} 16 0 9C{w * 0.2} 16 {w * 0.7} 16 {w} 5"
    markup = ""
    if drop:
        depth = 12 + drop * 1.3
        opening = f"{lip}C{w * 0.85} {depth} {-w * 0.85} {depth} {-w} 5Z"
        tongue = fill(oval(2, 11 + drop, w * 0.6, drop * 0.42), linear("#ff9db0", "#f0527c"))
        markup = (fill(opening, linear("#4a1238", "#a0244c")) + clipped(opening, tongue)
                  + line(opening, colour, 2.6))
    dimples = brush(f"M{-w - 4} 8Q{-w - 2} 3 {-w + 3} 2M{w + 4} 8Q{w + 2} 3 {w - 3} 2", colour, 2.4)
    return markup + teeth + line(lip + "M0 0V9", colour, 2.8) + dimples


def blush(x, y):
    return glow(x, y, 24, 16, "#ff6f91", 0.6) + fill(oval(x - 6, y - 3, 3, 2), WHITE, 0.7)


def paw(fur, palm):
    """A paw that points up from its wrist at (0, 0)."""
    if not palm:
        fist = "M-13 4C-22-6-20-28-2-29C17-30 23-8 13 4Q0 10-13 4Z"
        return form(fist, fur, flick("M-7-29Q-9-22-7-16M6-29Q8-22 6-16", fur.line, 2.4), depth=5)
    hand = ("M-13 4C-18-2-25-12-24-21C-23-29-15-30-11-26C-12-41 9-42 9-28C15-34 24-30 24-21"
            "C24-12 18-2 13 4Q0 10-13 4Z")
    pads = ("M-9-7C-10-13-4-19 0-19C5-19 10-12 9-7C7-2 3-5 0-5S-7-2-9-7Z"
            + oval(-16, -19, 3.8, 4.6) + oval(-1, -28, 4.2, 5) + oval(16, -21, 3.8, 4.6))
    return form(hand, fur, fill(pads, PAD), depth=4)


def sole(fur, length):
    """A foot kicked towards the viewer, its heel at (0, 0) and its toes `length` above."""
    foot = f"M0 6C-20 6-24-14-23 {18 - length}C-22 {-6 - length} 22 {-6 - length} 23 {18 - length}C24-14 20 6 0 6Z"
    toes = oval(-12, 16 - length, 4.4, 5.4) + oval(0, 10 - length, 4.6, 5.6) + oval(12, 16 - length, 4.4, 5.4)
    return form(foot, fur, fill(oval(0, 2 - length * 0.36, 11, length * 0.22) + toes, PAD), depth=5)


def arm(pose, sleeve, cuff, fur):
    """An arm in the material `sleeve`, with a cuff unless that is None."""
    x, y, heading = along(pose.curve, 1)
    hand = paw(fur, pose.palm)
    if cuff:
        hand += form("M-17 0Q0-5 17 0L17 10Q0 6-17 10Z", cuff, depth=3, outline=2.4)
    return (form(limb(pose.curve, 35, 28), sleeve, depth=7)
            + place(x, y, hand, turn=heading + 90))


def sailor_stripes(top, count, colour):
    """Stripes that curve round a chest, as markings."""
    shirt = fill(box(-90, top - 20, 180, count * 16 + 30), WHITE)
    return shirt + "".join(line(f"M-70 {y}Q0 {y + 20} 70 {y}", colour, 7)
                           for y in range(top, top + count * 16, 16))
