"""The nine pieces of a window, and the plates and rows that lie on one.

The corners and edges are cut out of one drawing of a whole frame, so they meet without seams. The
frame is opaque, because its pieces overlap, and the same all along an edge where two of them meet.
"""

from emblems import leaves
from widgets import bar, box, circle, fill, line, panel, place, polar, polygon, save, solid, sunken, tag

CORNER_WIDTH, CORNER_HEIGHT = 76, 71
EDGE, THICKNESS = 64, 30
WIDTH, HEIGHT = 2 * CORNER_WIDTH + EDGE, 2 * CORNER_HEIGHT + EDGE
RADIUS = 42

# The moulding from the outside in: how far in a band starts, how far it is moved away from the
# light, and its colour.
BANDS = (
    (0, 0, "#4a2210"), (3, 0, "#a85c24"), (4.4, -1.4, "#ffdc9c"), (6, -0.6, "#f0b060"),
    (9, -0.6, "#eaa656"), (12, -0.4, "#e29a4c"), (15, 0, "#d88e42"), (18, 0, "#cc8038"),
    (20.5, 0, "#7c3c14"), (22, 0, "#e8961a"), (23, -0.9, "#ffe878"), (24.4, -0.4, "#ffc42c"),
    (26.5, 0, "#4a2210"), (28.2, 0, "#0c3450"),
)


def contour(inset, shift=0):
    """Path data of the frame's outline, `inset` units inside it."""
    return box(inset + shift, inset + shift, WIDTH - 2 * inset, HEIGHT - 2 * inset, RADIUS - inset)


def moulding():
    """The frame's bands, with the window's opening left clear."""
    opening = fill(contour(-2) + contour(THICKNESS), "#000", clip_rule="evenodd")
    bands = (fill(contour(inset, shift), colour) for inset, shift, colour in BANDS)
    return tag("clipPath", opening, id="rim") + tag("g", *bands, clip_path="url(#rim)")


def grain():
    """Streaks in the wood; each tapers to nothing before the end of its edge."""
    runs = ((3, 10, 24), (16, 16, 26), (36, 11.5, 25), (47, 17, 14))
    streaks = "".join(f"M{start} {depth}q{length / 2} -1.6 {length} 0q{-length / 2} 1.2 {-length} 0"
                      for start, depth, length in runs)
    edges = ((CORNER_WIDTH, 0, 0), (WIDTH, CORNER_HEIGHT, 90),
             (WIDTH - CORNER_WIDTH, HEIGHT, 180), (0, HEIGHT - CORNER_HEIGHT, 270))
    return "".join(place(fill(streaks, "#a85c24", opacity=0.6), x, y, turn=turn)
                   for x, y, turn in edges)


def bracket(flip_x, flip_y):
    """The golden bracket of the top left corner, or its mirror image, still lit from the top left."""
    shape = ("M2.5 42A39.5 39.5 0 0 1 42 2.5H58Q60 11 68 15Q60 19 58 27.5H42A14.5 14.5 0 0 0 27.5 42"
             "V54Q19 56 15 64Q11 56 2.5 54Z")
    mirror = f"scale({flip_x} {flip_y})"
    jewel = (fill(circle(11.5), "#c4700c") + solid(circle(8.6), "blue", edge=1.4)
             + fill(circle(2.4, -3, -3.4), "#fff"))
    rivet = solid(circle(2.6), "gold", "#a85410", 1)
    return place("".join([
        tag("g", leaves(30, 30, 1.4, 45), line(shape, "#5a2a0c", 4.6), transform=mirror),
        tag("g", fill(shape, "gold", transform=mirror), filter="url(#bevel)"),
        *(place(stud, flip_x * x, flip_y * y)
          for stud, x, y in ((jewel, 23, 23), (rivet, 51, 15), (rivet, 15, 48))),
    ]), WIDTH if flip_x < 0 else 0, HEIGHT if flip_y < 0 else 0)


