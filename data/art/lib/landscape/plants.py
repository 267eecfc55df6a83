"""Trees, bushes, flowers and fields."""

import math
import random

from .brush import CREAM, DARK_WOOD, GOLD, INK, WHITE, WOOD, ball, dark, dot, flat, glow, group, light, line, mix
from .brush import rod, shadow, shape
from .prop import prop

LEAF = "#4fb83f"
SNOW = "#f4f9ff"
SNOW_SHADE = "#c4d6f5"


def crown(puffs, colour):
    """Foliage from (x, y, radius) puffs, listed from the back to the front."""
    rng = random.Random(len(puffs))
    parts = [dot(x, y, r + 2, dark(colour, 0.66)) for x, y, r in puffs]
    parts += [dot(x, y, r, dark(colour, 0.3)) for x, y, r in puffs]
    middle = sum(y for _, y, _ in puffs) / len(puffs)
    for x, y, r in puffs:
        sun = max(0, 0.12 - (x + y - middle) / 110)
        parts.append(
            dot(x - r * 0.1, y - r * 0.16, r * 0.82, mix(dark(colour, 0.1), light(colour, 0.3), min(1, sun * 2.4)))
        )
    for x, y, r in puffs:
        if x + y - middle < 4:
            parts.append(dot(x - r * 0.3, y - r * 0.45, r * 0.34, light(colour, 0.55), r * 0.2, 0.8))
        x, y = x + rng.uniform(-4, 1), y + rng.uniform(0, 4)
        parts.append(line(f"M{x - 3:.0f} {y:.0f}q2 4 5 1q3 3 5-1", dark(colour, 0.32), 1.4, 0.8))
    return "".join(parts)


def _fruit(puffs, colour, rng):
    spots = [(x + rng.uniform(-5, 5), y + rng.uniform(-5, 5)) for x, y, _ in puffs] if colour else []
    return "".join(ball(x, y, 3.7, colour, outline=1) + dot(x - 1, y - 1.3, 1, WHITE) for x, y in spots)


def trees(colour, fruit=None, bark=DARK_WOOD):
    """Three broad-leaved trees of one kind."""
    kinds = []
    for seed in range(3):
        rng = random.Random(seed)
        angles = (math.tau * (i + seed / 3) / 7 for i in range(7))
        ring = [(math.cos(a) * 19, -47 + math.sin(a) * 16, rng.uniform(11.5, 15)) for a in angles]
        puffs = sorted(ring, key=lambda puff: -puff[1]) + [(-3, -50, 16)]
        trunk = shape("M-9 1Q-4-6-5-28H5Q4-6 10 1Q4 3 1 1Q-3 4-9 1Z", bark) + dot(0, -19, 5, INK, 5, 0.3)
        kinds.append(prop(29, 76, shadow(27), trunk, crown(puffs, colour), _fruit(puffs, fruit, rng)))
    return kinds


def poplar(colour, bark=CREAM):
    puffs = [(-7, -30, 11), (7, -31, 11), (7, -46, 12), (-7, -47, 12), (3, -62, 11), (-4, -63, 10), (0, -77, 8)]
    trunk = rod("M0 0V-24", bark, 5) + line("M-2-5h2M0-11h2", INK, 1.4)
    return prop(18, 84, shadow(17), trunk, crown(puffs, colour))


def bush(colour, berries=None):
    puffs, rng = [(11, -7, 8), (-11, -7, 8), (0, -12, 11)], random.Random(2)
    return prop(18, 22, shadow(18), crown(puffs, colour), _fruit(puffs, berries, rng))


def pine(colour, snowy=False):
    parts = [shadow(23), shape("M-5 1L-4-16H4L5 1Q0 3-5 1Z", DARK_WOOD)]
    for y, scale in ((-12, 1), (-33, 0.8), (-53, 0.58)):
        skirt = "M0-44Q-10-18-28-3Q-22 2-15-1Q-8 6 0 1Q8 6 15-1Q22 2 28-3Q10-18 0-44Z"
        tier = [shape(skirt, colour, 2 / scale), flat("M0-44Q4-18 6 3Q11 3 15-1Q22 2 28-3Q10-18 0-44Z", INK, 0.22)]
        if snowy:
            tier.append(flat("M0-44Q-8-22-21-10Q-15-5-10-11Q-4-3 2-10Q9-4 13-11Q17-8 20-11Q8-22 0-44Z", SNOW))
            tier.append(flat("M0-44Q3-24 5-8Q10-5 13-11Q17-8 20-11Q8-22 0-44Z", SNOW_SHADE))
        else:
            tier.append(line("M-10-15Q-14-9-20-5M-5-12L-8-4", light(colour, 0.45), 2))
        parts.append(group(*tier, y=y, scale=scale))
    return prop(23, 76, *parts)


