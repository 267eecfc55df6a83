"""Objects that appear in more than one picture, each around the origin in a box of about 60 units."""

from widgets import (INK, OUTLINES, box, burst, circle, fill, line, place, polar, rod, solid, tag,
                     twinkle, use)

# The paint of each kind of gem, in the order of gem_1 to gem_5.
GEM_PAINTS = ("red", "gold", "green", "blue", "purple")

ARROW = ("M-3-22.5Q0-25.5 3-22.5L20-3.5Q23.5 2 17 2H10.5V18Q10.5 22 6.5 22H-6.5Q-10.5 22-10.5 18V2H-17"
         "Q-23.5 2-20-3.5Z")
CROSS = "M-11-11L11 11M11-11L-11 11"


def spark(x, y, size):
    """The burning end of a fuse."""
    return place(fill(circle(10), "warm_halo") + fill(burst(7, 8, 3.6), "#ff8a14")
                 + fill(burst(7, 5.6, 2.6), "#ffe93c") + fill(circle(2), "#fff"), x, y, size / 8)


def bomb(paint="iron", outline="#1a1038"):
    """A round bomb with a lit fuse; its ball is centred on (-2, 3)."""
    fuse = "M13-17Q15-26 22-22"
    return "".join([
        line(fuse, "#562a12", 5), line(fuse, "#f6d8a0", 2.4),
        place(solid(box(-7, -5, 14, 10, 2.5), "gold", edge=1.6), 11, -15, turn=36),
        solid(circle(22, -2, 3), paint, outline), fill(circle(22, -2, 3), "roundness"),
        line("M-19.5-2A18 18 0 0 1-8-14", "#fff", 3, opacity=0.85),
        line("M16.5 8A19 19 0 0 1 4 21", "#fff", 1.8, opacity=0.3),
        spark(22, -22, 6.4),
    ])


def mine(paint="gold"):
    """The big bomb: an iron ball in a golden band, with spikes of `paint`."""
    spike = (fill("M-7.5-17L0-28.1L7.5-17Z", paint, stroke=OUTLINES[paint], stroke_width=2.6,
                  paint_order="stroke") + fill("M-7.5-17L0-28.1V-17Z", "#fff", opacity=0.4))
    return "".join([
        *(place(spike, turn=36 * i) for i in range(10)),
        solid(circle(19.6), "gold", edge=1.2),
        fill(circle(17.2), "iron", stroke="#7c3608", stroke_width=1),
    ])


def flower():
    """The type chaser: a petal of each gem's colour around a pearl."""
    petal = "M0-3C-15-10-14-27 0-27C14-27 15-10 0-3Z"
    shine = line("M-6-18Q-5-23 0-23.5", "#fff", 2, opacity=0.85)
    shine += line("M0-9V-16", "#fff", 1.2, opacity=0.4)
    return "".join([
        *(place(solid(petal, paint, edge=1.5) + shine, turn=72 * i)
          for i, paint in enumerate(GEM_PAINTS)),
        solid(circle(8.6), "gold", edge=1.4),
        fill(circle(6), "cream", stroke="#c4640a", stroke_width=0.8),
        fill(circle(1.9, -2, -2), "#fff"),
    ])


def shell():
    """The mark of a special item: a scallop with a pearl."""
    fan = ("M-8 17L-23 2C-29-4-25-13-19-12C-20-21-11-25-7-20C-4-27 4-27 7-20C11-25 20-21 19-12"
           "C25-13 29-4 23 2L8 17Z")
    return "".join([
        '<linearGradient id="nacre" x2="0" y2="1"><stop stop-color="#fff"/>'
        '<stop offset=".5" stop-color="#ffdfe4"/>'
        '<stop offset="1" stop-color="#f58cb0"/></linearGradient>',
        solid(box(-13, 14, 26, 9, 4), "nacre", "#6a1c4c", 2.4),
        solid(fan, "nacre", "#6a1c4c", 2.4),
        line("M-19-12L-4 13M-7-20L-1 12M7-20L1 12M19-12L4 13", "#d9628e", 1.6),
        solid(circle(9, 0, 10), "cream", "#6a1c4c", 1.6),
        fill(circle(2.8, -3, 7), "#fff"),
    ])


def friends(outline=INK):
    """Two people, side by side."""
    figure = solid("M-15 20C-15-2 15-2 15 20Z" + circle(9, 0, -9), "cream", outline)
    return place(figure, 11, -4, 0.82) + place(figure, -8, 1)


def stopwatch():
    """A golden stopwatch."""
    ticks = "".join("M{:.1f} {:.1f}L{:.1f} {:.1f}".format(*polar(13, 90 * i), *polar(15, 90 * i))
                    for i in range(4))
    return place("".join([
        place(solid(box(-3, -28, 6, 8, 2), "red", edge=1.6), turn=42),
        solid(box(-3, -27, 6, 8, 1), "gold", edge=1.6), solid(box(-7, -30, 14, 6, 3), "red", edge=1.6),
        solid(circle(22), "gold"),
        fill(circle(17), "cream", stroke="#a85410", stroke_width=1.4),
        fill("M0 0V-16A16 16 0 0 1 13.9 8Z", "#6cd0ff", opacity=0.7),
        line(ticks, INK, 1.8), line("M0-11V0L8 4.6", INK, 2.8), fill(circle(2.6), "red"),
    ]), y=3.5)


def moves():
    """Two arrows that pass each other."""
    return (place(solid(ARROW, "gold", edge=2.6), 6, -12, 0.74, 90)
            + place(solid(ARROW, "green", edge=2.6), -6, 12, 0.74, -90))


def plus(x, y, scale=1):
    """A plus sign, for something that gives more."""
    cross = "M-3.5-10h7v6.5H10v7H3.5V10h-7V3.5H-10v-7h6.5Z"
    return place(solid(cross, "green"), x, y, scale)


def padlock():
    """A golden padlock."""
    return "".join([
        rod("M-11 0V-11A11 11 0 0 1 11-11V0", 6, "steel"),
        solid(box(-19, -4, 38, 29, 7), "gold"),
        fill(circle(4.4, 0, 8), "#562a12"), line("M0 9V17", "#562a12", 4),
    ])


def gift():
    """A box with a bow."""
    loop = solid("M0-14C-7-31-24-27-18-17C-16-13-7-13 0-14Z", "gold", edge=1.7)
    loop += line("M-5-16Q-10-21-14-21", "#c4640a", 1.6)
    return "".join([
        solid(box(-20, -4, 40, 29, 4), "red"), fill("M-20 0h40v4.5h-40Z", "#640a30", opacity=0.4),
        solid(box(-4.5, -2, 9, 27, 1), "gold", edge=0.8),
        solid(box(-24, -13, 48, 12, 3), "red"), solid(box(-5.5, -13, 11, 12, 1), "gold", edge=0.8),
        loop, tag("g", loop, transform="scale(-1 1)"), solid(circle(4.6, 0, -15), "gold", edge=1.6),
        twinkle(-14, 11, 4),
    ])


def leaves(x, y, scale=1, turn=0):
    """A sprig of three leaves that grows to the right from (x, y)."""
    sprig = use("leaf", scale=0.8, turn=-48) + use("leaf", scale=0.8, turn=48) + use("leaf")
    return place(sprig, x, y, scale, turn)
