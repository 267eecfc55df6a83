"""The rabbit and the cat as the tutorial and the windows show them."""

import cat
import rabbit
from cel import INK, glow, place, save, sparkle
from loot import HEART, PARTS, prop

MASCOT_SIZE = (200, 300)
MASCOT_SCALE = 0.54
MOUTH_SIZE = (40, 30)
MOUTH_CENTRE = (MASCOT_SIZE[0] / 2 + 7, MASCOT_SIZE[1] / 2 - 10)
NOSE_ABOVE_MOUTH = 11


def at_mouth(x, y, content):
    """Content of the mascot, placed so that the centre of its mouth frames is at (x, y)."""
    from_nose = place(-rabbit.NOSE[0], -rabbit.NOSE[1], content)
    return place(x, y - NOSE_ABOVE_MOUTH, from_nose, scale=MASCOT_SCALE)


def mascot():
    pose = rabbit.EXPLAINING
    save("mascot", *MASCOT_SIZE, glow(110, 242, 66, 12, INK, 0.45),
         at_mouth(*MOUTH_CENTRE, rabbit.figure(pose)))
    for frame, drop in enumerate((0, 22, 30, 18)):
        mouth = rabbit.tilted(pose, rabbit.mouth(drop))
        save(f"rabbit_mouth{frame:02}", *MOUTH_SIZE,
             at_mouth(MOUTH_SIZE[0] / 2, MOUTH_SIZE[1] / 2, mouth))


def cheering_cat():
    sparkles = [sparkle(x, y, size, "#ffe873")
                for x, y, size in ((24, 62, 15), (276, 52, 18), (150, 16, 10), (42, 232, 11))]
    # The room under his feet lifts his face clear of the title, which lies just below the middle.
    save("bonuscat", 300, 440,
         place(150, 126, cat.figure(cat.CHEERING, cat.THRILLED), scale=0.88), *sparkles)


def rating_cats():
    moods = ((cat.SAD, -5), (cat.DOUBTFUL, 5), (cat.CONTENT, 0), (cat.HAPPY, -5), (cat.DELIGHTED, 6))
    for stars, (mood, tilt) in enumerate(moods, 1):
        joy = sparkle(13, 66, 10, "#ffe873") + sparkle(148, 146, 13, "#ffe873") if stars == 5 else ""
        save(f"rate_cat_{stars}", 170, 170,
             place(85, 85, cat.bandana(), cat.head(mood), scale=0.62, turn=tilt), joy)


def friends():
    save("info_pic_1", 240, 330, glow(100, 298, 80, 13, INK, 0.45), glow(176, 320, 50, 9, INK, 0.45),
         place(97, 140, rabbit.figure(rabbit.WAVING), scale=0.64, turn=-1),
         place(168, 220, cat.figure(cat.HUGGING, cat.DELIGHTED, prop(HEART, 0, 132, 2)), scale=0.45, turn=5),
         parts=PARTS)


mascot()
cheering_cat()
rating_cats()
friends()
