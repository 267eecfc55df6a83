"""Sea, beaches, cliffs, ground and fresh water."""

import dataclasses

from . import curves
from .brush import INK, WHITE, clipped, dark, dot, flat, glow, group, light, line, mix

CLIFF_HEIGHT = 42
RIVER_WIDTH = 42


@dataclasses.dataclass(frozen=True)
class Palette:
    """The colours of one island.

    `sunlit` and `shaded` are the light and the dark patches of its ground; `tuft` is the small mark that roughens it.
    """

    sea: str
    shallows: str
    beach: str
    cliff: str
    ground: str
    sunlit: str
    shaded: str
    road: str
    foam: str = WHITE
    shadow: str = "#0f3f40"
    frozen: bool = False
    tuft: str = "l-4-6m7 6v-9m3 9l4-6"


def ripple(x, y, colour, opacity=0.6):
    return line(f"M{x - 14:.0f} {y:.0f}q7 5 14-2q7 7 14 2", colour, 2.2, opacity)


def ice_glints(x, y, colour):
    return line(f"M{x - 14:.0f} {y + 9:.0f}l24-18m-10 19l13-10", colour, 3.5, 0.7)


def sea(width, height, palette, rng):
    parts = [flat(f"M0 0H{width}V{height}H0Z", palette.sea)]
    for tone in (dark(palette.sea, 0.4), palette.shallows) * 22:
        current = curves.blob(rng.uniform(0, width), rng.uniform(0, height), rng.uniform(90, 190), 46, rng)
        parts.append(flat(curves.path(current), tone, 0.09))
    for y in range(10, height, 46):
        for x in range(y % 92, width, 110):
            parts.append(
                ripple(x + rng.uniform(-30, 30), y + rng.uniform(-14, 14), palette.foam, rng.choice((0.15, 0.4)))
            )
    return "".join(parts)


def waterline(coast):
    """Where the beach under the cliffs of `coast` meets the sea."""
    foot = [(x, y + CLIFF_HEIGHT * (0.5 + 0.35 * curves.normal(coast, i)[1])) for i, (x, y) in enumerate(coast)]
    return curves.offset(foot, 19, 11, 420)


def shallows(shore, palette):
    bands = ((104, 0.2), (66, 0.35), (34, 0.7))
    return "".join(line(curves.path(shore), palette.shallows, width, opacity) for width, opacity in bands)


def beaches(shores, palette, rng):
    """Surf and sand, painted layer by layer so that shores which overlap make one beach."""
    for shore in shores:
        yield line(curves.path(curves.offset(shore, 19, 4, 90)), palette.foam, 2.5, 0.65, "46 14 8 14 70 30")
    for colour, reach, sway in ((palette.foam, 7, 3.5), (dark(palette.beach, 0.12), 0, 0), (palette.beach, -5, 2)):
        yield from (flat(curves.path(curves.offset(shore, reach, sway, 50)), colour) for shore in shores)
    for shore in shores:
        for x, y in curves.offset(shore, -20, 9, 23)[::3]:
            yield dot(x, y, rng.uniform(1, 2.4), dark(palette.beach, 0.16), 1.1)


