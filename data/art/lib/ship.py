"""The little ship and her waves. Her origin is the middle of her waterline."""

from cel import (GOLD, LINEN, RED, TEAL, WHITE, WOOD, Material, brush, fill, flick, form, glow, limb,
                 line, linear, oval, place)

ROPE = "#6e4030"
_EMBLEM = "M-11-17H11L21-5L0 20L-21-5Z"
_EMBLEM_FACETS = "M-21-5H21M-11-17L-7-5L0 20L7-5L11-17M-7-5L0-17L7-5"


def _spar(curve, width):
    return form(limb(curve, width, width * 0.7), WOOD, depth=2.5, outline=1.8)


def _pennant(x, y, size, material):
    return place(x, y, form("M0 0C-14-8-24 6-50-2C-40 8-34 8-44 16C-24 20-14 10 0 17Z", material,
                            depth=3, outline=1.8), form(oval(0, -3, 4), GOLD, depth=2, outline=1.5), scale=size)


def _rig():
    stripes = fill("M-28-176C-8-146-8-108-24-70H-4C14-108 14-146-8-176Z"
                   "M36-176C62-146 64-108 48-70H68C86-108 82-146 54-176Z", "#f0485a")
    emblem = place(30, -120, fill(_EMBLEM, "#2a7ce8"), line(_EMBLEM_FACETS, WHITE, 1.5), scale=0.9)
    return (line("M8-200L138-66M8-196L-72-150L-112-62M-72-140L-44-34M8-170L66-36", ROPE, 1.6)
            + _spar("M-72-40Q-72-90-72-158", 7) + _spar("M8-20Q8-100 8-212", 9)
            + form("M52-152C96-140 112-108 130-74Q104-72 82-56C88-90 76-124 52-152Z", LINEN, outline=2)
            + form("M-102-138L-46-142C-32-122-34-98-44-78Q-70-90-102-76C-92-96-92-118-102-138Z", LINEN,
                   fill("M-110-116Q-70-124-30-118V-104Q-70-110-110-102Z", "#2cb4bc"), outline=2)
            + _spar("M-107-138Q-76-143-42-142", 5.5)
            + form("M-44-166L58-172C90-142 92-100 72-62Q20-84-42-60C-22-96-22-134-44-166Z", LINEN,
                   stripes, emblem, depth=11, outline=2.2)
            + _spar("M-52-165Q8-174 66-172", 7)
            + form("M-7-193H23L19-178H-3Z", WOOD, line("M3-193v16M13-193v16", WOOD.shade, 1.2), depth=3, outline=1.8)
            + _pennant(7, -212, 0.9, RED) + _pennant(-73, -160, 0.55, GOLD))


def _hull():
    sheer = "M-122-62L-66-56Q-60-34-40-32C10-24 70-28 112-56"
    planks = line("M-120-14C-40 8 50 8 110-24M-110 2C-40 22 50 22 100-6M-30-2v12M34 0v11M-70 10v12M66 8v12",
                  WOOD.shade, 1.6, 0.7)
    band = "M-126-34C-50-6 50-2 116-42"
    windows = "".join(form(f"M{x} {y}v-8a5 5 0 0 1 10 0v9Z", Material("#fffbd0", "#ffd23c", "#ee8a12"),
                           depth=1, outline=1.2) for x, y in ((-108, -39), (-90, -36)))
    ports = "".join(form(oval(x, y, 7.5), GOLD, fill(oval(x, y, 4.6), linear("#1c4c8c", "#8cecff")),
                         depth=1.5, outline=1.4) for x, y in ((-30, -15), (8, -13), (46, -16)))
    return (_spar("M96-46Q120-58 140-68", 8)
            + line("M-116-62v-13M-102-60v-13M-88-58v-13M-74-57v-13", WOOD.line, 4) + _spar("M-120-76Q-94-74-70-70", 5)
            + form(sheer + "C116-10 92 30 50 34H-66C-104 26-116-16-122-62Z", WOOD, planks,
                   line(band, GOLD.light, 22), line(band, TEAL.base, 18),
                   glow(0, 40, 140, 34, WOOD.shade, 0.8), depth=10, outline=2.4)
            + line(sheer, GOLD.line, 10) + line(sheer, linear(GOLD.light, GOLD.base), 6) + windows + ports
            + form(oval(113, -58, 8), GOLD, line("M113-58a2 2 0 1 1 4 2", GOLD.shade, 1.5), depth=3, outline=1.8))


def ship():
    """The ship under sail, heading right: 140 to each side, 220 up and 36 down."""
    return _rig() + _hull()


def breaker(x, y, size, water):
    """One curling wave, 130 wide, whose foot is at y."""
    body = "M-70 12C-40 4-26-40 12-42C36-43 50-26 42-12C36-24 18-22 18-8C18 6 44 10 66 12Q0 44-70 12Z"
    foam = ("M-30-22C-20-36-6-45 12-45C38-46 54-26 44-9Q36-8 36-17Q28-15 26-24Q16-20 12-29Q2-23-3-31"
            "Q-12-22-17-28Q-22-21-30-22Z")
    return place(x, y, fill(body, linear(water.light, (0.72, water.base))),
                 brush("M-34 4Q-18-2-8-16M-10 8Q0 2 4-10", WHITE, 3, 0.45),
                 flick("M22-20C8-12 12 8 44 11", water.shade, 5, 0.35),
                 place(1, 2.5, fill(foam, water.shade, 0.3)), fill(foam, linear(WHITE, "#dcf6ff")),
                 fill(oval(54, -28, 3) + oval(50, -41, 2), WHITE), scale=size)
