"""The title's three buttons: glossy lozenges in golden rims. The game writes their labels."""

from cel import GOLD, INK, WHITE, Material, brush, fill, form, glow, line, linear, oval, place, save

GREEN = Material("#a8f04a", "#34a82a", "#146c34", "#1c5c2c")
BLUE = Material("#62c4ff", "#2468dc", "#1a2c8c", "#1c2c70")
PLUM = Material("#f08cf0", "#a038cc", "#581c8c", "#481868")


def lozenge(x, y, width, height):
    radius = height / 2
    arc = f"a{radius} {radius} 0 0 1 0"
    return f"M{x + radius} {y}h{width - height}{arc} {height}h{height - width}{arc} {-height}Z"


def button(width, height, material):
    rim = lozenge(4, 3, width - 8, height - 11)
    face = lozenge(10, 9, width - 20, height - 23)
    gloss = fill(lozenge(24, 12, width - 48, height * 0.3), linear("#ffffff90", "#ffffff10"))
    return (place(0, 4, fill(rim, INK, 0.3), line(rim, INK, 5, 0.3)) + form(rim, GOLD, depth=4, outline=2.4)
            + form(face, material, fill(face, linear(material.light, (0.75, material.base))),
                   glow(width / 2, height - 14, width * 0.4, 12, material.light, 0.7), gloss,
                   brush("M17 32Q20 17 36 14", WHITE, 3.5, 0.85), depth=4, outline=1.3))


def friends_sign():
    def friend(colour):
        d = oval(0, -8, 6.5) + "M-11 13C-11-3 11-3 11 13Z"
        return line(d, BLUE.line, 4) + fill(d, colour)

    return place(47, 32, friend("#c8e8ff"), scale=0.85) + place(34, 35, friend(WHITE))


save("title_play_btn_2", 280, 92, button(280, 92, GREEN))
save("connect_fb_btn", 220, 72, button(220, 72, BLUE), friends_sign())
save("get_gift_btn", 270, 72, button(270, 72, PLUM))
