"""The picture between two screens: the ship rocking on her waves under a clear sky."""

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
         *far, *near, brush("M44 106Q70 116 98 110M424 112Q452 116 478 104", WHITE, 3, 0.4))


save("load_back", 147, 80, fill(box(0, 0, 147, 80), linear("#1c58b8", (0.4, "#3ca4ec"), (0.6, "#94e0f8"),
                                                        (0.69, "#1c84d8"), "#123c8c")))
save("load_ship", 300, 280, place(148, 232, ship(), scale=1.02))
waves()
