"""The road: where its levels stand and how it is painted."""

import itertools
import math

from . import curves
from .brush import DARK_WOOD, INK, WOOD, ball, dark, dot, group, light, line, rod

LEVELS = 60
WIDTH = 54
BRIDGE_CLEARANCE = 70
# A level's stars stand above its tag, so neighbours need more room upwards than sideways.
ROOM_ACROSS, ROOM_UP = 94, 104
TIGHTEST = 0.96


def _room(a, b):
    """The distance between two points, in tags."""
    return math.hypot((a[0] - b[0]) / ROOM_ACROSS, (a[1] - b[1]) / ROOM_UP)


def runs(curve, belongs):
    """The unbroken stretches of `curve` whose points satisfy `belongs`."""
    return [list(run) for inside, run in itertools.groupby(curve, belongs) if inside]


def level_positions(road, bridges):
    """Spreads the levels evenly along the road, leaving the bridges in view. Refuses a road that crowds them."""
    stretches = runs(road, lambda point: all(math.dist(point, bridge) > BRIDGE_CLEARANCE for bridge in bridges))
    walked = [[0, *itertools.accumulate(map(_room, stretch, stretch[1:]))] for stretch in stretches]
    gaps = [1] * len(stretches)
    while sum(gaps) + len(gaps) < LEVELS:
        gaps[max(range(len(gaps)), key=lambda i: walked[i][-1] / (gaps[i] + 1))] += 1
    levels = []
    for stretch, marks, count in zip(stretches, walked, gaps):
        for step in range(count + 1):
            _, (x, y) = min(zip(marks, stretch), key=lambda pair: abs(pair[0] - marks[-1] * step / count))
            levels.append((round(x), round(y)))
    a, b = min(itertools.combinations(levels, 2), key=lambda pair: _room(*pair))
    if _room(a, b) < TIGHTEST:
        raise ValueError(f"the levels at {a} and {b} are too close: lengthen the road or widen its bend")
    return levels


def paint(road, colour, verge, rng):
    """A trodden way, sunk a little into the ground, with flagstones in it and pebbles along it."""
    edge = curves.offset(road, WIDTH / 2, 2.5, 70) + curves.offset(road, -WIDTH / 2, 2.5, 90)[::-1]
    middle = curves.path(road, closed=False)
    parts = [
        line(middle, verge, WIDTH + 34, 0.3),
        line(middle, verge, WIDTH + 18, 0.45),
        line(curves.path(edge), dark(colour, 0.42), 5),
        line(middle, dark(colour, 0.42), WIDTH + 4),
        line(middle, dark(colour, 0.15), WIDTH),
        group(line(middle, colour, WIDTH - 6), x=1, y=2.5),
        group(line(middle, light(colour, 0.5), WIDTH - 26, 0.5), y=2),
    ]
    for x, y in road[::2]:
        x, y, size = x + rng.uniform(-16, 16), y + rng.uniform(-15, 17), rng.uniform(2, 7)
        parts.append(dot(x, y + 1.3, size, dark(colour, 0.2), size * 0.65))
        parts.append(dot(x, y, size, light(colour, rng.choice((0.2, 0.7))), size * 0.62))
    for side in (-1, 1):
        for x, y in curves.offset(road, side * (WIDTH / 2 + 2), 2):
            if rng.random() < 0.1:
                size = rng.uniform(3, 5.5)
                parts.append(ball(x, y, size, dark(colour, 0.08), size * 0.75, 1.2))
    return "".join(parts)


def trail(curve, colour):
    """A narrow path of stepping stones."""
    stones = (ball(x + index % 2 * 5 - 2, y, 7, colour, 4.6, 1) for index, (x, y) in enumerate(curve[::2]))
    return line(curves.path(curve, closed=False), colour, 24, 0.4) + "".join(stones)


def deck(stretch):
    """A plank bridge with a railing on either side."""
    middle = curves.path(stretch, closed=False)
    parts = [
        group(line(middle, INK, WIDTH + 6, 0.28, cap="butt"), x=4, y=16),
        group(line(middle, dark(DARK_WOOD, 0.4), WIDTH + 4, cap="butt"), y=6),
        line(middle, dark(WOOD, 0.55), WIDTH + 4, cap="butt"),
        line(middle, light(WOOD, 0.25), WIDTH, dashes="10 2", cap="butt"),
        line(middle, WOOD, WIDTH, dashes="10 26", cap="butt"),
    ]
    for side in (-1, 1):
        rail = curves.offset(stretch, side * WIDTH / 2)
        spans = max(2, len(rail) // 5)
        posts = [rail[(len(rail) - 1) * i // spans] for i in range(spans + 1)]
        parts.append(rod(curves.path(curves.lowered(rail, -9), closed=False), WOOD, 3.5))
        parts += [rod(f"M{x:.1f} {y + 5:.1f}v-18", DARK_WOOD, 5) for x, y in posts]
    return "".join(parts)
