"""The strokes that map pictures are made of. Each function returns SVG markup.

A gradient's id spells its kind and colour, so drawings just name one and `document` defines those that were used.
"""

import re

INK = "#33204a"
WHITE = "#ffffff"
SUNLIGHT = "#fffbd0"
WOOD = "#c98544"
DARK_WOOD = "#8a5230"
STONE = "#b9b8c9"
CREAM = "#fff1d0"
GOLD = "#ffc21f"
RED = "#ee4b4b"
LAMPLIGHT = "#ffd95e"


def mix(a, b, share):
    """The colour that lies `share` of the way from `a` to `b`."""
    channels = ((int(a[i : i + 2], 16), int(b[i : i + 2], 16)) for i in (1, 3, 5))
    return "#" + "".join(f"{round(p + (q - p) * share):02x}" for p, q in channels)


def light(colour, share=0.3):
    return mix(colour, SUNLIGHT, share)


def dark(colour, share=0.25):
    """A shade of `colour` that grows richer as it darkens, so that golds turn amber and not grey."""
    rich = (255 * (int(colour[i : i + 2], 16) / 255) ** (1 + 1.5 * share) for i in (1, 3, 5))
    return mix("#" + "".join(f"{round(channel):02x}" for channel in rich), INK, share * 0.88)


def _lit(colour, kind, outline):
    edge = f' stroke="{dark(colour, 0.66)}" stroke-width="{outline}"' if outline else ""
    return f'fill="url(#{kind}-{colour[1:]})"{edge}'


def shape(path, colour, outline=2):
    """A lit and outlined shape."""
    return f'<path d="{path}" {_lit(colour, "face", outline)}/>'


def box(x, y, width, height, colour, corner=2, outline=2):
    """A lit and outlined rectangle."""
    return f'<rect x="{x}" y="{y}" width="{width}" height="{height}" rx="{corner}" {_lit(colour, "face", outline)}/>'


def _ellipse(x, y, rx, ry, paint):
    return f'<ellipse cx="{x:.1f}" cy="{y:.1f}" rx="{rx:.1f}" ry="{ry or rx:.1f}" {paint}/>'


def ball(x, y, rx, colour, ry=None, outline=2):
    """A lit and outlined round body."""
    return _ellipse(x, y, rx, ry, _lit(colour, "ball", outline))


def dot(x, y, rx, colour, ry=None, opacity=1):
    """A plain ellipse."""
    return _ellipse(x, y, rx, ry, f'fill="{colour}" fill-opacity="{opacity}"')


def glow(x, y, rx, colour, ry=None, opacity=0.7):
    """An ellipse that fades out towards its edge."""
    return _ellipse(x, y, rx, ry, f'fill="url(#glow-{colour[1:]})" fill-opacity="{opacity}"')


def shadow(radius, x=0, y=0):
    """The soft shadow at the foot of something `radius` wide on either side."""
    return _ellipse(x + radius * 0.25, y, radius * 1.35, min(radius * 0.5, 14 + radius * 0.12), 'fill="url(#shadow)"')


def flat(path, colour, opacity=1):
    """A plain shape."""
    return f'<path d="{path}" fill="{colour}" fill-opacity="{opacity}"/>'


def line(path, colour, width=2, opacity=1, dashes=None, cap="round"):
    """A plain stroke."""
    pattern = f' stroke-dasharray="{dashes}"' if dashes else ""
    return (
        f'<path d="{path}" fill="none" stroke="{colour}" stroke-width="{width}" stroke-opacity="{opacity}"'
        f' stroke-linecap="{cap}"{pattern}/>'
    )


def rod(path, colour, width=4):
    """An outlined stroke with a highlight: a pole, a rail, a limb."""
    gleam = group(line(path, light(colour, 0.4), width * 0.3), x=-width * 0.18, y=-width * 0.18)
    return line(path, dark(colour, 0.66), width + 3.2) + line(path, colour, width) + gleam


def twinkle(x, y, size, colour=WHITE):
    """A four-pointed glint."""
    return group(flat("M0-6Q1-1 6 0Q1 1 0 6Q-1 1-6 0Q-1-1 0-6", colour), x=x, y=y, scale=size / 6)


def group(*parts, x=0, y=0, scale=1, turn=0, skew=0, mirror=False, squash=1):
    """`parts` moved together. `skew` slopes a wall down to the right; `squash` flattens what lies on the ground."""
    size = f"{-scale if mirror else scale:.2f} {scale * squash:.2f}"
    steps = f"translate({x:.1f} {y:.1f}) scale({size}) rotate({turn:.1f}) skewY({skew})"
    return f'<g transform="{steps}">{"".join(parts)}</g>'


def clipped(name, path, *parts):
    """`parts` cut to the inside of `path`; `name` is the id of that outline."""
    return f'<clipPath id="{name}"><path d="{path}"/></clipPath><g clip-path="url(#{name})">{"".join(parts)}</g>'


def _fade(name, colour, strength=1):
    steps = ((0, 1), (0.45, 0.7), (0.75, 0.22), (1, 0))
    stops = (f'<stop offset="{at}" stop-color="{colour}" stop-opacity="{alpha * strength}"/>' for at, alpha in steps)
    return f'<radialGradient id="{name}">{"".join(stops)}</radialGradient>'


def _gradient(kind, digits):
    colour = "#" + digits
    if kind == "glow":
        return _fade(f"glow-{digits}", colour)
    tones = ((0, light(colour, 0.42)), (0.5, colour), (1, dark(colour, 0.24)))
    stops = "".join(f'<stop offset="{at}" stop-color="{tone}"/>' for at, tone in tones)
    if kind == "ball":
        return f'<radialGradient id="ball-{digits}" cx=".34" cy=".26" r=".8">{stops}</radialGradient>'
    return f'<linearGradient id="face-{digits}" x2=".85" y2=".9">{stops}</linearGradient>'


def document(width, height, *parts, density=2, shadows=INK):
    """A whole SVG file; `shadows` is the colour of every `shadow` in it."""
    body = "\n".join(parts)
    used = sorted(set(re.findall(r"url\(#(face|ball|glow)-(\w{6})\)", body)))
    gradients = "\n".join(_gradient(*each) for each in used) + _fade("shadow", shadows, 0.5)
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" viewBox="0 0 {width} {height}"'
        f' data-density="{density}" stroke-linejoin="round">\n<defs>{gradients}</defs>\n{body}\n</svg>\n'
    )
