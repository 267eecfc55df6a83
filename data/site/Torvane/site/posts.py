"""The pictures of the gift post and the win post."""

import cat
import rabbit
from cel import place, save, sparkle
from loot import AMETHYST, COIN, EMERALD, PARTS, RUBY, SAPPHIRE, STAR, TOPAZ, prop
from postcard import HEIGHT, WIDTH, beach

TREASURE = ((COIN, 330, 272, 0.7), (COIN, 470, 276, 0.7), (EMERALD, 362, 250, 1.1, -14), (AMETHYST, 440, 250, 1.1, 14),
            (SAPPHIRE, 402, 212, 1.4), (TOPAZ, 372, 282, 0.9, -10), (RUBY, 420, 278, 1.1, 8))
STARS = ((STAR, 320, 150, 1.4, -16), (STAR, 500, 150, 1.4, 16), (STAR, 410, 110, 1.9))

save("test_pic.jpg", WIDTH, HEIGHT, beach(), place(180, 140, cat.figure(cat.CHEERING, cat.THRILLED), scale=0.75),
     *(prop(*each) for each in TREASURE), sparkle(436, 180, 16), sparkle(340, 220, 10), density=1, parts=PARTS)
save("win_post.jpg", WIDTH, HEIGHT, beach(), place(160, 140, rabbit.figure(rabbit.WAVING), scale=0.64),
     *(prop(*each) for each in STARS), sparkle(462, 64, 16), sparkle(356, 78, 10), density=1, parts=PARTS)
