"""Profile pictures of the sample people, in the order of their ids."""

from cel import INK, WHITE, Material, box, fill, form, glow, line, linear, mirrored, mix, oval, place, save

FIRST_ID = 1000
SKINS = ("#ffd9b8", "#f0b488", "#c98a5a", "#8f5a3c")
BLACK, BROWN, GINGER, BLOND, SILVER = "#3a2c48", "#7a4428", "#e8702c", "#f8cc54", "#d4d4e8"
COLOURS = ("#4f9cf5", "#ff6f9c", "#4dba42", "#ffb81c", "#a468f0", "#1fc4dc", "#ec5048")

_SWEPT = "M-31-2C-40-46 40-46 31-2C27-10 22-16 14-21C2-12-16-10-26-12Z"
_PARTED = "M-31 0C-40-46 40-46 31 0C20-6 8-12 0-22C-8-12-20-6-31 0Z"
_FRINGE = "M-31 0C-40-46 40-46 31 0L26-13Q0-9-26-13Z"
# Each style is the hair behind the head and the hair over it.
SHORT = ("", _SWEPT)
SPIKY = ("", "M-30-4L-34-26L-24-27L-22-39L-10-35L-2-45L7-35L20-40L22-28L34-26L30-4L23-17Q0-22-23-17Z")
LONG = ("M-34-10C-34-46 34-46 34-10C36 14 44 30 34 46H-34C-44 30-36 14-34-10Z", _PARTED)
BOB = ("M-36-6C-38-48 38-48 36-6Q42 26 26 28H-26Q-42 26-36-6Z", _FRINGE)
BUNS = (oval(-29, -29, 13) + oval(29, -29, 13), _PARTED)
CURLY = (oval(0, -12, 42, 35), "M-30-6C-36-44 36-44 30-6Q22-8 20-17Q10-11 4-19Q-6-11-12-19Q-20-8-30-6Z")

GLASSES = mirrored(line(oval(12, 3, 9.5) + "M0 1H2.5M21.5 1L28-1", INK, 2))
MOUSTACHE = mirrored(fill("M0 11Q9 8 15 17Q6 19 0 15Z", BROWN))

PEOPLE = (
    (0, GINGER, SHORT, ""), (2, BLACK, LONG, ""), (0, BLOND, SPIKY, ""), (1, BROWN, BUNS, ""),
    (1, BLACK, SHORT, GLASSES), (3, BLACK, CURLY, ""), (0, BROWN, SHORT, MOUSTACHE), (1, BLACK, BOB, GLASSES),
    (2, BROWN, SPIKY, ""), (0, GINGER, LONG, ""), (3, BLACK, SHORT, ""), (0, BLOND, BUNS, ""),
    (1, SILVER, SHORT, GLASSES), (3, BROWN, BUNS, ""), (1, GINGER, CURLY, ""), (0, BLOND, BOB, ""),
    (2, BLACK, SPIKY, GLASSES), (0, SILVER, BOB, ""), (1, BLOND, SHORT, MOUSTACHE),
)


def solid(d, colour, depth=4):
    material = Material(mix(colour, WHITE, 0.25), colour, mix(colour, INK, 0.45), mix(colour, INK, 0.75))
    return form(d, material, depth=depth, outline=1.8) if d else ""


def face():
    eye = fill(oval(12, 3, 3.8, 5), INK) + glow(19, 13, 9, 6, "#ff6f91", 0.5)
    glints = fill(oval(-13.2, 1, 1.5) + oval(10.8, 1, 1.5), WHITE)
    mouth = fill("M-9 16Q0 19 9 16C7 27-7 27-9 16Z", "#8c2448") + fill("M-7 16.6Q0 19 7 16.6L6 20H-6Z", WHITE)
    return mirrored(eye) + glints + line("M-2 11Q0 13 2 11", "#a05838", 1.6) + mouth


def portrait(index, skin, hair, style, extra):
    back, front = style
    backdrop, shirt = COLOURS[index % len(COLOURS)], COLOURS[(index + 3) % len(COLOURS)]
    return (fill(box(-50, -50, 100, 100), linear(mix(backdrop, WHITE, 0.65), mix(backdrop, WHITE, 0.15)))
            + solid(back, hair) + solid("M-40 60C-38 28 38 28 40 60Z", shirt) + solid("M-8 22V38Q0 46 8 38V22Z", skin)
            + solid(oval(-28, 5, 6) + oval(28, 5, 6), skin, 2) + solid(oval(0, 1, 28, 30), skin) + face()
            + solid(front, hair) + extra)


for index, (skin, *looks) in enumerate(PEOPLE):
    save(f"{FIRST_ID + index}.png", 50, 50, place(25, 25, portrait(index, SKINS[skin], *looks), scale=0.5))
