"""The banner and the page of the sample advert, for an imaginary game about the cat and a lighthouse."""

import cat
import nature
from cel import GOLD, clipped, glow, line, oval, place, save, sparkle
from postcard import seascape


def island(x, y, size):
    return nature.cliff(x, y, size, nature.palm(-70, -98, 0.45), nature.bush(-20, -110, 26, blooms="#ff6f9c"),
                        glow(46, -190, 90, 70, "#fff08c"), nature.lighthouse(46, -94, 1.1))


def framed(d, *content):
    return line(d, GOLD.line, 12) + clipped(d, *content) + line(d, GOLD.base, 7) + line(d, GOLD.light, 2)


save("banner.png", 165, 150,
     framed(oval(88, 74, 68), place(0, 0, seascape(), scale=0.5), island(112, 128, 0.42)),
     place(54, 104, cat.head(cat.HAPPY), scale=0.42, turn=-8), sparkle(144, 24, 14))
save("page.png", 420, 210,
     framed("M26 7H394Q413 7 413 26V184Q413 203 394 203H26Q7 203 7 184V26Q7 7 26 7Z",
            place(0, 0, seascape(), scale=0.7), island(320, 186, 0.56),
            place(116, 112, cat.figure(cat.CHEERING, cat.HAPPY), scale=0.62)))
