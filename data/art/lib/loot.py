"""The shared gems, coin and star as props in a scene. A picture that has them includes `PARTS`."""

from cel import place, tag

PARTS = ("gems", "treasure")
RUBY, TOPAZ, EMERALD, SAPPHIRE, AMETHYST = (f"gem_{kind}" for kind in range(1, 6))
COIN = "coin"
STAR = "star"


def prop(name, x, y, size=1, turn=0, squash=1):
    return place(x, y, tag("use", href=f"#{name}"), scale=size, turn=turn, squash=squash)
