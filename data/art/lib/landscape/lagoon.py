"""Landmarks and lights of the lagoon at night."""

from .animals import eye
from .brush import CREAM, DARK_WOOD, GOLD, INK, LAMPLIGHT, WHITE
from .brush import ball, box, dark, dot, flat, glow, group, light, line, rod, shadow, shape, twinkle
from .buildings import door, window
from .prop import prop

MOONLIGHT = "#d8f0ff"
DUSK_WOOD = "#a86a58"
DUSK_STONE = "#8a86c0"


def _rings(radius):
    return dot(0, 0, radius, MOONLIGHT, radius * 0.25, 0.18) + dot(0, 0, radius * 0.7, MOONLIGHT, radius * 0.16, 0.3)


def crystals(colour):
    shard = shape("M-7 0L-10-36L0-50L10-36L7 0Z", colour, 1.7) + flat("M0-49L9-36L6 0H1Z", dark(colour, 0.4), 0.5)
    shard += flat("M0-48L-8-36L-5-10L-2-35Z", WHITE, 0.6)
    spread = ((-11, -34, 0.66), (12, 30, 0.76), (0, -3, 1.05), (-5, -16, 0.42), (8, 48, 0.4))
    shards = (group(shard, x=x, y=2 if scale < 0.5 else 0, turn=turn, scale=scale) for x, turn, scale in spread)
    return prop(26, 52, glow(0, -16, 56, colour, 46, 0.5), *shards, twinkle(-5, -42, 7))


def stilt_hut(thatch="#d9a85a"):
    return prop(
        50,
        112,
        glow(0, 2, 64, LAMPLIGHT, 22, 0.4),
        rod("M-34 0V-24M34 0V-24M-12 3V-24M14 3V-24", DARK_WOOD, 4.5),
        box(-32, -66, 64, 42, DUSK_WOOD),
        line("".join(f"M{x}-64v38" for x in range(-24, 30, 8)), dark(DUSK_WOOD), 1.2),
        box(-22, -52, 17, 28, LAMPLIGHT, 5),
        window(15, -42, LAMPLIGHT),
        box(-44, -26, 88, 7, DUSK_WOOD),
        rod("M-21-20L-26 6M-7-20L-10 6M-22-11h13M-24-2h13", DUSK_WOOD, 2),
        shape("M-52-56Q-20-78 0-108Q20-78 52-56L40-57L34-51L23-56L13-50L2-56L-9-50L-19-56L-31-51L-38-57Z", thatch),
        line("M-6-90L-26-62M0-86V-62M7-90L26-62M-15-84Q0-77 15-84", dark(thatch), 1.4),
        rod("M-5-115L3-103M5-115L-3-103", thatch, 2),
    )


def pagoda(roof="#d9487f"):
    def storey(y, scale):
        eaves = shape("M-68-44Q-40-44-26-66H26Q40-44 68-44Q62-31 46-32H-46Q-62-31-68-44Z", roof, 2 / scale)
        ribs = line("M-18-62L-28-35M-6-62L-9-35M6-62L9-35M18-62L28-35", dark(roof), 1.4) + line(
            "M-64-40Q-58-32-46-33H46Q58-32 64-40", GOLD, 2
        )
        lamps = (glow(x, -22, 20, LAMPLIGHT) + ball(x, -24, 5, LAMPLIGHT, 6, 1) for x in (-57, 57))
        walls = box(-40, -34, 80, 34, "#e8c8c0") + "".join(window(x, -16, LAMPLIGHT, 15) for x in (-24, 0, 24))
        return group(walls, eaves, ribs, *lamps, y=y, scale=scale)

    return prop(
        66,
        176,
        glow(0, -70, 120, "#ff9ad0", opacity=0.3),
        shadow(64),
        box(-54, -9, 108, 11, DUSK_STONE),
        storey(-8, 1),
        door(0, -7, roof, 1.1),
        storey(-68, 0.8),
        storey(-116, 0.6),
        rod("M0-156v-12", GOLD, 3),
        glow(0, -172, 20, MOONLIGHT),
        ball(0, -172, 6, MOONLIGHT, outline=1.2),
    )


def observatory():
    return prop(
        48,
        112,
        shadow(46),
        shape("M-38-2V-50H38V-2Q0 10-38-2Z", DUSK_STONE),
        line("M-32-14h9M20-10h10M-28-38h8", dark(DUSK_STONE), 1.6),
        door(-8, 3, LAMPLIGHT, 1.1),
        window(21, -27, LAMPLIGHT, 11),
        shape("M-40-50C-40-104 40-104 40-50Q0-40-40-50Z", "#4a9fd8"),
        shape("M2-48Q6-76 2-90Q18-86 24-48Z", INK, 1),
        group(box(0, -6, 34, 12, GOLD), box(30, -9, 20, 18, GOLD), dot(50, 0, 3, MOONLIGHT, 8), x=12, y=-66, turn=-42),
        rod("M-41-49Q0-39 41-49", GOLD, 3),
    )


def sea_serpent(colour="#4fd8a8"):
    coils, neck = "M-4 0C-4-38 30-38 30 0M48 0Q50-22 66-24", "M-30 0Q-22-30-34-48"
    return prop(
        66,
        70,
        *(group(_rings(24), x=x, y=4) for x in (-30, 12, 44)),
        group(line(coils + neck, "#ff8fc8", 9, dashes="0.1 11"), x=4, y=-7),
        rod(coils, colour, 11),
        rod(neck, colour, 14),
        shape("M-64-50Q-62-60-50-59Q-42-72-30-62Q-20-50-32-42Q-60-36-64-50Z", colour),
        eye(-42, -56, 3),
        line("M-59-46Q-50-43-44-47", INK, 1.4),
        dot(-36, -49, 3.4, "#ff9ec0", 2.2),
    )


def jellyfish(colour):
    tendrils = line("M-7-12q-4 6 0 10t-1 9M0-12q4 6 0 11t1 10M7-12q4 6 0 10t2 8", light(colour), 1.8, 0.7)
    bell = shape("M-13-12C-14-32 14-32 13-12Q0-7-13-12Z", colour, 1) + dot(-4, -17, 1.3, INK) + dot(4, -17, 1.3, INK)
    return prop(14, 28, glow(0, -14, 36, colour, opacity=0.5), tendrils, bell)


def floating_lantern():
    paper = box(-6, -15, 12, 14, "#ffb84a", 2, 1) + dot(0, -7, 3, CREAM, 4.5)
    return prop(
        10,
        16,
        glow(0, -4, 30, LAMPLIGHT, opacity=0.5),
        line("M-7 6h14M-4 11h8", LAMPLIGHT, 1.8, 0.6),
        paper,
        rod("M-8 0H8", DARK_WOOD, 2),
    )


def moon():
    """The full moon mirrored in the sea."""
    craters = (dot(x, y, r, "#d4dcf0") for x, y, r in ((-14, -10, 8), (12, 10, 10), (14, -17, 4), (-14, 16, 4)))
    glitter = line("M-44 52h88M-30 64h54M-36 76h20m14 0h34M-14 88h26", MOONLIGHT, 3, 0.45)
    return glow(0, 0, 120, "#9fc8ff", opacity=0.55) + dot(0, 0, 38, "#fffbe8") + "".join(craters) + glitter


def firefly(colour="#e8ff7a"):
    return glow(0, 0, 10, colour, opacity=0.6) + dot(0, 0, 1.8, WHITE)
