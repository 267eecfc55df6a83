"""Sky, sea and plants for the title and the garden. A plant's origin is where it is rooted."""

import math
import random

from cel import (LEAF, WHITE, Material, along, box, brush, clipped, fill, flick, form, glow, limb,
                 line, linear, mix, oval, place, radial)

GREEN = ("#1c7a54", "#35a548", "#6fcf48", "#b9ee66")
DEEP_GREEN = ("#0f5450", "#1a7c4e", "#35a54c", "#7ad457")
BLOSSOM = ("#c0508e", "#f07cac", "#ffabc8", "#ffe0ea")
BARK = Material("#dba266", "#a5663a", "#58303a", "#58303a")
ROCK = Material("#f6dcb4", "#c79a8c", "#6e5a98", "#6e5078")
HAZE = "#a8e2f4"


def hazy(tones, amount):
    """Tones as they look through the air from afar."""
    return [mix(tone, HAZE, amount) for tone in tones]


def scalloped(x, y, rx, ry, lobes, chance):
    """Path data of an ellipse with a rim of uneven round lobes."""
    points = []
    for lobe in range(lobes):
        angle = math.tau * (lobe + chance.uniform(-0.28, 0.28)) / lobes
        reach = chance.uniform(0.9, 1.06)
        points.append((x + rx * reach * math.cos(angle), y + ry * reach * math.sin(angle)))
    d = "M%.1f %.1f" % points[-1]
    for start, end in zip(points[-1:] + points, points):
        radius = math.dist(start, end) * 0.58
        d += f"A{radius:.1f} {radius:.1f} 0 0 1 {end[0]:.1f} {end[1]:.1f}"
    return d + "Z"


def sky(width, height, sun):
    """A morning sky with beams spreading from the point `sun`."""
    beam = fill("M0 0L1100-60V60Z", linear("#ffffff38", "#ffffff00", to=(1, 0)))
    beams = [place(*sun, beam, turn=turn, squash=size)
             for turn, size in ((9, 0.6), (22, 1.1), (37, 0.7), (53, 1.2), (74, 0.8), (100, 1))]
    sunlight = glow(*sun, 560, 400, "#b0f4ff", 0.85) + glow(*sun, 220, 190, "#fffdf0")
    air = linear("#2488ea", (0.42, "#5cc4fa"), (0.8, "#bdf0ff"), "#fff6d8")
    return fill(box(0, 0, width, height), air) + sunlight + "".join(beams)


def cloud(x, y, size, seed):
    """A heaped cloud that stands on the line y."""
    chance = random.Random(seed)
    heaps = ""
    for left, up, radius in ((-8, 50, 54), (52, 28, 46), (-66, 20, 42), (112, 4, 36), (-120, 0, 32),
                             (4, 6, 50)):
        left, up = left + chance.uniform(-12, 12), up + chance.uniform(-6, 8)
        heap = scalloped(left, -up, radius * 1.12, radius * 0.82, 9, chance)
        heaps += (fill(heap, "#bcd8fa")
                  + clipped(heap, place(-6, -8, fill(heap, linear(WHITE, (0.25, WHITE), (0.8, "#d2e8fd"))))))
    return place(x, y, clipped("M-190-140H190V-4Q0 22-190-4Z", heaps), scale=size)


def gull(x, y, size, turn=0):
    wings = "M0 0C-8-14-22-16-36-8C-22-8-12-4-3 6L4 6C12-6 22-12 36-14C22-22 6-14 0 0Z"
    return place(x, y, line(wings, "#4a7cc0", 1.6), fill(wings, WHITE),
                 fill("M-11 5Q0-4 12 2L17 4L11 6Q0 11-11 5Z", WHITE),
                 fill("M12 2L19 4L11 6Z", "#ffa41c"), scale=size, turn=turn)


def sea(width, horizon, bottom):
    """Water from the horizon down, its ripples growing as they near."""
    chance = random.Random(horizon)
    water = fill(box(0, horizon, width, bottom - horizon),
                 linear("#8fe0f2", (0.07, "#2fa8e6"), (0.45, "#1cbcdc"), "#4fe6d2"))
    for _ in range(230):
        near = chance.random() ** 1.7
        x, y = chance.uniform(0, width), horizon + 4 + near * (bottom - horizon)
        half = (8 + 36 * near) * chance.uniform(0.6, 1.4)
        colour, opacity = chance.choice(((WHITE, 0.6), ("#b8fbf4", 0.5), ("#1080cc", 0.3)))
        water += brush(f"M{x - half:.1f} {y:.1f}Q{x:.1f} {y + 9 * near:.1f} {x + half:.1f} {y:.1f}",
                       colour, 1.2 + 4 * near, opacity)
    return water


