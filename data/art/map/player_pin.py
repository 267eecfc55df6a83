"""The pin that marks the player on the map: with the rabbit, and open for the player's picture."""

import rabbit
from cel import GOLD, INK, clipped, fill, form, glow, line, linear, place, save

SIZE = (76, 98)
BODY = "M18 2.5H58Q73 2.5 73 18V54Q73 70 57 71Q47 73 38 94Q29 73 19 71Q3 70 3 54V18Q3 2.5 18 2.5Z"
OPENING = "M20 8H56Q65 8 65 17V53Q65 62 56 62H20Q11 62 11 53V17Q11 8 20 8Z"


def frame():
    return (glow(38, 94, 18, 4, INK, 0.6) + form(BODY + OPENING, GOLD, depth=3, outline=1.9)
            + fill("M38 69L43 75L38 83L33 75Z", linear("#ff8a90", "#d81c40")) + line("M38 69L43 75L38 83L33 75Z", GOLD.line, 1))


portrait = clipped(OPENING, fill(OPENING, linear("#38a8f4", "#bdf0ff")),
                   place(39, 41, rabbit.figure(rabbit.WAVING), scale=0.25))
save("new_player_icon", *SIZE, portrait, frame())
save("empty_player_icon", *SIZE, frame())
