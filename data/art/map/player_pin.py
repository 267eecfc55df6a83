"""The pin that marks the player on the map: with the rabbit, and open for the player's picture."""

import rabbit
from cel import GOLD, INK, clipped, fill, form, glow, line, linear, place, save

WIDTH, HEIGHT = 76, 98
EAR_ROOM = 26
BODY = "M18 2.5H58Q73 2.5 73 18V54Q73 70 57 71Q47 73 38 94Q29 73 19 71Q3 70 3 54V18Q3 2.5 18 2.5Z"
OPENING = "M20 8H56Q65 8 65 17V53Q65 62 56 62H20Q11 62 11 53V17Q11 8 20 8Z"
JEWEL = "M38 69L43 75L38 83L33 75Z"


def frame():
    return (glow(38, 94, 18, 4, INK, 0.6) + form(BODY + OPENING, GOLD, depth=3, outline=1.9)
            + fill(JEWEL, linear("#ff8a90", "#d81c40")) + line(JEWEL, GOLD.line, 1))


def rabbit_pin():
    """The rabbit leans out of the opening, its ears above the frame."""
    def posed(content):
        return place(38, 34, content, scale=0.255)

    pose = rabbit.WAVING._replace(tilt=0)
    inside = clipped(OPENING, fill(OPENING, linear("#2488ea", "#8cdcff")), posed(rabbit.figure(pose)))
    return inside + frame() + posed(rabbit.tilted(pose, rabbit.head(pose.mouth)))


save("new_player_icon", WIDTH, HEIGHT + EAR_ROOM, place(0, EAR_ROOM, rabbit_pin()))
save("empty_player_icon", WIDTH, HEIGHT, frame())
