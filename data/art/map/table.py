"""The planks of the table that the map lies on. The picture tiles in both directions."""

import pathlib
import random
import sys

from landscape.brush import WOOD, ball, dark, document, flat, light, line

WIDTH, HEIGHT, PLANK = 588, 320, 80


def plank(top, rng):
    colour = dark(WOOD, rng.uniform(0.08, 0.22))
    parts = [flat(f"M0 {top}h{WIDTH}v{PLANK}H0Z", colour)]
    for y in range(top + 12, top + PLANK - 6, 10):
        bend = rng.uniform(-7, 7)
        parts.append(line(f"M0 {y}q{WIDTH / 4} {bend:.1f} {WIDTH / 2} 0t{WIDTH / 2} 0", dark(colour), 1.4, 0.45))
    joint = rng.randrange(60, WIDTH - 60)
    parts.append(line(f"M0 {top + 4}h{WIDTH}", light(colour), 2))
    parts.append(line(f"M0 {top + 1.5}h{WIDTH}M{joint} {top}v{PLANK}", dark(colour, 0.6), 3, cap="butt"))
    parts += [ball(joint + dx, top + dy, 3, "#8d8498", outline=1) for dx in (-13, 13) for dy in (20, 62)]
    return "".join(parts)


planks = (plank(top, random.Random(top)) for top in range(0, HEIGHT, PLANK))
(pathlib.Path(sys.argv[1]) / "wood_2.svg").write_text(document(WIDTH, HEIGHT, *planks, density=1))
