"""Buttons and round switches."""

from emblems import ARROW, CROSS, friends, gift, plus
from widgets import (INK, OUTLINES, box, button, circle, fill, line, medal, place, polar, polygon, rod,
                     save, save_centred, shadowed, solid, use)

# The letters of the language switches as strokes, 14 wide and 22 high.
LETTERS = {
    "E": "M6-11H-6V11H6M-6 0H4",
    "N": "M-7 11V-11L7 11V-11",
    "R": "M-6 11V-11H0A6.2 6.2 0 0 1 0 1.4H-6M0 1.4L7 11",
    "U": "M-7-11V4A7 7 0 0 0 7 4V-11",
}


def speaker(outline):
    return (solid("M-22-8H-13L1-20V20L-13 8H-22Z", "cream", outline)
            + rod("M9-7Q14 0 9 7M16-15Q27 0 16 15", 4, outline=outline))


def notes(outline):
    return solid("M-10-16L18-22V11A8.5 7.5 0 1 1 13 4.2V-11L-5-7V16A8.5 7.5 0 1 1-10 9.2Z",
                 "cream", outline)


def door(outline):
    return "".join([
        solid(box(-20, -21, 28, 42, 4), "cream", outline), fill(box(-15, -16, 18, 33, 2), outline),
        solid("M-19-20L-5-14V25L-19 20Z", "wood", edge=1.6), fill(circle(1.6, -9, 4), "#562a12"),
        place(solid(ARROW, "gold", outline, 3.4), 13, 0, 0.56, 90),
    ])


def cog(outline):
    tooth = ((16.5, -16), (22.5, -10), (22.5, 10), (16.5, 16))
    teeth = polygon(polar(radius, 45 * i + angle) for i in range(8) for radius, angle in tooth)
    return solid(teeth + circle(7), "cream", outline)


def cross(outline):
    return rod(CROSS, 9, outline=outline)


def question(outline):
    return (rod("M-9-10C-9-22 10-22 10-10C10-3 0-3 0 5", 8, outline=outline)
            + solid(circle(4.8, 0, 18), "cream", outline))


def lettering(word):
    """The sign that spells a word of two letters."""
    return lambda outline: "".join(place(rod(LETTERS[letter], 6, outline=outline), x)
                                   for letter, x in zip(word, (-12, 12)))


def struck_out(sign):
    """The sign with a red bar across it."""
    return lambda outline: sign(outline) + rod("M-20 20L20-20", 5, "red")


def chart():
    """A folded map with a trail to a cross."""
    return "".join([
        solid("M-22-15L-8-20L8-15L22-20V15L8 20L-8 15L-22 20Z", "cream", "#562a12"),
        fill("M-8-20L8-15V20L-8 15Z", "#d89c50", opacity=0.35),
        line("M-16 11Q-9-6-2 4T8-1", "#2a8c28", 2.6, stroke_dasharray="2.5 4.5"),
        line("M10-12L18-4M18-12L10-4", "#e8243c", 3.2),
    ])


def prize_wheel():
    """The wheel of the daily spin."""
    layers = [place(shadowed(solid(circle(41), "gold")), y=1)]
    wedge = "M0 0L0-33A33 33 0 0 1 23.3-23.3Z"
    for i, paint in enumerate(("red", "cream", "blue", "cream", "green", "cream", "purple", "cream")):
        layers.append(place(fill(wedge, paint, stroke="#7c3608", stroke_width=1.4)
                            + fill(circle(2.3, 0, -37), "#fff", stroke="#c4640a", stroke_width=0.9),
                            y=1, turn=45 * i + 22.5))
    return "".join([*layers, fill("M-30-5A31 31 0 0 1 30-5Q0 3-30-5Z", "gloss", opacity=0.6),
                    shadowed(use("star", 0, 1, 0.5), solid("M-8-45H8L0-27Z", "red"))])


# Picture: its size, its paint, its sign and the sign's scale.
SWITCHES = {
    "sound_on": (108, "green", speaker, 1.15),
    "sound_off": (108, "grey", struck_out(speaker), 1.15),
    "music_on": (108, "green", notes, 1.1),
    "music_off": (108, "grey", struck_out(notes), 1.1),
    "btn_ru": (108, "blue", lettering("RU"), 1.2),
    "btn_eng": (108, "blue", lettering("EN"), 1.2),
    "exit_btn": (108, "red", door, 1.1),
    "settings_new": (84, "blue", cog, 1),
    "quit_btn": (84, "red", cross, 1.1),
    "new_exit_btn": (64, "red", cross, 0.8),
    "question_btn": (64, "blue", question, 0.68),
    "invite_friends_btn": (110, "blue", lambda outline: friends(outline) + plus(20, 17, 0.9), 1.15),
}

for name, (size, paint, draw, scale) in SWITCHES.items():
    save_centred(name, size, medal(size, paint), place(shadowed(draw(OUTLINES[paint])), 0, -1, scale))
save_centred("empty_btn", 96, medal(96, "purple"))
save_centred("spin_icon", 96, prize_wheel(), parts=["treasure"])
save_centred("gift", 72, place(shadowed(gift()), 0, 1, 1.18))
save_centred("fb_quad", 64, shadowed(solid(box(-28, -29, 56, 56, 14), "blue")),
             fill(box(-24, -25, 48, 22, 10), "gloss"),
             place(shadowed(friends(OUTLINES["blue"])), 0, -2, 0.85))
save_centred("arrow_icon", 110, place(
    shadowed(line(ARROW, OUTLINES["gold"], 7), line(ARROW, "url(#gold)", 4.6))
    + solid(ARROW, "green", edge=0.7) + line("M-13-5L-1-18", "#fff", 1.8, opacity=0.8), scale=1.85))
save("small_arrow", 64, 52, place(shadowed(solid(ARROW, "gold", INK, 2.2)), 34.5, 25, 1.04, 90))

save("new_green_btn", 220, 80, button(220, 80, "green"))
save("low_green_btn", 220, 60, button(220, 60, "green"))
save("new_red_btn", 220, 80, button(220, 80, "red"))
save("btn_spec", 220, 80, button(220, 80, "orange"), place(shadowed(chart()), 186, 36, 0.82, 8))
save("btn_spec_2", 220, 80, button(220, 80, "green"), use("heart", 33, 36, 0.74, -8),
     parts=["treasure"])
save("new_blue_btn", 280, 80, button(280, 80, "blue"),
     place(shadowed(friends(OUTLINES["blue"])), 36, 36, 0.78))
