"""Timing and debris for the frames of effect clips. Time runs from 0 to 1 over a clip."""

import random

from widgets import place, polar, save_centred


def save_clip(prefix, size, frames, draw, **options):
    """Writes the frames of a clip; `draw` gives the picture at a time, around the origin."""
    for frame in range(frames):
        save_centred(f"{prefix}{frame:02}", size, draw(frame / (frames - 1)), density=1, **options)


def phase(time, start, end):
    """How far `time` is through the span from `start` to `end`, between 0 and 1."""
    return min(1, max(0, (time - start) / (end - start)))


def ease_out(time):
    """Fast at first, then slowing to a stop."""
    return 1 - (1 - time) ** 3


def scatter(pieces, time, start, reach, fall=0):
    """The pieces flung from a ring of radius `start` out to `reach`, tumbling and shrinking away.

    Each piece takes the same flight in every frame; by the end they have dropped by `fall`.
    """
    chance = random.Random(len(pieces))
    front = start + (reach - start) * ease_out(time)
    drop = fall * time * (2 * time - 1)
    layers = []
    for i, piece in enumerate(pieces):
        heading = 360 * i / len(pieces) + chance.uniform(-10, 10)
        distance = front * chance.uniform(0.85, 1) * (1 - 0.35 * (i % 2))
        spin = chance.uniform(-260, 260)
        left = 1 - phase(time, 0.35, chance.uniform(0.8, 1)) ** 2
        x, y = polar(distance, heading)
        if left > 0:
            layers.append(place(piece, x, y + drop, left, heading + spin * time))
    return "".join(layers)


def puffs(cloud, count, time, reach):
    """A ring of clouds that swell, drift out to `reach` and shrink to nothing."""
    travel = 0.3 + 0.7 * ease_out(time)
    ring = []
    for i in range(count):
        size = travel * (1 - phase(time, 0.3, 1 - 0.12 * (i % 3)) ** 1.5)
        if size > 0:
            distance = reach * travel * (1 - 0.2 * (i % 2))
            ring.append(place(cloud, *polar(distance, 360 * i / count), size))
    return place("".join(ring), opacity=f"{1 - time ** 2:.2f}")
