"""What the pictures of the interface are put together from: glossy solids, buttons and panels.

Functions return SVG markup. Paints are named after the gradients of parts/materials.svg.
"""

import math
import pathlib
import sys

INK = "#33204a"

# The dark shade of each paint, for its outline.
OUTLINES = {
    "gold": "#7c3608", "wood": "#562a12", "green": "#17561f", "red": "#640a30", "blue": "#12307c",
    "purple": "#340f66", "orange": "#7c3608", "grey": "#30324e", "cream": INK, "steel": INK,
    "teal": "#0a2640",
}

# The side that shows under a button's face.
SIDES = {
    "green": "#26841e", "red": "#a01238", "blue": "#1552b4", "purple": "#561ca0",
    "orange": "#c0520a", "grey": "#505674",
}


def save(name, width, height, *layers, parts=(), density=None):
    """Writes the picture `name`, bottom layer first, into the folder given on the command line."""
    includes = [f'<xi:include href="parts/{part}.svg"/>' for part in ("materials", *parts)]
    texels = f' data-density="{density}"' if density else ""
    root = ('<svg xmlns="http://www.w3.org/2000/svg" xmlns:xi="http://www.w3.org/2001/XInclude" '
            f'width="{width}" height="{height}" viewBox="0 0 {width} {height}"{texels} '
            'stroke-linejoin="round" stroke-linecap="round">')
    text = "\n".join([root, *includes, *layers, "</svg>\n"])
    pathlib.Path(sys.argv[1], f"{name}.svg").write_text(text, encoding="utf-8")


def save_centred(name, size, *layers, **options):
    """Writes a square picture whose layers are drawn around the origin."""
    save(name, size, size, place("".join(layers), size / 2, size / 2), **options)


def tag(name, *children, **attributes):
    """An element; underscores in attribute names become hyphens."""
    text = "".join(f' {key.replace("_", "-")}="{value}"' for key, value in attributes.items())
    return f'<{name}{text}>{"".join(children)}</{name}>'


def place(markup, x=0, y=0, scale=1, turn=0, **attributes):
    """Scales `markup`, turns it clockwise by `turn` degrees and moves it to (x, y)."""
    transform = f"translate({x:.2f} {y:.2f}) rotate({turn:.1f}) scale({scale:.3f})"
    return tag("g", markup, transform=transform, **attributes)


def use(drawing, x=0, y=0, scale=1, turn=0, **attributes):
    """Places a drawing from one of the parts."""
    return place(f'<use href="#{drawing}"/>', x, y, scale, turn, **attributes)


def polar(radius, degrees):
    """The point `radius` from the origin, `degrees` clockwise from straight up."""
    return radius * math.sin(math.radians(degrees)), -radius * math.cos(math.radians(degrees))


def polygon(points):
    """Path data through `points`."""
    return "M" + "L".join(f"{x:.2f} {y:.2f}" for x, y in points) + "Z"


def burst(rays, outer, inner):
    """Path data of a star around the origin with one ray pointing up."""
    return polygon(polar(inner if i % 2 else outer, 180 * i / rays) for i in range(2 * rays))


def circle(radius, x=0, y=0):
    """Path data of a circle."""
    arc = f"a{radius} {radius} 0 1 0"
    return f"M{x - radius} {y}{arc} {2 * radius} 0{arc} {-2 * radius} 0Z"


def box(x, y, width, height, radius):
    """Path data of a rounded rectangle."""
    across, down, arc = width - 2 * radius, height - 2 * radius, f"a{radius} {radius} 0 0 1"
    return (f"M{x + radius} {y}h{across}{arc} {radius} {radius}v{down}{arc} {-radius} {radius}"
            f"h{-across}{arc} {-radius} {-radius}v{-down}{arc} {radius} {-radius}Z")


def fill(path, colour, **attributes):
    """A flat shape; `colour` is a #colour or the name of a paint."""
    paint = colour if colour.startswith("#") else f"url(#{colour})"
    return tag("path", d=path, fill=paint, **attributes)


def line(path, colour, width, **attributes):
    """A stroke with round ends."""
    return tag("path", d=path, fill="none", stroke=colour, stroke_width=width, **attributes)


