"""The picture between two screens: the ship rocking on her waves under a clear sky."""

import random

from cel import WHITE, Material, box, brush, fill, glow, limb, linear, place, save
from ship import breaker, ship

FAR_WATER = Material("#58d4f4", "#1c8cdc", "#14489c")
NEAR_WATER = Material("#62e8ec", "#1878cc", "#123c8c")


def waves():
    """The loading text lies across the lowest third, so the water there is plain and dark."""
    far = [breaker(x, y, 0.9, FAR_WATER) for x, y in ((420, 56), (326, 48), (228, 46), (130, 50))]
    near = [breaker(x, y, size, NEAR_WATER)
            for x, y, size in ((454, 80, 0.75), (372, 80, 1), (272, 82, 1.05), (168, 80, 1), (76, 78, 0.85))]
    save("load_waves", 520, 160,
         glow(260, 92, 260, 66, NEAR_WATER.base), fill(limb("M90 68Q260 58 440 70", 36, 36), NEAR_WATER.base),
         *far, *near, brush("M44 106Q70 116 98 110M424 112Q452 116 478 104", WHITE, 3, 0.4), density=1.5)


def open_sea():
    """Stretched over any stage, so it is all rays and level streaks, which bear that."""
    width, height, horizon = 294, 160, 101
    middle = width / 2
    ray = fill("M0 0L190-13V13Z", linear("#fffbe060", "#ffffff00", to=(1, 0)))
    rays = [place(middle, horizon, ray, turn=-turn) for turn in range(10, 180, 16)]
    clouds = [glow(x + shift * length, y + drop, length * size, 3.4 * size, WHITE, 0.75)
              for x, y, length in ((44, 26, 40), (236, 18, 46), (262, 58, 36), (20, 70, 34), (96, 88, 26), (214, 86, 30))
              for shift, drop, size in ((0, 0, 1), (-0.25, -2.4, 0.6), (0.45, 2, 0.7))]
    isles = fill(f"M-6 {horizon}q14-1 22-5t16-1t14 2t26 4ZM226 {horizon}q16-1 24-3t14-3t16 2t20 4Z", "#48a4cc")
    chance = random.Random(5)
    ripples = ""
    for _ in range(110):
        near = chance.random() ** 1.6
        x, y, half = chance.uniform(0, width), horizon + 1.5 + near * (height - horizon), 3 + 11 * near
        ripples += brush(f"M{x - half:.1f} {y:.1f}Q{x:.1f} {y + 1.6 * near:.1f} {x + half:.1f} {y:.1f}",
                         "#c4f6ff", 0.4 + 0.7 * near, 0.5 - 0.34 * near)
    save("load_back", width, height,
         fill(box(0, 0, width, horizon + 1), linear("#1c64cc", (0.5, "#48b0f4"), (0.85, "#a8e8fc"), "#fff0c8")),
         *rays, glow(middle, horizon, 120, 62, "#fff6c8", 0.95), *clouds, isles,
         fill(box(0, horizon, width, height - horizon), linear("#58ccf0", (0.18, "#1c8cdc"), "#123c8c")),
         glow(middle, horizon + 1, 110, 6, "#fff6c8", 0.7), ripples, density=1.5)


open_sea()
save("load_ship", 300, 280, place(148, 232, ship(), scale=1.02))
waves()
