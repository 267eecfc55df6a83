"""The upgrade screen's plates and icons, and the bars and marks of the side-scrolling actors."""

from emblems import ARROW, stopwatch
from widgets import (bar, box, burst, button, circle, fill, line, panel, place, polar, save, shadowed,
                     solid, sunken, use)

DROP = solid("M0-24C6-12 17-3 17 8A17 16 0 0 1-17 8C-17-3-6-12 0-24Z", "blue")
HAND = solid("M-8 4V-19A4.5 4.5 0 0 1 1-19V-5Q6-8 8-3Q13-5 15 0Q21-1 21 6Q21 17 15 24H-4L-19 7"
             "Q-18-2-8 7Z", "cream")
METEOR = (solid("M-18-1L2-22L2-14L24-24L14-2L22-2L1 18Z", "orange")
          + solid(circle(13, -8, 8), "grey") + fill(circle(3, -11, 5) + circle(2, -3, 12), "#505674"))
BOLT = solid("M6-25L-16 4H-2L-7 25L16-6H2Z", "gold")
STUN = line("M-21 2a21 11 0 1 0 42 0a21 11 0 1 0-42 0", "#fff", 3) + "".join(
    use("star", x, y, scale) for x, y, scale in ((2, -11, 0.3), (-16, 7, 0.42), (15, 8, 0.38)))

# The badges that say which side of a skill an upgrade improves.
COOLDOWN = place(stopwatch(), 18, 16, 0.52)
RANGE = place("".join(place(solid(ARROW, "green", edge=5), *polar(8, turn), 0.34, turn)
                      for turn in (90, 270)), 15, 20)
CRITICAL = place(solid(burst(8, 13, 7), "red"), 18, -16)

ICONS = {
    "hp_icon": use("heart", scale=0.9),
    "mana_icon": DROP, "mana_cd_icon": DROP + COOLDOWN,
    "tap_icon": HAND, "tap_crit_icon": HAND + CRITICAL,
    "meteor_icon": METEOR, "meteor_range_icon": METEOR + RANGE, "meteor_cd_icon": METEOR + COOLDOWN,
    "stun_icon": STUN, "stun_range_icon": STUN + RANGE, "stun_cd_icon": STUN + COOLDOWN,
    "beam_icon": BOLT, "beam_cd_icon": BOLT + COOLDOWN,
}

# Picture: its width, its height and its drawing.
PIECES = {
    "plank": (600, 240, panel(600, 240, rim=10, radius=24)),
    "median_window": (636, 260, panel(636, 260, rim=14, radius=28)),
    "coin_tab": (190, 60, panel(190, 60, rim=5, radius=25) + use("coin", 30, 29, 0.9)),
    "blue_tab": (140, 44, sunken(box(2, 2, 136, 39, 12))),
    "blue_arrow": (40, 36, place(solid(ARROW, "blue", edge=2.6), 20, 18, 0.7, 90)),
    "buy_btn_small": (150, 64, button(150, 64, "green")),
    "btn": (200, 72, button(200, 72, "blue")),
    "hp_back": (130, 16, fill(box(0, 0, 130, 16, 8), "night")),
    "hp_line": (120, 10, bar(120, 10, "red")),
    "cd_back": (16, 128, fill(box(0, 0, 16, 128, 6), "night")),
    "shot_line": (12, 124, fill(box(0, 0, 12, 124, 4), "blue")),
    "stun": (56, 40, place(STUN, 28, 20, 0.95)),
    "drop": (24, 30, place(DROP, 12, 15, 0.55)),
    "shad_1": (80, 80, fill(box(1, 1, 78, 76, 18), "#000", opacity=0.55)),
    "exp": (32, 32, use("star", 16, 16, 0.52)),
}

for name, sign in ICONS.items():
    PIECES[name] = (80, 80, panel(80, 80, rim=4, radius=16) + place(shadowed(sign), 40, 39))
for name, (width, height, drawing) in PIECES.items():
    save(name, width, height, drawing, parts=["treasure"], density=1)
