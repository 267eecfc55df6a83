"""Rocks, boats and the small things of country life."""

from .brush import CREAM, DARK_WOOD, GOLD, INK, LAMPLIGHT, RED, STONE, WHITE, WOOD
from .brush import ball, box, dark, dot, flat, glow, group, light, line, rod, shadow, shape, twinkle
from .buildings import pennant
from .prop import prop


def wash(radius):
    """Foam around something that stands in the water."""
    return dot(3, 1, radius * 1.25, WHITE, radius * 0.36, 0.25) + dot(0, 0, radius * 1.06, WHITE, radius * 0.22, 0.85)


def rock(colour=STONE, afloat=False):
    return prop(
        22,
        28,
        wash(24) if afloat else shadow(21),
        shape("M-20-1L-17-17L-5-28L10-24L18-10L17 0Q0 5-20-1Z", colour),
        flat("M-16-17L-5-27L9-23L2-15Z", light(colour, 0.55)),
        flat("M9-23L17-10L16 0L4 2L2-15Z", INK, 0.22),
        shape("M10 3L12-7L20-9L26-2L24 4Z", colour, 1.6),
    )


def ship(stripe=RED):
    def sail(x, y, scale):
        cloth = shape("M-26-50H26Q38-24 27 0Q2-8-25 0Q-15-24-26-50Z", "#fffaf0")
        bands = flat("M-15-49h10Q6-26-3-5L-14-3Q-4-26-15-49ZM6-49h10Q27-26 18-3L7-5Q17-26 6-49Z", stripe)
        return group(cloth, bands, rod("M-29-50H29", DARK_WOOD, 2.5), x=x, y=y, scale=scale)

    return prop(
        74,
        140,
        wash(64),
        line("M-60-48L-14-118L34-96L84-46", dark(DARK_WOOD), 1.2),
        rod("M-14-26V-118M34-26V-96M58-34L84-46", DARK_WOOD, 3.5),
        pennant(-14, -116, GOLD),
        sail(34, -44, 0.82),
        sail(-14, -46, 1.2),
        shape("M-66-48H-38L-34-31Q10-24 66-38Q62-10 42 1H-48Q-64-16-66-48Z", "#b86a36"),
        line("M-57-13Q0-4 54-13", dark(WOOD, 0.45), 1.3),
        rod("M-66-48H-38L-34-31Q10-24 66-38", GOLD, 3),
        *(ball(x, -17, 4, "#8fdcff", outline=2.2) for x in (-22, 0, 22)),
        box(-57, -40, 12, 10, LAMPLIGHT, outline=1.5),
        line("M-56 1q8 5 16 0q8 5 16 0q8 5 16 0q8 5 16 0q8 5 16 0q8 5 16 0", WHITE, 4),
    )


def sailboat(colour=RED):
    return prop(
        32,
        68,
        wash(27),
        shape("M1-66Q26-44 27-19H1Z", "#fffaf0", 1.6),
        shape("M-3-58Q-12-34-26-19H-3Z", colour, 1.6),
        rod("M0-12V-67", DARK_WOOD, 1.6),
        shape("M-31-15Q0-10 31-15Q27-2 17 1H-19Q-28-4-31-15Z", WOOD),
        line("M-26-9Q0-5 26-9", CREAM, 2),
    )


def pier(length=96):
    """A jetty that runs from the beach at its top down to the origin."""
    piles = "".join(f"M{x} {y + 8}v-14" for x in (-23, 23) for y in range(-2, -length, -30))
    planks = (box(-22 + y % 3, y - 8, 42, 8, light(WOOD, 0.25 + y % 3 / 10), 1, 0.9) for y in range(0, -length, -8))
    ring = "M-8-20a8 6.5 0 1 0 16 0a8 6.5 0 1 0-16 0"
    lifebuoy = rod(ring, WHITE, 4) + line(ring, RED, 4, dashes="5.7", cap="butt")
    return prop(24, length, flat(f"M-16 12h48v{-length}h-48Z", INK, 0.22), *planks, rod(piles, DARK_WOOD, 4), lifebuoy)