def palm(colour=LEAF, bark=WOOD, lean=10):
    frond = shape("M0 0Q18-20 42 4L33 0L32 5L24-1L22 4L15-1L12 3Z", colour, 1.7)
    frond += line("M3-2Q19-12 35-2", light(colour, 0.5), 1.3)
    fronds = [group(frond, turn=turn, mirror=left) for turn in (32, -48, -8) for left in (False, True)]
    stem = f"M0 0Q{-lean / 3:.0f}-30 {lean}-60"
    nuts = ball(-4, 5, 4.5, DARK_WOOD, outline=1.3) + ball(4, 6, 4.5, DARK_WOOD, outline=1.3)
    rings = line(stem, dark(bark, 0.35), 8, dashes="1.5 7", cap="butt")
    return prop(34, 88, shadow(22), rod(stem, bark, 8), rings, group(*fronds, nuts, x=lean, y=-62))


def cactus(flower="#ff7fae"):
    green = "#4fae62"
    arms = rod("M0-18Q-16-16-16-34M0-26Q15-24 15-41", green, 8) + rod("M0-3V-48", green, 13)
    return prop(20, 58, shadow(16), arms, line("M3-5V-48", dark(green), 1.4, dashes="4 3"), _bloom(2, -55, flower))


def _bloom(x, y, colour):
    petals = [(x + math.sin(math.tau * i / 5) * 3.3, y - math.cos(math.tau * i / 5) * 3) for i in range(5)]
    under = "".join(dot(px, py + 0.5, 3.2, dark(colour, 0.45)) for px, py in petals)
    return under + "".join(dot(px, py, 2.5, colour) for px, py in petals) + dot(x, y, 1.9, "#ffae1f")


def flower(colour):
    return prop(6, 14, line("M0 0V-8M0 0l-5-4M0 0l5-4", dark(LEAF, 0.3), 2), _bloom(0, -10, colour))


def sunflower():
    head = line("M-7-28a7 7 0 1 0 14 0a7 7 0 1 0-14 0", GOLD, 6, dashes="0.1 4.3") + ball(
        0, -28, 5, DARK_WOOD, outline=1
    )
    return prop(9, 37, shadow(7), rod("M0 0V-24M0-8l-6-5M0-11l6-4", LEAF, 1.6), dot(0, -28, 10.5, "#b8701a"), head)


def reeds(colour=LEAF):
    blades = line("M0 0Q-3-10-10-17M0 0V-22M2 0Q4-10 8-19M3 0Q9-5 13-9", dark(colour, 0.25), 2.2)
    return prop(11, 28, blades, rod("M0-20v-7M8-18l2-6", DARK_WOOD, 2))


def toadstool(colour, glowing=False):
    spots = "".join(dot(x, y, r, WHITE, r * 0.75) for x, y, r in ((-7, -17, 2.6), (2, -22, 2.8), (8, -15, 2)))
    return prop(
        14,
        27,
        glow(0, -12, 36, colour, opacity=0.45) if glowing else shadow(11),
        shape("M-5 0L-3-13H3L6 0Q0 3-5 0Z", CREAM, 1.5),
        shape("M-15-12Q-13-27 0-27Q13-27 15-12Q0-7-15-12Z", colour, 1.6),
        spots,
    )


def lily_pad(colour=LEAF, blossom="#ff9ecb"):
    petals = (group(shape("M0 0Q-6-7 0-14Q6-7 0 0Z", blossom, 1), x=-2, turn=turn) for turn in (-65, 65, -32, 32, 0))
    return prop(15, 12, shape("M0 0L14 4C6 11-16 9-16 0C-16-9 12-10 16-2Z", colour, 1.4), *petals)


def pumpkin():
    lobes = (ball(x, -10, 8, "#ff8a1f", 10, 1.4) for x in (-7, 7, 0))
    return prop(15, 24, shadow(14), *lobes, rod("M0-19q0-4 3-6", "#5d8f2e", 2))


def field(crop, soil="#bd8348", columns=7, rows=4):
    """A ploughed bed with the prop `crop` in rows."""
    half, depth = columns * 11, rows * 19
    bed = shape(f"M{-half - 10} 0L{-half + 4} {-depth}H{half + 12}L{half - 2} 0Z", soil, 2.5)
    parts = [group(flat(f"M{-half - 10} 0H{half - 2}v5H{-half - 10}Z", dark(soil, 0.45))), bed]
    for row in range(rows):
        y, left = -depth + 13 + row * 19, -half + 13 - row * 14 / rows
        parts.append(line(f"M{left - 5:.0f} {y}h{half * 2 - 10}", dark(soil, 0.25), 7))
        parts += [group(crop.markup, x=left + 5 + column * 21, y=y) for column in range(columns)]
    return prop(half + 8, depth + crop.height - 12, *parts)


def cabbage():
    leaves = ball(-5, -3, 5, LEAF, outline=1) + ball(5, -3, 5, LEAF, outline=1)
    return prop(9, 13, leaves, ball(0, -6, 6, "#b6e878", outline=1))


def wheat():
    ears = "M-7-11l-2-8M0-14v-9M7-11l2-8"
    return prop(
        10,
        24,
        line("M-3 0l-4-11M0 0V-14M3 0l4-11", "#e0a83a", 2),
        line(ears, "#b8761c", 7.4),
        line(ears, "#ffe070", 5.4),
    )
