"""The boosters' medals, the plate for their count, their lock and the ring around the selected one."""

from emblems import bomb, flower, mine, moves, padlock, plus, stopwatch
from widgets import (box, burst, circle, fill, line, medal, place, polar, polygon, save_centred,
                     shadowed, solid, twinkle, use)

SIZE = 90


def hammer():
    head = "".join([
        solid(box(-18, -24, 36, 20, 3), "red"),
        *(solid(box(x, -26, 9, 24, 3.5), "gold", edge=1.8) for x in (-23, 14)),
        line("M-9-19.5H8", "#fff", 2.4, opacity=0.7),
    ])
    handle = solid(box(-4, -8, 8, 36, 3), "wood") + solid(box(-5.5, 22, 11, 7, 3), "gold", edge=1.8)
    return place(handle + head, -1, 1, turn=38)


def turning_arrows(paint):
    """Two arrows that chase each other around the origin."""
    arrow = solid("M-24-3A24 24 0 0 1 14-19.5L19-25L23-4L2-7L7.5-12.5A15 15 0 0 0-15-3Z", paint)
    return arrow + place(arrow, turn=180)


def switch():
    arrow = solid("M-4-22Q11-27 19-15L23-18L22-3L9-8L13-11Q7-19-4-16Z", "cream", edge=1.7)
    return (use("gem_1", -13, -10, 0.56) + use("gem_2", 13, 10, 0.58)
            + place(arrow, 3, -2) + place(arrow, -3, 2, turn=180))


def cross():
    arm = [(-5, -5), (-5, -15), (-11, -15), (0, -28), (11, -15), (5, -15)]
    points = []
    for _ in range(4):
        points += arm
        arm = [(-y, x) for x, y in arm]
    return solid(polygon(points), "gold") + fill(circle(12), "halo") + twinkle(0, 0, 11)


def booster(paint, sign):
    """A medal with its sign."""
    return "".join([
        medal(SIZE, paint),
        fill(burst(12, 32, 15), "#fff", opacity=0.2), fill(circle(30), "halo", opacity=0.5),
        place(shadowed(sign), 0, -2),
    ])


BOOSTERS = (
    ("blue", hammer()),
    ("teal", switch()),
    ("green", cross()),
    ("orange", place(bomb(), 1, 0, 0.95)),
    ("purple", fill(circle(29), "#fff", filter="url(#soften)") + flower()),
    ("blue", mine("red") + use("star", scale=0.48)),
    ("red", turning_arrows("cream") + use("gem_3", scale=0.36)),
    ("purple", place(moves(), -3, 0, 0.92) + plus(22, 11, 0.85)),
    ("green", place(stopwatch(), -1, -1, 0.92) + plus(22, 11, 0.85)),
)

for number, (medal_paint, medal_sign) in enumerate(BOOSTERS, 1):
    save_centred(f"boost_new_{number}", SIZE, booster(medal_paint, medal_sign),
                 parts=["gems", "treasure"])
save_centred("boost_count", 48, shadowed(solid(box(-19, -11.5, 38, 23, 11.5), "gold", edge=1.4)),
             fill(box(-16.5, -9, 33, 18, 9), "teal", stroke="#7c3608", stroke_width=0.8),
             fill(box(-13, -8, 26, 7, 3.5), "gloss", opacity=0.6))
save_centred("new_boost_shad", SIZE, fill(circle(42.6, 0, -0.6), "#1c2450", opacity=0.62),
             place(shadowed(padlock()), scale=0.9))
save_centred("new_select_buff", SIZE, line(circle(39), "#ffe340", 6, filter="url(#soften)"),
             line(circle(41.5), "#fff", 4),
             *(twinkle(*polar(42, angle), size)
               for angle, size in ((-45, 13), (50, 8), (135, 11), (230, 7))))