def parasol(colour=RED):
    canopy = shape("M-27-30Q-22-52 0-52Q22-52 27-30Q18-35 10-29Q0-35-10-29Q-18-35-27-30Z", colour)
    canopy += shape("M-10-29Q-9-48 0-52Q9-48 10-29Q0-35-10-29Z", CREAM, 1.2)
    towel = shape("M2 8L12-6H40L32 8Z", "#4aa8f0", 1.2) + line("M13 7l8-12M23 7l8-12", WHITE, 2.5)
    return prop(28, 52, shadow(22), towel, group(rod("M0 0V-40", CREAM, 2), canopy, turn=-10))


def starfish(colour="#ff8a6a"):
    arms = "M0 0V-6M0 0l7-2M0 0l-7-2M0 0l4 5M0 0l-4 5"
    return prop(8, 8, line(arms, dark(colour, 0.5), 5), line(arms, colour, 3))


def fence(posts=4, colour=CREAM):
    half = (posts - 1) * 9
    pickets = (shape(f"M{x - 3} 0V-17l3-4l3 4V0Z", colour, 1.4) for x in range(-half, half + 1, 18))
    return prop(half + 6, 21, rod(f"M{-half - 6}-6H{half + 6}M{-half - 6}-13H{half + 6}", colour, 1.6), *pickets)


def haystack():
    straw = line("M-12-8l2-9M-3-5v-10M8-7l-2-9M-5-22l2-7M5-21l-1-7M15-6l-2-7", "#c78a24", 1.5)
    return prop(
        22,
        40,
        shadow(22),
        rod("M0-30v-12", WOOD, 2),
        shape("M-22-1Q-20-34 0-36Q20-34 22-1Q0 7-22-1Z", "#ffd155"),
        straw,
    )


def chest():
    return prop(
        20,
        32,
        shadow(20),
        glow(0, -20, 34, "#fff3a8"),
        shape("M-17-18L-14-34H20L17-18Z", DARK_WOOD),
        *(ball(x, y, 6, GOLD, outline=1.2) for x, y in ((0, -22), (-9, -18), (9, -18))),
        box(-18, -17, 36, 18, WOOD),
        line("M-11-16V0M11-16V0", GOLD, 3),
        box(-3, -15, 6, 8, GOLD, outline=1.2),
        twinkle(-8, -27, 6),
    )


def lantern(colour=LAMPLIGHT):
    return prop(
        14,
        54,
        glow(8, 0, 40, colour, 18, 0.45),
        rod("M-4 0V-46Q-3-55 9-51", DARK_WOOD, 3),
        glow(9, -38, 34, colour, opacity=0.6),
        ball(9, -38, 7.5, colour, 9, 1.4),
        dot(8, -39, 3.5, WHITE, 5, 0.85),
        line("M6-47h6M6-29h6", INK, 2.4),
    )


def balloon(colour=RED):
    """A hot-air balloon, centred on its basket."""
    return (
        line("M-10-20L-6-4M10-20L6-4", INK, 1.3)
        + box(-8, -6, 16, 12, WOOD, 3, 1.6)
        + shape("M-10-20C-52-56-34-96 0-96C34-96 52-56 10-20Z", colour)
        + shape("M-6-20C-32-56-22-94 0-96C22-94 32-56 6-20Z", CREAM, 1.2)
        + shape("M-2-20C-12-56-9-92 0-96C9-92 12-56 2-20Z", colour, 1.2)
        + dot(-20, -76, 4, WHITE, 8, 0.5)
    )


def cloud(colour=WHITE):
    puffs = ((-50, 2, 15), (-26, -8, 23), (6, -16, 29), (36, -4, 21), (58, 4, 13), (-10, 4, 18), (20, 5, 17))
    under = "".join(dot(x, y + 3, r, dark(colour, 0.12)) for x, y, r in puffs)
    return glow(22, 56, 84, INK, 24, 0.16) + under + "".join(dot(x - 1, y - 2, r - 1.5, colour) for x, y, r in puffs)