def leaf(x, y, size, turn, paint):
    return place(x, y, fill("M-1 0Q0-.9 1 0Q0 .9-1 0Z", paint), scale=size, turn=turn)


def bush(x, y, radius, tones=GREEN, blooms=None):
    """A mass of leaves centred on (x, y), in four tones from shadow to light."""
    chance = random.Random(f"{x} {y}")
    lobes = 9 + int(radius / 5)
    leaves = ""
    for step, (shift, size) in enumerate(((0, 1), (0.12, 0.84), (0.3, 0.54))):
        mass = scalloped(x - radius * shift * 0.7, y - radius * shift, radius * size,
                         radius * size * 0.78, round(lobes * (0.4 + 0.6 * size)), chance)
        leaves += fill(mass, linear(mix(tones[step], tones[step + 1], 0.7), tones[step], to=(0.4, 0.9)))
    for _ in range(int(radius * 0.55)):
        angle, reach = chance.uniform(0, math.tau), math.sqrt(chance.random()) * 0.92
        dx, dy = math.cos(angle) * reach, math.sin(angle) * reach
        tone = tones[1 + (dx * 0.6 + dy < 0.5) + (dx * 0.6 + dy < -0.15)]
        leaves += leaf(x + dx * radius, y + dy * radius * 0.78, 3 + radius * 0.06,
                       chance.uniform(20, 150), tone)
    for index in range(int(radius / 7) if blooms else 0):
        angle, reach = index * 2.4 + x, radius * math.sqrt((index + 0.5) / (radius / 7)) * 0.85
        leaves += blossom(x + math.cos(angle) * reach, y + math.sin(angle) * reach * 0.7,
                          radius * chance.uniform(0.07, 0.14), blooms)
    return leaves


def blossom(x, y, radius, colour, petals=5):
    width = 30 / petals
    petal = fill(f"M0 0C{-width * 1.5}-5 {-width}-11 0-10.5C{width}-11 {width * 1.5}-5 0 0Z",
                 linear(mix(colour, WHITE, 0.45), colour, mix(colour, "#70206c", 0.3)))
    ring = [place(0, 0, petal, turn=x + 360 * index / petals) for index in range(petals)]
    heart = fill(oval(0, 0, 2.8), radial("#fff7a0", "#ffa81c", at=(0.35, 0.3), radius=0.7))
    return place(x, y, fill(oval(0.6, 1.6, 10), "#0f4048", 0.16), *ring, heart, scale=radius / 10)


def grass(x, y, size, paint):
    blades = flick("M-5 0Q-8-12-17-18M-1 0Q-3-16-6-28M3 0Q5-14 11-24M6 0Q11-8 19-11", paint, 4.5)
    return place(x, y, blades, scale=size)


def lupin(x, y, size, colour, lean=0):
    """A tall spike of small flowers."""
    buds = ""
    for row in range(10):
        spread, tone = 11 - row, mix(colour, WHITE, row * 0.06)
        for side, shade in ((1, 0.28), (-1, 0), (0, 0.08)):
            buds += fill(oval(side * spread, -46 - row * 8 + 3 * (side == 0), 7 - row * 0.4, 5.4 - row * 0.2),
                         linear(mix(tone, WHITE, 0.3 - shade), mix(tone, "#38207c", shade + 0.1)))
    stem = flick("M0 0Q1-40 0-90M0-6Q-12-26-28-30M0-10Q12-32 26-38", "#2c9448", 6)
    return place(x, y, stem, buds, scale=size, turn=lean)


def broad_leaf(x, y, size, turn, material=LEAF):
    veins = flick("M0 0Q4-50 0-104", material.light, 4, 0.8) + "".join(
        flick(f"M1 {-up}Q{side * 14} {-up - 6} {side * (34 - up / 4)} {-up - 22}", material.shade, 2.4, 0.5)
        for up in (16, 36, 56) for side in (-1, 1))
    blade = form("M0 0C-46-14-40-76 0-116C38-78 48-16 0 0Z", material,
                 fill("M0 0Q4-50 0-116H50V0Z", material.shade, 0.25), veins, depth=5, outline=1.3)
    return place(x, y, blade, scale=size, turn=turn)


