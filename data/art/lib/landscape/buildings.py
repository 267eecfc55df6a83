"""Houses and towers."""

from .brush import CREAM, DARK_WOOD, GOLD, INK, LAMPLIGHT, RED, STONE, WHITE, WOOD
from .brush import ball, box, dark, dot, flat, glow, group, light, line, rod, shadow, shape
from .plants import LEAF, SNOW, bush, flower
from .prop import prop

GLASS = "#8fdcff"


def window(x, y, glass=GLASS, size=13):
    halo = glow(x, y, size * 1.7, glass, opacity=0.6) if glass == LAMPLIGHT else ""
    bars = line(f"M{x} {y - size / 2}v{size}M{x - size / 2} {y}h{size}", DARK_WOOD, 1.5)
    return halo + box(x - size / 2, y - size / 2, size, size, glass, 3) + bars


def door(x, y, colour=DARK_WOOD, scale=1):
    planks = line("M-3-22V-1M3-22V-1", dark(colour, 0.3), 1)
    leaf = shape("M-9 0V-16A9 9 0 0 1 9-16V0Z", colour) + planks + dot(5, -10, 1.5, GOLD)
    return group(leaf, box(-12, -1, 24, 5, STONE, outline=1.4), x=x, y=y, scale=scale)


def pennant(x, y, colour=RED):
    return group(
        shape("M0-22Q8-25 13-20Q18-17 23-19Q14-9 0-11Z", colour, 1.4), rod("M0 0V-23", DARK_WOOD, 1.4), x=x, y=y
    )


def smoke(x, y):
    return "".join(
        dot(x + dx, y + dy, r, WHITE, opacity=0.9 - r / 20) for dx, dy, r in ((0, 0, 4), (5, -8, 6), (14, -16, 8))
    )


def _house(wall, roof, front, side, snowy=False):
    """A gabled house seen from its corner; `front` and `side` are drawn flat and sloped onto the two walls."""
    slope = "M-25-86L34-96Q44-68 66-49L6-34Q-14-56-25-86Z"
    rows = ((-19, -73, 12), (-12, -60, 12), (-3, -48, 12))
    tiles = "".join(f"M{x} {y}" + f"q{w / 2 + 2} 5 {w - 0.4} -2.4" * 5 for x, y, w in rows)
    snow = shape(
        "M-27-86Q-24-93-14-92L34-100Q48-72 66-54Q60-46 53-50Q48-40 38-46Q28-36 20-42Q10-34 2-44Q-18-60-27-86Z", SNOW
    )
    return prop(
        60,
        104,
        shadow(62, y=-4),
        group(box(0, -46, 52, 46, dark(wall, 0.2), 0), side, flat("M0-46H52v13H0Z", INK, 0.22), x=4, y=6, skew=-12),
        group(shape("M-54 0V-44L-28-82L0-44V0Z", wall), front, x=4, y=6, skew=8),
        shape(slope, roof),
        line(tiles, dark(roof, 0.35), 1.4),
        rod("M-58-42Q-38-58-25-85Q-14-56 6-35", dark(roof, 0.1), 4.5),
        snow + rod("M-58-46Q-39-62-26-88", SNOW, 5) if snowy else "",
        box(14, -103, 13, 22, "#c9826a"),
        box(12, -106, 17, 6, SNOW if snowy else STONE),
        smoke(22, -113),
    )


def cottage(roof, wall=CREAM, glass=GLASS):
    beams = line("M-53-38H-1M-51-38V-1M-3-38V-1", DARK_WOOD, 2.6)
    front = beams + door(-27, 0, dark(roof, 0.15), 1.15) + window(-27, -53, glass, 12)
    front += group(bush(LEAF, "#ff8fb8").markup, x=-53, y=5, scale=0.6)
    side = "".join(window(x, -23, glass) + box(x - 8, -15, 16, 4, WOOD, 1, 1.2) for x in (15, 38))
    side += "".join(group(flower(WHITE).markup, x=x, y=5, scale=0.7) for x in (12, 27, 42))
    return _house(wall, roof, front, side)


def barn(roof="#6f7f9e"):
    red = "#dc4a3d"
    planks = line("M-45 0V-54M-36 0V-66M-18 0V-66M-9 0V-54", dark(red), 1)
    gate = box(-44, -34, 34, 34, dark(red, 0.15), 0) + line("M-44 0V-34H-10V0L-44-34M-44 0L-10-34", CREAM, 3)
    loft = ball(-27, -53, 7, CREAM) + dot(-27, -53, 4.5, INK)
    return _house(red, roof, planks + gate + loft, window(15, -22, CREAM) + window(38, -22, CREAM))


def chalet(roof="#b8453f"):
    courses = range(-36, 0, 8)
    logs = line("".join(f"M-53 {y}h52" for y in courses), dark(WOOD, 0.4), 1.4)
    ends = "".join(ball(x, y + 2, 4, light(WOOD), outline=1.2) for x in (-54, 0) for y in courses)
    front = logs + ends + door(-27, 0, roof, 1.1) + window(-27, -52, LAMPLIGHT)
    side = line("".join(f"M1 {y}h50" for y in courses), dark(WOOD, 0.5), 1.4)
    return _house(WOOD, roof, front, side + window(17, -21, LAMPLIGHT) + window(39, -21, LAMPLIGHT), snowy=True)


