"""Smooth curves as lists of closely spaced (x, y) points."""

import math

STEP = 6


def points(text):
    """Reads "x,y x,y ..."."""
    return [tuple(map(float, pair.split(","))) for pair in text.split()]


def spline(knots, closed=False):
    """The Catmull-Rom curve through `knots`, with a point every `STEP` units."""
    padded = [knots[-1], *knots, *knots[:2]] if closed else [knots[0], *knots, knots[-1]]
    fine = []
    for span in zip(padded, padded[1:], padded[2:], padded[3:]):
        for t in (i / 100 for i in range(100)):
            weights = (
                -(t**3) + 2 * t * t - t,
                3 * t**3 - 5 * t * t + 2,
                -3 * t**3 + 4 * t * t + t,
                t**3 - t * t,
            )
            fine.append(tuple(sum(w * knot[axis] for w, knot in zip(weights, span)) / 2 for axis in (0, 1)))
    curve, walked = [fine[0]], 0
    for a, b in zip(fine, fine[1:]):
        walked += math.dist(a, b)
        if walked >= STEP:
            curve.append(b)
            walked -= STEP
    return curve


def normal(curve, index):
    """The unit vector to the left of the way of travel: outwards on a clockwise outline."""
    (ax, ay), (bx, by) = curve[max(index - 2, 0)], curve[min(index + 2, len(curve) - 1)]
    length = math.hypot(bx - ax, by - ay) or 1
    return (by - ay) / length, (ax - bx) / length


def offset(curve, distance, sway=0, wavelength=200):
    """`curve` moved `distance` to its left, wandering by up to `sway` to either side of that."""
    waves = max(2, round(len(curve) * STEP / wavelength))
    result = []
    for index, (x, y) in enumerate(curve):
        phase = math.tau * index / len(curve)
        reach = distance + sway * (0.6 * math.sin(phase * waves) + 0.4 * math.sin(phase * (waves * 5 // 3) + 1))
        nx, ny = normal(curve, index)
        result.append((x + nx * reach, y + ny * reach))
    return result


def lowered(curve, drop):
    return [(x, y + drop) for x, y in curve]


def blob(x, y, rx, ry, rng):
    """An uneven clockwise oval."""
    spokes = ((math.tau * i / 11, rng.uniform(0.84, 1.1)) for i in range(11))
    return spline([(x + math.cos(a) * rx * r, y + math.sin(a) * ry * r) for a, r in spokes], closed=True)


def path(curve, closed=True):
    """SVG path data."""
    return "M" + " ".join(f"{x:.1f} {y:.1f}" for x, y in curve) + ("Z" if closed else "")
