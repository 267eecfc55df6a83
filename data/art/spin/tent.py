"""The fairground tent of the daily spin, with its banner, its plank and the spotlight's shade."""

from cel import (GOLD, INK, RED, TEAL, WHITE, WOOD, Material, along, box, brush, fill, flick,
                 form, glow, line, linear, mirrored, oval, place, polygon, save, sparkle)
from loot import AMETHYST, EMERALD, PARTS, RUBY, SAPPHIRE, STAR, TOPAZ, coin_heap, prop

WIDTH, HEIGHT = 1640, 700
FLOOR = 478
BAY = 300  # An upright screen shows just the bay right of the middle, so each bay is symmetrical by itself.
VELVET = Material("#f04058", "#b81844", "#580c38", "#480c30")
BANNER = Material("#24a0b4", "#14587c", "#102c58", "#14284c")
FLAGS = (GOLD, TEAL, RED, Material("#b8f060", "#48b838", "#1c7440"))
SHADE = "#140828a8"


# The tent is drawn about its middle, x = 0.
def walls():
    cloths = ""
    for index in range(-11, 12):
        colours = ("#8c68e8", "#b894ff", "#7c54d8") if index % 2 else ("#4428a8", "#6440d8", "#381c94")
        cloths += fill(box((index - 0.5) * BAY / 4, 0, BAY / 4, FLOOR), linear(*colours, to=(1, 0)))
    wall = box(-820, 0, WIDTH, FLOOR)
    return fill(wall, "#381c94") + cloths + fill(wall, linear("#180c50e0", (0.6, "#28147040"), "#28106470"))


def floor():
    boards = "".join(f"M{index * 70} {FLOOR}L{index * 128} {HEIGHT}" for index in range(-12, 13))
    zigzag = "".join(polygon([(x - 44, 540), (x + 44, 540), (x, 730)]) for x in range(-660, 661, 88))
    drum = "M-660 578A660 90 0 0 1 660 578V602A660 94 0 0 1-660 602Z"
    return (fill(box(-820, FLOOR, WIDTH, HEIGHT - FLOOR), linear("#6c3438", "#b06c3c"))
            + line(boards, "#48202c", 2, 0.5)
            + line(f"M-820 {FLOOR}H820", "#48202c", 8) + glow(0, 646, 800, 80, INK, 0.8)
            + form(drum, RED, fill(zigzag, GOLD.base), outline=2)
            + form(oval(0, 578, 660, 90), GOLD, depth=4, outline=2)
            + fill(oval(0, 576, 642, 82), linear("#14587c", "#24a8b8"))
            + line(oval(0, 576, 620, 76), GOLD.light, 3, 0.7, "0 14")
            + mirrored(glow(BAY / 2, 548, 220, 44, "#d8fff0", 0.5)))


def bunting(curve):
    flags = ""
    for index in range(7):
        x, y, heading = along(curve, (index + 1) / 8)
        flags += place(x, y, form("M-17 0H17L0 42Z", FLAGS[abs(index - 3)], depth=5, outline=1.2), turn=heading)
    return flags + line(curve, "#ffe4b0", 3)


def lights(curve):
    bulbs = ""
    for index in range(7):
        x, y, _ = along(curve, (index + 0.5) / 7)
        bulbs += glow(x, y + 10, 32, 32, "#ffd060", 0.7) + fill(oval(x, y + 10, 6.5, 8), linear(WHITE, "#ffe873"))
    return line(curve, INK, 2.4) + bulbs


def curtain():
    folds = ("M500 0C520 200 620 330 672 400M590 0C600 180 660 320 690 400M690 0Q700 220 712 400"
             "M676 430Q630 520 626 640M704 430Q690 540 700 650")
    edge = "M430 0C440 200 560 350 652 412C600 480 576 570 572 660"
    return (form(edge + "Q700 690 830 664V0Z", VELVET, brush(folds, VELVET.shade, 26, 0.5),
                 place(-26, 0, brush(folds, "#ff9c94", 12, 0.35)), line(edge, GOLD.base, 18), outline=2)
            + form("M644 402Q730 420 830 380V402Q730 442 642 422Z", GOLD, depth=5, outline=1.6))


def valance():
    scallop = "M-37.5 0H37.5V50C34 96-34 96-37.5 50Z"
    trim = line("M37.5 50C34 96-34 96-37.5 50", GOLD.base, 10)
    bead = form(oval(-37.5, 64, 6), GOLD, depth=3, outline=1.2)
    return "".join(place(index * BAY / 4, 0, form(scallop, RED if index % 2 else TEAL, trim, outline=1.6), bead)
                   for index in range(-11, 12))