def _frond(curve, tones):
    """A palm leaf: leaflets that fan out from both sides of a rib."""
    leaflets = ""
    for side, paint in ((1, linear(tones[1], tones[0])), (-1, linear(tones[3], tones[1]))):
        for step in range(1, 17):
            x, y, heading = along(curve, step / 16)
            length = 16 + 30 * math.sin(math.pi * step / 19)
            blade = fill(f"M-2 0Q{length * 0.4:.1f}-10 {length:.1f} 3Q{length * 0.4:.1f} 8-2 0Z", paint)
            leaflets += place(x, y, blade, turn=heading + side * (58 - 2.6 * step))
    return leaflets + flick(curve, tones[2], 4)


def palm(x, y, size, flip=False, tones=GREEN):
    """A coconut palm, 330 high at size 1, that leans to the right."""
    spine = "M0 0C-10-120 20-240 84-320"
    rings = ""
    for step in range(1, 15):
        ring_x, ring_y, heading = along(spine, step / 15)
        rings += place(ring_x, ring_y, brush("M-22-3Q0 9 22-3", BARK.shade, 4, 0.45), turn=heading + 90)
    dark = [mix(tone, "#0c4c58", 0.35) for tone in tones]

    def fronds(curves, shades):
        return (place(0, 0, _frond(curve, shades), flip=left) for curve, left in curves)

    back = fronds((("M0 0Q70 0 92 96", False), ("M0 0Q64 6 78 104", True), ("M0 0Q10-80 66-112", False),
                   ("M0 0Q90-60 160-16", True)), dark)
    front = fronds((("M0 0Q84-96 166-44", False), ("M0 0Q40-96 118-88", True),
                    ("M0 0Q104-36 156 52", False), ("M0 0Q96-26 136 60", True)), tones)
    nuts = (form(oval(dx, dy, 13), BARK, depth=5, outline=1) for dx, dy in ((-13, 16), (14, 18), (0, 28)))
    return place(x, y, form(limb(spine, 40, 20), BARK, rings, depth=10, outline=1.2),
                 place(84, -320, *back, *nuts, *front), scale=size, flip=flip)


def tree(x, y, size, tones=GREEN, blooms=None, flip=False):
    """A spreading tree, 380 high at size 1."""
    trunk = form("M-52 4C-22-14-16-50-20-96C-24-140-52-170-92-204L-74-216C-44-196-22-176-8-152"
                 "C-6-186-12-220-4-256L18-254C14-220 20-190 20-164C40-186 66-204 98-214L106-198"
                 "C64-176 32-146 28-100C24-52 30-14 58 4Q30 8 16 0Q4 12-12 2Q-28 10-52 4Z", BARK,
                 brush("M-8-20Q0-70-6-120M12-30Q8-70 14-110M-26-150Q-40-172-60-188", BARK.shade, 3, 0.45),
                 glow(0, -200, 150, 90, BARK.shade, 0.9), depth=9, outline=1.2)
    dark = [mix(tone, tones[0], 0.45) for tone in tones]
    back = [bush(*mass, dark) for mass in ((-120, -222, 62), (126, -226, 64), (10, -250, 90))]
    front = [bush(*mass, tones, blooms) for mass in ((10, -340, 80), (-84, -304, 72), (104, -298, 72),
                                                    (-142, -250, 52), (48, -258, 56), (-30, -256, 56),
                                                    (-88, -222, 42), (108, -222, 46))]
    tufts = [grass(left, 9, 0.8, tone) for left, tone in ((-44, GREEN[2]), (-4, GREEN[1]), (46, GREEN[2]))]
    return place(x, y, glow(20, 2, 170, 24, "#14604c", 0.55), *back, place(0, 0, trunk, flip=flip), *front,
                 *tufts, scale=size)