def windmill(roof=RED):
    sail = box(2, -66, 19, 50, CREAM, 1, 1.6) + line("M2-54h19M2-42h19M2-30h19M11-66v50", WOOD, 1.2)
    sails = (group(sail, rod("M0 0V-68", DARK_WOOD, 3), x=-4, y=-92, turn=38 + 90 * i) for i in range(4))
    return prop(
        54,
        152,
        shadow(46),
        shape("M-36-2L-23-88H23L36-2Q0 12-36-2Z", CREAM),
        flat("M12-88H23L36-2Q28 2 18 3Z", INK, 0.16),
        shape("M-36-2L-34-17Q0-5 34-17L36-2Q0 12-36-2Z", STONE),
        door(-4, 4, scale=1.15),
        window(-3, -46),
        shape("M-30-84Q-24-116 0-124Q24-116 30-84Q0-74-30-84Z", roof),
        *sails,
        ball(-4, -92, 6, GOLD),
    )


def lighthouse(stripe=RED):
    return prop(
        36,
        166,
        shadow(38),
        glow(0, -126, 62, "#fff3a8"),
        shape("M-29-2L-17-108H17L29-2Q0 10-29-2Z", "#fffaf0"),
        shape(
            "M-26-26L-23.5-50Q0-42 23.5-50L26-26Q0-16-26-26ZM-21-72L-18.6-94Q0-88 18.6-94L21-72Q0-65-21-72Z",
            stripe,
            1.5,
        ),
        flat("M8-108H17L29-2Q22 1 14 3Z", INK, 0.18),
        door(-3, 3, "#2f7fb8", 0.85),
        window(-2, -57, size=9),
        box(-13, -138, 26, 28, LAMPLIGHT),
        dot(0, -126, 6, WHITE),
        line("M-7-138v26M7-138v26", DARK_WOOD, 1.5),
        box(-25, -112, 50, 7, "#4a5578", 3),
        line("M-23-112v-9H23v9M-12-121v9M0-121v9M12-121v9", "#3a3f62", 1.8),
        shape("M-20-137Q-12-154 0-158Q12-154 20-137Q0-133-20-137Z", stripe),
        ball(0, -161, 4, GOLD),
    )


def _turret(x, y, half, height, wall, roof, glass):
    bricks = line(f"M{-half + 4}-12h8M2-22h8M{-half + 6} {-height + 34}h7", dark(wall, 0.25), 1.6)
    tip, brim = -height - half * 2.3, half + 6
    cone = f"M{-brim} {-height}Q-6 {tip + half} 0 {tip}Q6 {tip + half} {brim} {-height}q{-brim} 10 {-2 * brim} 0Z"
    return group(
        shape(f"M{-half} 0V{-height}H{half}V0Q0 8 {-half} 0Z", wall),
        flat(f"M{half * 0.4} 3V{-height}H{half}V0Z", INK, 0.16),
        bricks,
        shape(f"M-4 {-height + 26}v-9a4 4 0 0 1 8 0v9Z", glass, 1.5),
        pennant(0, tip + 3, GOLD),
        shape(cone, roof),
        x=x,
        y=y,
    )


def castle(wall="#f3e6d8", roof="#4a8fe8", glass=GLASS):
    merlons = (box(x, -60, 10, 12, wall, 1, 1.6) for x in range(-45, 40, 16))
    return prop(
        84,
        176,
        shadow(92),
        _turret(-32, -30, 13, 62, dark(wall, 0.1), roof, glass),
        _turret(34, -30, 13, 72, dark(wall, 0.1), roof, glass),
        _turret(0, -24, 21, 86, wall, roof, glass),
        *merlons,
        box(-54, -51, 108, 51, wall),
        line("M-40-38h10M28-34h10M-36-14h9M30-12h8", dark(wall, 0.25), 1.6),
        shape("M-21 0V-22A21 21 0 0 1 21-22V0Z", STONE),
        door(0, 0, WOOD, 1.5),
        _turret(-62, 3, 18, 62, wall, roof, glass),
        _turret(62, 3, 18, 62, wall, roof, glass),
    )


def wizard_tower(roof="#8a55e0"):
    wall = "#d8d4dc"
    return prop(
        44,
        172,
        shadow(44),
        _turret(27, -4, 14, 52, dark(wall, 0.1), roof, LAMPLIGHT),
        _turret(-6, 2, 25, 98, wall, roof, LAMPLIGHT),
        door(-8, 6, roof),
        window(-6, -44, LAMPLIGHT, 11),
        line("M-29-6Q-22-30-29-44Q-31-58-22-66", dark(LEAF, 0.15), 7, dashes="1 7"),
        group(bush(LEAF, WHITE).markup, x=-32, y=8, scale=0.75),
    )


def well(roof=RED):
    return prop(
        24,
        56,
        shadow(22),
        shape("M-18-16V-3Q0 7 18-3V-16Z", STONE),
        line("M-17-9Q0 0 17-9M-7-5v6M8-11v6", dark(STONE, 0.35), 1.2),
        ball(0, -17, 18, STONE, 7),
        dot(0, -17, 12, "#2a6fae", 4),
        rod("M-16-16V-42M16-16V-42", WOOD, 3),
        line("M0-40v10", INK, 1.2),
        box(-4, -31, 8, 7, WOOD, 1, 1.2),
        shape("M-25-38L-16-56H16L25-38Z", roof),
    )