def balloon(x, y, material, turn):
    skin = form("M0 44C-50 20-42-44 0-44S50 20 0 44l6 8h-12Z", material,
                brush("M-24-8Q-22-28-6-33", WHITE, 7, 0.75), depth=10, outline=1.2)
    return line(f"M{x} {y + 44}Q{x} {y + 140} 500 560", "#ffe4b0", 1.4) + place(x, y, skin, turn=turn)


def prizes(gems):
    return (glow(500, 616, 120, 24, INK, 0.8) + coin_heap(500, 606, 5, 0.95) + prop(gems[0], 496, 548, 1, -10)
            + prop(gems[1], 456, 596, 0.8, -16) + prop(gems[2], 540, 590, 0.85, 14))


def bay():
    """A spotlight, a star and a swag each of flags and of lights, about the bay's own middle."""
    half = BAY // 2
    beam = fill("M-24 0H24L140 560H-140Z", linear("#ffe0f870", "#ffe0f808"))
    star = line("M0 0V318", "#ffe4b0", 1.4) + glow(0, 318, 70, 70, "#ffd060", 0.6) + prop(STAR, 0, 318, 1)
    sparkles = [sparkle(x, y, size, "#fff0a8") for x, y, size in ((-96, 342, 9), (-52, 392, 6), (70, 372, 10), (108, 322, 6))]
    return (beam + star + "".join(sparkles)
            + lights(f"M{-half} 196Q0 296 {half} 196") + bunting(f"M{-half} 104Q0 204 {half} 104"))


def tent():
    balloons = balloon(452, 340, TEAL, -8) + balloon(520, 366, RED, 10) + balloon(470, 408, GOLD, -4)
    return (walls() + glow(0, 440, 760, 320, "#ff8cdc", 0.5) + mirrored(glow(BAY / 2, 470, 220, 170, "#fff0d8", 0.55))
            + floor() + mirrored(place(BAY / 2, 0, bay()), place(BAY * 1.5, 0, bay()))
            + mirrored(curtain(), balloons) + valance() + prizes((SAPPHIRE, RUBY, EMERALD))
            + place(-1000, 0, prizes((RUBY, AMETHYST, TOPAZ))))


def banner():
    """Its top 80 units are above the screen; the caption and the prizes lie on the rest."""
    hem = "M-340-6V214Q-340 232-320 234Q0 252 320 234Q340 232 340 214V-6"
    seam = "M-324 239Q0 257 324 239"
    fringe = line(seam, GOLD.line, 13) + line(seam, GOLD.base, 10, dashes="0 11")
    folds = mirrored(flick("M322 0Q312 90 324 190M286 0Q280 60 288 120", BANNER.shade, 16, 0.3))
    tassel = (line("M348-30V140", GOLD.line, 6) + line("M348-30V140", GOLD.base, 3)
              + form("M344 146H352L357 180Q348 185 339 180Z", GOLD, depth=3, outline=1.5)
              + form(oval(348, 143, 7), GOLD, depth=3, outline=1.5))
    stitches = place(0, 0, line(hem, GOLD.light, 2, 0.7, "7 7"), scale=0.955)
    cloth = form(hem + "Z", BANNER, folds, glow(0, 184, 320, 56, "#7cf0e8", 0.4), line(hem, GOLD.base, 13), stitches,
                 outline=2.2)
    return place(360, 0, fringe, cloth, mirrored(place(0, 30, tassel), prop(STAR, 282, 110, 0.4, 12)))


def plank():
    """The whole plank, 200 long; it is alike all along, so that its middle may be stretched."""
    def bar(inset, radius, paint):
        width, height = 200 - 2 * (inset + radius), 110 - 2 * (inset + radius)
        turn = f"a{radius} {radius} 0 0 1"
        return fill(f"M{inset + radius} {inset}h{width}{turn} {radius} {radius}v{height}{turn} {-radius} {radius}"
                    f"h{-width}{turn} {-radius} {-radius}v{-height}{turn} {radius} {-radius}Z", paint)

    return (bar(1, 24, WOOD.line) + bar(3.5, 22, linear("#ffd898", (0.08, WOOD.light), WOOD.base))
            + bar(10, 16, WOOD.line) + bar(12, 14, linear(BANNER.shade, (0.1, "#1f7f96"), "#14506e")))


save("spin_back", WIDTH, HEIGHT, place(WIDTH / 2, 0, tent()), density=1.5, parts=PARTS)
save("carpet_full", 720, 260, banner(), parts=PARTS)
for piece, left in enumerate((0, 80, 160), 1):
    save(f"tab_{piece}", 40, 110, place(-left, 0, plank()))
save("spin_dark", 128, 16, fill(box(0, 0, 128, 16), SHADE), density=1)
save("spin_dark_half", 128, 16, fill(box(0, 0, 128, 16), linear(SHADE[:7] + "00", SHADE, to=(1, 0))), density=1)