def shadowed(*layers):
    """The layers over one soft shadow."""
    return tag("g", *layers, filter="url(#drop)")


def solid(path, paint, outline=None, edge=2):
    """A raised shape with an outline `edge` wide around it. Inner subpaths are holes."""
    return (line(path, outline or OUTLINES[paint], 2 * edge)
            + fill(path, paint, fill_rule="evenodd", filter="url(#bevel)"))


def rod(path, width, paint="cream", outline=None):
    """A raised stroke with an outline. The path must have both a width and a height."""
    # A filter's region ignores strokes, so an unpainted square makes room for this one.
    room = tag("path", d="M-50-50H50V50H-50Z", fill="none")
    return (line(path, outline or OUTLINES[paint], width + 4)
            + tag("g", room, line(path, f"url(#{paint})", width), filter="url(#bevel)"))


def sunken(path, paint="night"):
    """A hollow, with light on its lower lip."""
    return (place(line(path, "#fff", 1.6, opacity=0.3), y=1)
            + fill(path, paint, filter="url(#inset)"))


def twinkle(x, y, size, colour="#fff"):
    """A four-pointed sparkle with rays `size` long."""
    return use("twinkle", x, y, size / 10, fill=colour)


def button(width, height, paint):
    """A thick glossy button that fills its picture."""
    w, h = width - 8, height - 15
    radius = round(h * 0.42)
    body = box(4, 3, w, h + 6, radius)
    return "".join([
        shadowed(fill(body, SIDES[paint], stroke=OUTLINES[paint], stroke_width=5,
                      paint_order="stroke")),
        fill(box(4, 3, w, h, radius), paint),
        line(box(5.2, 4.2, w - 2.4, h - 2.4, radius - 1), "#fff", 1.6, opacity=0.4),
        fill(box(14, 7, w - 20, h * 0.42, h * 0.21), "gloss"),
        line(f"M{radius + 8} {h - 3}H{width - radius - 8}", "#fff", 3, opacity=0.2),
        line(f"M14 {h * 0.32}Q17 11 29 10M36 10h3", "#fff", 3.4, opacity=0.9),
    ])


def medal(size, paint):
    """A glossy round button in a gold rim, around the origin, for a picture of `size`."""
    outer = size / 2 - 4.5
    inner = outer * 0.83
    shine = (f"M{-inner * 0.86} {-inner * 0.22}A{inner * 0.89} {inner * 0.89} 0 0 1 "
             f"{inner * 0.86} {-inner * 0.22}Q0 {inner * 0.1} {-inner * 0.86} {-inner * 0.22}Z")
    return "".join([
        place(shadowed(solid(circle(outer), "gold")), y=-0.6),
        place(fill(circle(inner), paint, stroke=OUTLINES[paint], stroke_width=1.6)
              + line(circle(inner - 1.8), "#fff", 1.2, opacity=0.3)
              + fill(shine, "gloss", opacity=0.75), y=-0.6),
    ])


def panel(width, height, rim=8, radius=18, paint="teal"):
    """A dark plate in a wooden rim that fills its picture."""
    w, h = width - 6, height - 7
    hollow = box(3 + rim, 2.5 + rim, w - 2 * rim, h - 2 * rim, radius - rim + 1)
    top, bottom = 3 + rim * 0.55, h + 2 - rim * 0.5
    grain = (f"M{w * 0.16} {top}h{w * 0.24}m{w * 0.05} 1h{w * 0.08}m{w * 0.12} -1h{w * 0.2}"
             f"M{w * 0.2} {bottom}h{w * 0.1}m{w * 0.1} 0h{w * 0.36}")
    return "".join([
        shadowed(solid(box(3, 2.5, w, h, radius), "wood")),
        line(grain, "#9a5420", 0.9, opacity=0.55),
        line(hollow, OUTLINES["wood"], 3),
        fill(hollow, paint, filter="url(#inset)"),
    ])


def bar(width, height, paint):
    """The glossy filling of a meter."""
    return (fill(box(0, 0, width, height, height / 2), paint)
            + fill(box(height * 0.3, height * 0.12, width - height * 0.6, height * 0.36,
                       height * 0.18), "gloss"))