def save_frame():
    """Cuts the frame into its corners and edges."""
    right, bottom = WIDTH - CORNER_WIDTH, HEIGHT - CORNER_HEIGHT
    frame = moulding() + grain()
    for number, (x, y) in enumerate(((0, 0), (right, 0), (right, bottom), (0, bottom)), 1):
        corner = frame + bracket(-1 if x else 1, -1 if y else 1)
        save(f"corn_{number}", CORNER_WIDTH, CORNER_HEIGHT, place(corner, -x, -y))
    for name, y in (("wall_top", 0), ("wall_bottom", HEIGHT - THICKNESS)):
        save(name, EDGE, THICKNESS, place(frame, -CORNER_WIDTH, -y))
    for name, x in (("wall_left", 0), ("wall_right", WIDTH - THICKNESS)):
        save(name, THICKNESS, EDGE, place(frame, -x, -CORNER_HEIGHT))


def save_ground():
    """Sunlight over a deep sea. It is stretched to any shape, so it has nothing round or upright."""
    width, height, sun = 240, 200, (120, 76)
    paints = (
        '<radialGradient id="water" cy=".38" r=".76"><stop stop-color="#30a8c0"/>'
        '<stop offset=".5" stop-color="#1a7498"/><stop offset="1" stop-color="#0f3c64"/></radialGradient>'
        '<radialGradient id="beam" gradientUnits="userSpaceOnUse" cx="0" cy="0" r="150">'
        '<stop offset=".08" stop-color="#b8fff8" stop-opacity="0"/>'
        '<stop offset=".4" stop-color="#b8fff8" stop-opacity=".11"/>'
        '<stop offset="1" stop-color="#b8fff8" stop-opacity=".01"/></radialGradient>')
    beams = "".join(polygon([(0, 0), polar(200, heading - 5), polar(200, heading + 5)])
                    for heading in range(0, 360, 20))
    swells = ""
    for y, start, colour in ((152, -20, "#1a6c9c"), (166, -50, "#135688"), (180, -32, "#0e4070")):
        crest = f"M{start} {y}" + "c14 0 18-6 30-6s16 6 30 6" * 5
        swells += fill(f"{crest}V{height}H{start}Z", colour, opacity=0.8) + line(crest, "#8ce4f4", 0.8, opacity=0.25)
    save("wall_body", width, height, paints, fill(box(0, 0, width, height, 0), "water"),
         place(fill(beams, "beam"), *sun), swells, density=1.5)


def card(width, height):
    """A light blue row. It uses no filter, as a filter would light the cut ends of a slice."""
    w, h = width - 4, height - 9
    return "".join([
        '<linearGradient id="card" x2="0" y2="1"><stop stop-color="#44b8e4"/>'
        '<stop offset="1" stop-color="#2680c4"/></linearGradient>',
        fill(box(2, 2, w, h + 5, 14), "#185694", stroke="#0c2c54", stroke_width=4,
             paint_order="stroke"),
        fill(box(2, 2, w, h, 14), "card"),
        line(box(3, 3, w - 2, h - 2, 13), "#c8f4ff", 1.6, opacity=0.55),
        fill(box(7, 6.5, w - 10, h * 0.42, 10), "gloss", opacity=0.35),
    ])


def save_rows():
    """The bank's row in three slices, a friend's row and the sill under them, the counter plate and the gate's bar."""
    for number, x in enumerate((0, 44, 88), 1):
        save(f"window{number}", 22, 96, place(card(110, 96), -x))
    save("invite_tab", 280, 84, card(280, 84), sunken(box(10, 9, 64, 64, 7), "teal"))
    save("invite_sill", 704, 74, panel(704, 74, rim=4, radius=26), density=1.5)
    save("hp_back_2", 170, 56, panel(170, 56, rim=4.5, radius=24))
    save("line_fon", 420, 18, solid(box(1.5, 1.5, 417, 15, 7.5), "gold", edge=1.5),
         fill(box(3.5, 3.5, 413, 11, 5.5), "night", filter="url(#inset)"))
    save("line_green", 420, 18, place(bar(412, 10, "green"), 4, 4))


save_frame()
save_ground()
save_rows()