def far_isle(x, y, size, haze):
    """Hills on the horizon, paled by `haze`."""
    low, high = hazy(("#2c80d0", "#38c0a0"), haze)
    hills = "M-170 0C-130-8-112-44-84-46S-52-26-38-34C-20-48-12-92 14-92S46-44 70-36S100-44 118-32S150-4 180 0Z"
    slopes = fill("M14-92C30-60 10-30 44 0H200V-92ZM-84-46C-70-30-80-14-60 0H-20Q-50-16-50-46Z", low, 0.4)
    return place(x, y, fill(hills, linear(high, low)), clipped(hills, slopes),
                 glow(0, 0, 210, 16, WHITE, 0.55), scale=size)


def cliff(x, y, size, *on_top):
    """A grassy rock in the sea, 260 wide; `on_top` stands on its lawn at y = -96."""
    face = "M-134 0L-122-34L-112-40L-104-92H104L112-58L124-46L136 0Q0 16-134 0Z"
    facets = fill("M-78-92L-86-40L-72 10H-54L-62-44L-56-92ZM-8-92L-2-50L-12 10H14L20-54L10-92Z"
                  "M62-92L70-46L62 10H140V-92Z", ROCK.shade, 0.3)
    ledges = brush("M-112-40Q-96-34-84-38M-56-30Q-30-22-6-28M22-44Q44-38 68-44M72-22Q98-18 124-26", ROCK.shade, 3, 0.4)
    lawn = ("M-112-88C-104-116 100-118 112-88Q114-72 100-74Q92-60 76-72Q60-54 44-70Q26-62 14-72"
            "Q-4-52-22-70Q-40-62-52-72Q-70-56-84-74Q-112-62-112-88Z")
    vines = "".join(leaf(left + 3 * (-1)**step, -68 + 6 * step, 6 - step * 0.4, 90 - 40 * (-1)**step,
                         GREEN[1 + step % 2])
                    for left, length in ((-94, 6), (-64, 4), (30, 7), (52, 4), (90, 5)) for step in range(length))
    boulder = form("M-20 4L-14-14L2-20L16-10L21 4Q0 10-20 4Z", ROCK, depth=7, outline=0)
    boulders = [place(left, 8, fill(oval(0, 4, 28, 6), WHITE, 0.9), boulder, scale=bulk)
                for left, bulk in ((-112, 0.9), (74, 1.1), (104, 0.7), (160, 0.6))]
    return place(x, y, glow(0, 14, 200, 30, "#9cfbe4", 0.9), glow(8, 20, 130, 20, "#146ca8", 0.5),
                 fill(scalloped(0, 3, 146, 9, 26, random.Random(x)), WHITE, 0.85),
                 form(face, ROCK, facets, ledges, place(2, 8, fill(lawn, ROCK.shade, 0.4)), outline=0),
                 vines, form(lawn, LEAF, depth=5, outline=0), *boulders, *on_top, scale=size)


def lighthouse(x, y, size):
    plaster = Material(WHITE, "#f4ecf0", "#7c7cc0", "#6c5c94")
    roof = Material("#ff8a78", "#e8404c", "#94204c", "#8c3058")
    bands = fill("M-30-22Q0-14 30-26V-46Q0-34-30-42ZM-30-62Q0-54 30-66V-84Q0-72-30-80Z", "#f0505a")
    door = fill("M-6 3V-9A6 6 0 0 1 6-9V3Z" + oval(0, -49, 3, 4), "#34508c")
    return place(x, y, glow(0, -112, 46, 46, "#fff6b0"),
                 form("M-23 0L-14-98H14L23 0Q0 6-23 0Z", plaster, bands, door, outline=0.8),
                 fill(box(-10, -120, 20, 20), "#ffe873"), line("M-10-120v20M0-120v20M10-120v20", plaster.line, 1.6),
                 form("M-20-103H20L16-95H-16Z", roof, depth=2, outline=0.8),
                 form("M-16-119Q-6-126 0-139Q6-126 16-119Z", roof, depth=4, outline=0.8), scale=size)


def rainbow(x, y, radius):
    """An arch that fades towards its feet at the height y."""
    bands = ""
    for index, colour in enumerate(("#ff8cb0", "#ffc088", "#fff69c", "#a4f8b0", "#8cdcff", "#c4a8ff")):
        r = radius - index * 9
        bands += line(f"M{x - r} {y}A{r} {r} 0 0 1 {x + r} {y}", linear(colour + "d8", colour + "20"), 9.1)
    return bands
