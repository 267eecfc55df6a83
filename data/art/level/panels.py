"""The panels beside the board and the pieces of the star meter.

pan_1 lies on pan_3, corner on corner. From that corner, prog_line goes to (28, 82) and the middles
of the stars to the places in STARS.
"""

from emblems import leaves
from widgets import (bar, box, circle, fill, panel, save, save_centred, shadowed, solid,
                     sunken, use)

WIDTH = 196

# The meter's stars: the middle of each in the star block, its scale and its tilt.
STARS = ((40, 41, 0.78, -12), (98, 41, 0.86, 0), (156, 41, 0.78, 12))


def studded_panel(height):
    """A panel with a golden stud in each corner."""
    studs = [solid(circle(3.6, x, y), "gold", edge=1.2)
             for x in (12.5, WIDTH - 12.5) for y in (12, height - 14)]
    return panel(WIDTH, height, rim=9, radius=20) + "".join(studs)


def empty_star(x, y, scale, turn):
    """The hollow that a star drops into."""
    return (use("star_shape", x, y + 1.4, scale, turn, fill="#6cc8dc", opacity=0.5)
            + use("star_shape", x, y, scale, turn, fill="url(#night)", filter="url(#inset)"))


save("pan_4", WIDTH, 130, studded_panel(130), sunken(box(44, 68, 108, 42, 21)))
save("pan_3", WIDTH, 170, studded_panel(170))
save("pan_task", WIDTH, 68, panel(WIDTH, 68, rim=4, radius=18))
save("pan_aim", 384, 88, sunken(box(2, 2, 380, 82, 24)))
save("pan_check", 232, 76, sunken(box(2, 2, 228, 72, 22)))
save("pan_1", WIDTH, 110, *(empty_star(*star) for star in STARS), sunken(box(25, 79, 146, 22, 11)),
     parts=["treasure"])
save("pan_2", 40, 40, shadowed(leaves(29, 29, 1.25, -135)))
save("prog_line", 140, 16, bar(140, 16, "green"))
save("score_meter", 4, 22, fill(box(0.4, 0.4, 3.2, 21.2, 1.6), "gold", stroke="#7c3608",
                                stroke_width=0.8))
for number, (_, _, star_scale, tilt) in enumerate(STARS, 1):
    save_centred(f"new_star_{number}", 52, use("star", scale=star_scale, turn=tilt),
                 parts=["treasure"])
save("colb", 16, 16, fill("M0 0H16V16H0Z", "#124260"))
save("sky", 16, 16, fill("M0 0H16V16H0Z", "#7fd0fa"))