def cliff(outline, height, colour, rng):
    """The rock under a clockwise `outline`, as columns that are lighter the more they face the left."""
    foot = curves.path(curves.lowered(outline, height))
    parts = [group(flat(foot, INK, 0.22), x=8, y=7), flat(foot, dark(colour, 0.4))]
    columns, start = [], 0
    while start < len(outline) - 1:
        end = min(start + rng.randint(3, 6), len(outline) - 1)
        nx, ny = curves.normal(outline, (start + end) // 2)
        if ny > -0.1:
            columns.append((outline[start], outline[end], nx + rng.uniform(-0.45, 0.45)))
        start = end
    for (ax, ay), (bx, by), facing in sorted(columns, key=lambda column: column[0][1]):
        tone = dark(colour, facing * 0.3) if facing > 0 else light(colour, -facing * 0.3)
        mx, my, ledge = (ax + bx) / 2, (ay + by) / 2, height * rng.uniform(0.4, 0.75)
        base = [(bx, by + height), (mx, my + height + rng.uniform(2, 6)), (ax, ay + height)]
        face = curves.path([(ax, ay), (bx, by), *base])
        seam = [(ax, ay + ledge), (mx, my + ledge + 3), (bx, by + ledge - 1)]
        parts += [
            flat(face, tone),
            flat(curves.path(seam + base), INK, 0.16),
            line(curves.path(seam, closed=False), light(tone, 0.45), 1.8),
            line(face, dark(colour, 0.58), 1.7),
        ]
    return "".join(parts)


def turf(outline, colour, palette):
    """The top of a cliff, with a scalloped fringe that hangs over the edge."""
    top = curves.path(outline)
    fringe = curves.path(curves.lowered(outline, 4))
    return (
        group(line(fringe, INK, 14, 0.2), y=5)
        + line(fringe, dark(palette.shaded, 0.5), 17, dashes="2 12 5 13")
        + line(fringe, palette.shaded, 13, dashes="2 12 5 13")
        + line(top, dark(palette.shaded, 0.5), 9)
        + line(fringe, palette.shaded, 8)
        + flat(top, colour)
        + line(top, light(palette.sunlit, 0.2), 5)
    )


def plateau(top, height, palette, rng):
    """A shelf of rock that rises out of the ground behind it."""
    inner = curves.offset(top, -16, 5, 80)
    return (
        line(curves.path(curves.lowered(top, height / 2)), palette.shaded, 34, 0.35)
        + cliff(top, height, palette.cliff, rng)
        + turf(top, mix(palette.ground, palette.sunlit, 0.35), palette)
        + flat(curves.path(inner), palette.sunlit, 0.45)
    )


def lawn(outline, colour):
    """Grass that thins out towards its edge."""
    bands = ((24, 0.25), (10, 0.5), (-6, 0.9))
    return "".join(flat(curves.path(curves.offset(outline, reach, 5, 60)), colour, alpha) for reach, alpha in bands)


def patches(name, outline, palette, rng):
    """Sunny and shady patches inside `outline`."""
    xs, ys = zip(*outline)
    parts = []
    for _ in range(round((max(xs) - min(xs)) * (max(ys) - min(ys)) / 26000)):
        x, y = rng.uniform(min(xs), max(xs)), rng.uniform(min(ys), max(ys))
        tone, size = rng.choice((palette.sunlit, palette.shaded)), rng.uniform(60, 130)
        patch = curves.blob(x, y, size, size * 0.5, rng)
        parts += [flat(curves.path(curves.offset(patch, reach, 5, 70)), tone, 0.2) for reach in (22, 0)]
    parts += [line(curves.path(outline), palette.shaded, width, 0.16) for width in (96, 50)]
    parts.append(line(curves.path(outline), light(palette.sunlit, 0.2), 6))
    return clipped(name, curves.path(outline), *parts)


def _channel(river):
    """The clockwise outline of a river."""
    return curves.offset(river, RIVER_WIDTH / 2, 3, 90) + curves.offset(river, -RIVER_WIDTH / 2, 3, 70)[::-1]


def fresh_water(rivers, lakes, palette, rng):
    """Rivers and lakes, sunk below earthen banks and painted layer by layer so that they run into each other."""
    waters = [*map(_channel, rivers), *(curves.offset(lake, 0, 4, 80) for lake in lakes)]
    depths = mix(palette.shallows, palette.foam if palette.frozen else palette.sea, 0.4)
    layers = (
        (palette.shaded, 13, -2),
        (dark(palette.shaded, 0.5), 6, -3),
        (dark(palette.cliff, 0.15), 4, -3),
        (light(palette.shallows, 0.7), 0, 1),
        (palette.shallows, -2, 1),
        (mix(palette.shallows, depths, 0.5), -7, 2),
        (depths, -13, 2),
    )
    parts = [
        flat(curves.path(curves.lowered(curves.offset(water, margin), drop)), colour)
        for colour, margin, drop in layers
        for water in waters
    ]
    for river in rivers:
        for side, dashes in ((-7, "16 46"), (7, "9 30 20 50")):
            parts.append(line(curves.path(curves.offset(river, side, 3, 60), closed=False), WHITE, 2, 0.7, dashes))
    for lake in lakes:
        mark = ice_glints if palette.frozen else ripple
        parts += [mark(x, y + rng.uniform(-5, 5), palette.foam) for x, y in curves.offset(lake, -30)[::19]]
    return "".join(parts)


def waterfall(x, y, height, palette):
    """Water that drops `height` from the edge at (x, y)."""
    spray = ((-22, 0, 8), (22, 0, 8), (-11, 3, 10), (11, 4, 10), (0, -1, 9), (-31, -9, 2.5), (32, -11, 3))
    return group(
        flat(f"M-21-4Q0-14 21-4Q25 8 24 {height}H-24Q-25 8-21-4Z", palette.shallows),
        line("M-19-2q5 4 10-2q5 4 9-1q5 5 10 1q4 5 9 2", WHITE, 2.5, 0.9),
        glow(0, height * 0.7, 24, WHITE, height * 0.6, 0.7),
        line(f"M-13 2V{height}M-4-4V{height}M5 6V{height}M14-2V{height}", WHITE, 2.5, 0.85, "15 7 6 6"),
        dot(0, height + 7, 42, palette.shallows, 17),
        *(dot(dx, height + dy + 2.5, r, mix(palette.shallows, WHITE, 0.55)) for dx, dy, r in spray),
        *(dot(dx, height + dy, r, WHITE) for dx, dy, r in spray),
        x=x,
        y=y,
    )
