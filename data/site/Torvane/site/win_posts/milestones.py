"""The pictures of the milestone posts: the ship sails further, and earns a star, with each."""

import nature
from cel import Material, place, save
from loot import PARTS, STAR, prop
from postcard import HEIGHT, WIDTH, seascape
from ship import breaker, ship

LEVELS = (15, 38, 57, 74, 95, 130, 188, 225)
SURF = Material("#8cf4f0", "#1fc4dc", "#1478c0")
SAILING = place(0, 0, ship(), turn=-4) + "".join(breaker(x, 30, 0.58, SURF) for x in (104, 42, -22, -86))

for index, level in enumerate(LEVELS):
    stars = [prop(STAR, WIDTH / 2 + 62 * (star - index / 2), 46, 0.85) for star in range(index + 1)]
    save(f"{level}.jpg", WIDTH, HEIGHT, seascape(), nature.cliff(510, 236, 0.6, nature.lighthouse(0, -94, 1)),
         place(110 + 32 * index, 268, SAILING, scale=0.72), *stars, density=1, parts=PARTS)
