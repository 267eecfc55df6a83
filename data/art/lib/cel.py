"""Cel-shaded drawing for the characters and the scenes: lit forms, brush lines and gradients.

Every function returns SVG markup. Markup brings its own definitions, named after their content, so
pieces are joined freely; `save` gathers the definitions at the top of the file.
"""

import hashlib
import math
import pathlib
import re
import sys
from typing import NamedTuple

INK = "#33204a"
WHITE = "#ffffff"


class Paint(NamedTuple):
    """A gradient, usable wherever a colour is."""

    id: str
    markup: str


class Material(NamedTuple):
    """A surface's colours: at its lit and far sides, in shadow, and of its outline."""

    light: str
    base: str
    shade: str
    line: str = INK


GOLD = Material("#fff3a0", "#ffb81c", "#d9660a", "#6e3410")
WOOD = Material("#eab068", "#b96e32", "#6e3420", "#4d2418")
RED = Material("#ff7a70", "#ec3048", "#94103f", "#5c1238")
TEAL = Material("#3cc9c8", "#178ca4", "#0f4670", "#14304f")
LINEN = Material(WHITE, "#fff0d4", "#c09aa8", "#5a3850")
LEAF = Material("#b4ee5c", "#4dba42", "#177a4c", "#17543c")


def _name(content):
    return "c" + hashlib.sha1(content.encode()).hexdigest()[:10]


def tag(name, content="", **attributes):
    """An element. Underscores in attribute names become hyphens; a None is left out."""
    definitions = text = ""
    for key, value in attributes.items():
        if isinstance(value, Paint):
            definitions += f"<defs>{value.markup}</defs>"
            value = f"url(#{value.id})"
        elif isinstance(value, float):
            value = round(value, 3)
        if value is not None:
            text += f' {key.replace("_", "-")}="{value}"'
    return f"{definitions}<{name}{text}>{content}</{name}>"


def _gradient(kind, stops, **geometry):
    markup = ""
    for index, stop in enumerate(stops):
        offset, colour = stop if isinstance(stop, tuple) else (index / (len(stops) - 1), stop)
        markup += tag("stop", offset=offset, stop_color=colour)
    name = _name(f"{kind}{markup}{geometry}")
    return Paint(name, tag(kind, markup, id=name, **geometry))


def linear(*stops, to=(0, 1)):
    """A gradient from the top left of a shape's box. A stop is a colour or (offset, colour)."""
    return _gradient("linearGradient", stops, x2=to[0], y2=to[1])


def radial(*stops, at=(0.5, 0.5), radius=0.5):
    """A gradient outwards from a point of a shape's box."""
    return _gradient("radialGradient", stops, cx=at[0], cy=at[1], r=radius)


def mix(first, second, amount):
    """The "#rrggbb" colour `amount` of the way from `first` to `second`."""
    pairs = zip(bytes.fromhex(first[1:]), bytes.fromhex(second[1:]))
    return "#" + bytes(round(a + (b - a) * amount) for a, b in pairs).hex()


def place(x, y, *content, scale=1, turn=0, flip=False, squash=1):
    """Content moved to (x, y) after mirroring, scaling (`squash` more in height) and turning."""
    size = f"{-scale if flip else scale:.3f} {scale * squash:.3f}"
    transform = f"translate({x:.2f} {y:.2f}) rotate({turn:.1f}) scale({size})"
    return tag("g", "".join(content), transform=transform)


def mirrored(*content):
    """Content together with its mirror image about x = 0."""
    return "".join(content) + place(0, 0, *content, flip=True)


def fill(d, paint, opacity=None):
    return tag("path", d=d, fill=paint, fill_opacity=opacity, fill_rule="evenodd")


def line(d, paint, width, opacity=None, dashes=None):
    return tag("path", d=d, fill="none", stroke=paint, stroke_width=width,
               stroke_opacity=opacity, stroke_dasharray=dashes)


def glow(x, y, rx, ry, colour, opacity=1):
    """A patch of colour that fades to nothing: a light, a blush or a soft shadow."""
    stops = [(offset, f"{colour}{round(255 * opacity * strength):02x}")
             for offset, strength in ((0, 1), (0.35, 0.75), (0.7, 0.22), (1, 0))]
    return fill(oval(x, y, rx, ry), radial(*stops))


def clipped(d, *content):
    name = _name(d)
    clip = tag("clipPath", tag("path", d=d, clip_rule="evenodd"), id=name)
    return f"<defs>{clip}</defs>" + tag("g", "".join(content), clip_path=f"url(#{name})")


def oval(x, y, rx, ry=None):
    """Path data of an ellipse."""
    arc = f"A{rx:.2f} {ry or rx:.2f} 0 0 1"
    return f"M{x - rx:.2f} {y:.2f}{arc} {x + rx:.2f} {y:.2f}{arc} {x - rx:.2f} {y:.2f}Z"


