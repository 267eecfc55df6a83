"""The gift box of the daily spin: its inside, its front and the frames of its lid.

The front starts 50 units below the back's top; a lid frame is centred 35 above that top.
"""

from cel import (GOLD, INK, RED, WHITE, box, brush, fill, form, glow, line, linear, mirrored, oval,
                 place, save)
from loot import PARTS, STAR, prop

LID_SIZE = (260, 300)
# The lid's (x, y, turn, squash) from its seat on the box: shut, open at frame 3, shut again.
LID_FRAMES = ((0, 0, 0, 1), (0, -26, -5, 1.05), (0, -90, -9, 0.96), (0, -150, -10, 0.84),
              (0, -96, -6, 0.92), (0, -30, 4, 1.03), (0, 0, 0, 1))


def dots(left, top, columns, rows):
    return fill("".join(oval(left + 34 * column + 17 * (row % 2), top + 26 * row, 5)
                        for column in range(columns) for row in range(rows)), "#ffd8c8", 0.45)


def band(top, height):
    return (fill(box(-20, top, 44, height), RED.shade, 0.4)
            + fill(box(-20, top, 40, height), linear(GOLD.base, (0.3, GOLD.light), GOLD.base, to=(1, 0)))
            + line(f"M-15 {top}v{height}M15 {top}v{height}", GOLD.shade, 1.4, 0.6))


def back():
    opening = "M-96 56L-78 24H78L96 56V70H-96Z"
    return place(110, 0, glow(0, 186, 110, 14, INK, 0.9),
                 form(opening, RED, fill("M-88 56L-74 29H74L88 56Z", linear("#500c30", "#a01c3c")),
                      glow(0, 58, 84, 28, "#ffd860"), depth=2))


def front():
    wall = "M-97 4H97L90 128Q90 138 80 138H-80Q-90 138-90 128Z"
    return place(110, 0, form(wall, RED, dots(-102, 18, 7, 5), band(0, 150),
                              line("M-97 7H97", "#ffb0a0", 4, 0.8), depth=13),
                 form(oval(0, 76, 31), GOLD, fill(oval(0, 76, 25), linear("#14506e", "#24a0b4")), depth=3, outline=2),
                 prop(STAR, 0, 76, 0.62))


def bow():
    loop = form("M4-4C16-44 64-62 72-32C78-6 36 4 4 2Z", GOLD,
                fill("M12-3C28-18 54-24 60-16C54-4 30 0 12-3Z", GOLD.shade),
                brush("M22-26Q40-46 58-42", WHITE, 4, 0.8), depth=6, outline=2.4)
    tail = form("M4-2C26 0 48 6 66 18L50 20L48 32C32 20 16 12 0 8Z", GOLD, depth=4, outline=2.2)
    knot = form("M-13-14Q0-20 13-14Q18-2 13 8Q0 13-13 8Q-18-2-13-14Z", GOLD, depth=5, outline=2.4)
    return mirrored(tail, loop) + knot


def lid():
    """The lid about the middle of the front's top edge."""
    top = form("M-106-12L-84-38H84L106-12Z", RED, fill(box(-110, -40, 220, 30), "#ff9c8c", 0.55),
               band(-40, 30), depth=2)
    side = form("M-107-12H107V18Q107 24 100 24H-100Q-107 24-107 18Z", RED, dots(-102, 6, 7, 1), band(-14, 40), depth=7)
    return top + side + place(0, -32, bow())


save("box_back", 220, 200, back())
save("box_red", 220, 150, front(), parts=PARTS)
for frame, (x, y, turn, squash) in enumerate(LID_FRAMES):
    seat = (LID_SIZE[0] / 2, LID_SIZE[1] / 2 + 85)
    save(f"hat_{frame:02}", *LID_SIZE, place(seat[0] + x, seat[1] + y, lid(), turn=turn, squash=squash))
