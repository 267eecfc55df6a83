"""One island: its terrain, its road and everything that stands on it."""

import math
import pathlib
import random

from . import curves, road, terrain
from .brush import dark, document, dot, group, light, line
from .mask import Mask

WIDTH, HEIGHT = 1000, 2700
DENSITY = 1.5
TALL = 50
# How far a prop may step aside from the place it was given, nearest first.
SIDESTEPS = sorted(((dx, dy) for dx in range(-90, 91, 6) for dy in range(-72, 73, 6)), key=lambda d: math.hypot(*d))


class Scene:
    """Coasts and lakes are clockwise "x,y x,y ..." outlines; the road runs from the first level to the last.

    Set hills first, then landmarks, then groves: each keeps clear of what came before it.
    """

    def __init__(self, palette, coasts, way, rivers=(), lakes=()):
        self._palette = palette
        self._rng = random.Random(way)
        self._coasts = [curves.offset(curves.spline(curves.points(c), closed=True), 0, 8, 170) for c in coasts]
        self._rivers = [curves.spline(curves.points(river)) for river in rivers]
        self._lakes = [curves.spline(curves.points(lake), closed=True) for lake in lakes]
        self._road = curves.spline(curves.points(way))
        self._shores = [terrain.waterline(coast) for coast in self._coasts]
        self._lawns, self._decals, self._props, self._overlay = [], [], [], []
        self._survey()

    def _survey(self):
        self._land, self._fresh, self._unfit = Mask(), Mask(), Mask()
        self._kept_clear, self._landmarks, self._silhouettes = Mask(), Mask(), Mask()
        for coast in self._coasts:
            self._land.add_outline(coast)
        for lake in self._lakes:
            self._fresh.add_outline(curves.offset(lake, 8))
        for river in self._rivers:
            self._fresh.add_discs(river, 28)
        bridges = [run[len(run) // 2] for run in road.runs(self._road, self._fresh.__contains__) if len(run) < 20]
        self._levels = road.level_positions(self._road, bridges)
        self._kept_clear.add_discs(self._road[::2], road.WIDTH / 2 + 4)
        self._kept_clear.add_discs(curves.lowered(self._levels, -6), 48)

    def hill(self, x, y, rx, ry, height=30):
        """Raises a plateau whose top is centred on (x, y)."""
        top = curves.blob(x, y, rx, ry, self._rng)
        self._decals.append(terrain.plateau(top, height, self._palette, self._rng))
        for drop in range(4, height + 4, 6):
            self._unfit.add_discs([point for point in curves.lowered(top, drop) if point[1] > y], 4)

    def lawn(self, colour, x, y, rx, ry):
        """Colours an oval of the ground."""
        self._lawns.append(terrain.lawn(curves.blob(x, y, rx, ry, self._rng), colour))

    def sands(self, x, y, rx, ry):
        """Widens the beach, or makes a sandbank out at sea."""
        self._shores.append(curves.blob(x, y, rx, ry, self._rng))
        self._landmarks.add_area(x - rx, y, x + rx, y + ry)

    def trail(self, knots):
        """Treads a footpath through the "x,y x,y ..." of `knots`."""
        curve = curves.spline(curves.points(knots))
        self._decals.append(road.trail(curve, self._palette.road))
        self._unfit.add_discs(curve, 5)

    def waterfall(self, x, y, height=terrain.CLIFF_HEIGHT):
        self._decals.append(terrain.waterfall(x, y, height, self._palette))
        self._landmarks.add_area(x - 34, y - 14, x + 34, y + height + 20)

    def _fits(self, prop, x, y):
        foot, body = prop.foot(x, y), prop.body(x, y)
        firm = self._land.covers(*foot) and not self._fresh.touches(*foot) and not self._unfit.touches(*foot)
        return firm and not self._kept_clear.touches(*body) and not self._landmarks.touches(*foot)

    def place(self, prop, x, y):
        """Stands a landmark on free ground at (x, y), or as near to it as it fits."""
        for dx, dy in SIDESTEPS:
            if self._fits(prop, x + dx, y + dy):
                self.put(prop, x + dx, y + dy)
                return
        raise ValueError(f"no room for a landmark near ({x}, {y})")

    def put(self, prop, x, y):
        """Sets a prop exactly at (x, y), whatever is under it: for things afloat, on a beach or on a ledge."""
        if self._kept_clear.touches(*prop.body(x, y)):
            raise ValueError(f"the prop at ({x}, {y}) covers the road")
        self._props.append((y, x, prop))
        self._silhouettes.add_area(x - prop.reach, y - prop.height - 6, x + prop.reach, y + 10)
        self._landmarks.add_area(x - prop.reach, y - min(prop.height, prop.reach) * 0.7, x + prop.reach, y + 6)

    def grove(self, kinds, x, y, rx, ry, spacing=36):
        """Fills an oval with props of `kinds`, the biggest in its middle, without hiding a landmark."""
        spots = []
        for _ in range(round(rx * ry * 40 / spacing**2)):
            angle, far = self._rng.uniform(0, math.tau), math.sqrt(self._rng.random())
            px, py = x + math.cos(angle) * rx * far, y + math.sin(angle) * ry * far
            prop = self._rng.choice(kinds).scaled(self._rng.uniform(0.92, 1.12) - 0.2 * far)
            crowded = any(math.hypot(px - sx, (py - sy) * 1.35) < spacing for sx, sy in spots)
            trunk = (px - prop.reach * 0.6, py - prop.height * 0.75, px + prop.reach * 0.6, py)
            # A tree may rise behind a roof, but anything small would seem to sit on it.
            obstacles = self._landmarks if prop.height > TALL else self._silhouettes
            if not crowded and self._fits(prop, px, py) and not obstacles.touches(*trunk):
                spots.append((px, py))
                self._props.append((py, px, prop))

    def _is_bare(self, x, y):
        return all(math.hypot(x - px, y - py + it.height / 3) > 22 + it.reach / 2 for py, px, it in self._props)

    def sprinkle(self, kinds, clumps, radius=30, spacing=17):
        """Adds little clumps, each of one kind, wherever the ground is still bare."""
        while clumps:
            x, y = self._rng.uniform(0, WIDTH), self._rng.uniform(0, HEIGHT)
            if (x, y) in self._land and (x, y) not in self._kept_clear:
                clumps -= 1
                if self._is_bare(x, y):
                    self.grove([self._rng.choice(kinds)], x, y, radius, radius * 0.55, spacing)

    def banks(self, kinds, clumps):
        """Lines the rivers and lakes with little clumps of `kinds`."""
        edges = [point for water in self._rivers + self._lakes for point in curves.offset(water, 26)]
        for x, y in self._rng.sample(edges, clumps):
            if self._is_bare(x, y):
                self.grove([self._rng.choice(kinds)], x, y + 6, 24, 16, 18)

    def reef(self, kinds, count):
        """Dots the shallows with props of `kinds`."""
        surf = [point for coast in self._coasts for point in curves.offset(terrain.waterline(coast), 32, 8)[::14]]
        for x, y in self._rng.sample(surf, count):
            prop = self._rng.choice(kinds).scaled(self._rng.uniform(0.6, 1))
            body = prop.body(x, y)
            in_view = body[0] > 0 and body[2] < WIDTH
            if in_view and not any(
                mask.touches(*body) for mask in (self._land, self._kept_clear, self._landmarks, self._silhouettes)
            ):
                self.put(prop, x, y)

    def above(self, markup, x=0, y=0):
        """Draws over everything else: birds, clouds, fireflies."""
        self._overlay.append(group(markup, x=x, y=y))

    def scatter(self, markup, count):
        """Fills the air with specks of varied size, everywhere but over the road."""
        for _ in range(count):
            x, y = self._rng.uniform(0, WIDTH), self._rng.uniform(0, HEIGHT)
            if (x, y) not in self._kept_clear:
                self.above(group(markup, scale=self._rng.uniform(0.6, 1.2)), x, y)

    def _terrain(self):
        palette, rng = self._palette, self._rng
        yield terrain.sea(WIDTH, HEIGHT, palette, rng)
        yield from (terrain.shallows(shore, palette) for shore in self._shores)
        yield from terrain.beaches(self._shores, palette, rng)
        for index, coast in enumerate(self._coasts):
            yield terrain.cliff(coast, terrain.CLIFF_HEIGHT, palette.cliff, rng)
            yield terrain.turf(coast, palette.ground, palette)
            yield terrain.patches(f"land{index}", coast, palette, rng)
        for y, x, prop in self._props:
            if prop.height > TALL and self._land.covers(*prop.foot(x, y + 12)):
                yield dot(x + 4, y - 2, prop.reach + 10, palette.shaded, prop.reach * 0.4 + 8, 0.35)
        yield from self._lawns
        yield from self._tufts()
        yield terrain.fresh_water(self._rivers, self._lakes, palette, rng)

    def _tufts(self):
        for _ in range(1100):
            x, y = self._rng.randrange(WIDTH), self._rng.randrange(HEIGHT)
            if self._land.covers(x - 14, y - 14, x + 14, y + 8):
                colour = self._rng.choice((dark(self._palette.shaded, 0.08), light(self._palette.sunlit)))
                yield line(f"M{x} {y}{self._palette.tuft}", colour, 1.8, 0.75)

    def _way(self):
        def is_wet(point):
            x, y = point
            around = (x - 16, y - 16, x + 16, y + 16)
            return self._fresh.touches(*around) or not self._land.covers(*around)

        dry = road.runs(self._road, lambda point: not is_wet(point))
        yield from (road.paint(run[2:-2], self._palette.road, self._palette.sunlit, self._rng) for run in dry)
        yield from (road.deck(run) for run in road.runs(self._road, is_wet))

    def write(self, folder):
        """Writes the picture and the level positions into `folder`."""
        standing = (group(prop.markup, x=x, y=y) for y, x, prop in sorted(self._props, key=lambda each: each[:2]))
        layers = (*self._terrain(), *self._decals, *self._way(), *standing, *self._overlay)
        folder = pathlib.Path(folder)
        (folder / "vardel_map.svg").write_text(
            document(WIDTH, HEIGHT, *layers, density=DENSITY, shadows=self._palette.shadow)
        )
        (folder / "road.txt").write_text("".join(f"{x} {y}\n" for x, y in self._levels))