def box(x, y, width, height):
    """Path data of a rectangle."""
    return f"M{x} {y}h{width}v{height}h{-width}Z"


def polygon(points):
    """Path data through the points, closed."""
    return "M" + "L".join(f"{x:.2f} {y:.2f}" for x, y in points) + "Z"


def along(curve, t):
    """The point and the heading in degrees at `t` of `curve`, one "M…Q…" or "M…C…" segment."""
    numbers = [float(number) for number in re.findall(r"-?\d*\.?\d+", curve)]
    points = [complex(x, y) for x, y in zip(numbers[::2], numbers[1::2])]
    while len(points) > 2:
        points = [a + (b - a) * t for a, b in zip(points, points[1:])]
    way = points[1] - points[0]
    point = points[0] + way * t
    return point.real, point.imag, math.degrees(math.atan2(way.imag, way.real))


def ribbon(curve, width_at, steps=20):
    """Path data of a band along `curve` with round ends, `width_at(t)` wide."""

    def edge(t, angle):
        x, y, heading = along(curve, t)
        angle, reach = math.radians(heading + angle), width_at(t) / 2
        return x + reach * math.cos(angle), y + reach * math.sin(angle)

    places = [step / steps for step in range(steps + 1)]
    cap = range(15, 180, 15)
    return polygon([edge(t, -90) for t in places] + [edge(1, angle - 90) for angle in cap]
                   + [edge(t, 90) for t in places[::-1]] + [edge(0, angle + 90) for angle in cap])


def limb(curve, start, end):
    """Path data of a band that tapers from the width `start` to `end`."""
    return ribbon(curve, lambda t: start + (end - start) * t)


def _strokes(curves, paint, width_at, opacity):
    return "".join(tag("path", d=ribbon(curve, width_at, 14), fill=paint, fill_opacity=opacity)
                   for curve in curves.split("M")[1:])


def brush(curves, paint, width, opacity=None):
    """Brush lines that swell in the middle, one for each single-segment subpath."""
    return _strokes(curves, paint, lambda t: width * (0.2 + 3.2 * t * (1 - t)), opacity)


def flick(curves, paint, width, opacity=None):
    """Brush lines that start full and end in a point."""
    return _strokes(curves, paint, lambda t: width * (1.04 - t * t), opacity)


def crescent(d, dx, dy, colour, opacity):
    """Paint outside the shape moved by (dx, dy); clipped to the shape, it lines one side."""
    return place(dx, dy, fill(box(-3000, -3000, 6000, 6000) + d, colour, opacity))


def form(d, material, *markings, depth=8, outline=3):
    """A solid lit from the top left, with a shadow `depth` deep, rim light and an outline.

    The markings lie on its surface, under the shadow.
    """
    surface = fill(d, linear(material.light, material.base, to=(0.45, 0.9)))
    shadow = [crescent(d, -0.75 * depth * reach, -0.8 * depth * reach, material.shade, 0.17)
              for reach in (1.3, 1, 0.8)]
    rim = crescent(d, -0.26 * depth, -0.05 * depth, mix(material.light, "#d8f6ff", 0.6), 0.6)
    shine = crescent(d, 0.2 * depth, 0.3 * depth, WHITE, 0.4)
    edge = line(d, material.line, outline * 1.7) if outline else ""
    weight = place(outline * 0.2, outline * 0.35, edge)
    return edge + weight + surface + clipped(d, *markings, *shadow, rim, shine)


def sparkle(x, y, size, colour=WHITE):
    star = fill("M0-10Q1.4-1.4 10 0Q1.4 1.4 0 10Q-1.4 1.4-10 0Q-1.4-1.4 0-10Z", colour)
    return place(x, y, glow(0, 0, 9, 9, colour, 0.6), star, scale=size / 10)


def save(name, width, height, *content, density=None, parts=()):
    """Writes the picture `name` into the folder given on the command line."""
    body = "".join(content)
    pattern = re.compile("<defs>(.*?)</defs>")
    definitions = "\n".join(dict.fromkeys(pattern.findall(body)))
    includes = "".join(tag("xi:include", href=f"parts/{part}.svg") for part in parts)
    root = tag("svg", f"{includes}<defs>{definitions}</defs>\n{pattern.sub('', body)}",
               xmlns="http://www.w3.org/2000/svg", width=width, height=height,
               viewBox=f"0 0 {width} {height}", data_density=density,
               stroke_linejoin="round", stroke_linecap="round",
               **{"xmlns:xi": "http://www.w3.org/2001/XInclude"})
    (pathlib.Path(sys.argv[1]) / f"{name}.svg").write_text(root + "\n")
