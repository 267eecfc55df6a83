"""The shared gems and treasure as props in a scene. A picture that has them includes `PARTS`."""

from cel import place, tag

PARTS = ("gems", "treasure")
RUBY, TOPAZ, EMERALD, SAPPHIRE, AMETHYST = (f"gem_{kind}" for kind in range(1, 6))
COIN = "coin"
LYING_COIN = "coin_flat"
STAR = "star"
HEART = "heart"


def coin_heap(x, y, rows, size):
    """A mound of coins whose lowest row, of `rows` coins, is centred on (x, y)."""
    coins = [prop(LYING_COIN, 32 * (index - (rows - row - 1) / 2), -12 * row, turn=(index * 17 + row * 11) % 30 - 15)
             for row in range(rows) for index in range(rows - row)]
    return place(x, y, *coins, scale=size)


def prop(name, x, y, size=1, turn=0):
    return place(x, y, tag("use", href=f"#{name}"), scale=size, turn=turn)
