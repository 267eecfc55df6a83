"""A coarse bitmap of the map that answers "is this area free?"."""

import collections
import math

CELL = 4
MARGIN = 400


def _bits(left, right):
    first, last = int(left + MARGIN) // CELL, int(right + MARGIN) // CELL
    return ((1 << (last - first + 1)) - 1) << first


def _rows(top, bottom):
    return range(int(top) // CELL, int(bottom) // CELL + 1)


class Mask:
    """A set of cells; each row is the bits of one integer. An area is (left, top, right, bottom)."""

    def __init__(self):
        self._cells = collections.defaultdict(int)

    def add_area(self, left, top, right, bottom):
        for row in _rows(top, bottom):
            self._cells[row] |= _bits(left, right)

    def add_discs(self, centres, radius):
        for x, y in centres:
            for row in _rows(y - radius, y + radius):
                half = math.sqrt(max(0, radius**2 - (row * CELL - y) ** 2))
                self._cells[row] |= _bits(x - half, x + half)

    def add_outline(self, outline):
        crossings = collections.defaultdict(list)
        for (ax, ay), (_, by) in zip(outline, outline[1:] + outline[:1]):
            for row in _rows(min(ay, by), max(ay, by))[1:]:
                crossings[row].append(ax)
        for row, xs in crossings.items():
            xs.sort()
            for left, right in zip(xs[::2], xs[1::2]):
                self._cells[row] |= _bits(left, right)

    def touches(self, left, top, right, bottom):
        bits = _bits(left, right)
        return any(self._cells[row] & bits for row in _rows(top, bottom))

    def covers(self, left, top, right, bottom):
        bits = _bits(left, right)
        return all(self._cells[row] & bits == bits for row in _rows(top, bottom))

    def __contains__(self, point):
        return self.touches(*point, *point)
