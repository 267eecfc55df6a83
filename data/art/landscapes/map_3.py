"""The dunes: a caravan road from a white port past an oasis and the pyramids to a palace."""

import sys

from landscape import animals, desert, harvest, plants, things, woodland
from landscape.brush import GOLD
from landscape.scene import Scene
from landscape.terrain import Palette

SAND = "#f7c96c"

scene = Scene(
    Palette(
        sea="#14a8cc",
        shallows="#66ecdc",
        beach="#fff0c4",
        cliff="#e07f4a",
        ground=SAND,
        sunlit="#ffe49a",
        shaded="#e8a24e",
        road="#e29a62",
        shadow="#9a4018",
        tuft="q6-4 12 0t12 0",
    ),
    coasts=[
        "200,330 340,190 560,130 780,170 900,310 935,500 925,700 850,830 880,960 940,1150 945,1400 900,1560 "
        "800,1640 850,1760 930,1920 948,2120 880,2280 740,2340 650,2420 540,2535 330,2555 170,2510 90,2390 "
        "110,2250 70,2100 58,1900 120,1760 190,1700 90,1590 52,1380 75,1160 160,1010 100,900 60,740 80,540"
    ],
    way="250,2450 400,2465 520,2385 500,2255 360,2170 210,2080 155,1940 240,1830 390,1880 520,2010 660,2160 "
    "790,2190 855,2070 810,1900 680,1750 520,1660 340,1610 190,1510 150,1320 220,1160 380,1100 540,1180 "
    "620,1330 720,1460 835,1430 855,1270 810,1080 690,940 520,885 340,885 190,800 165,640 270,540 420,570 "
    "560,680 720,720 830,620 810,470 700,395 600,378",
    lakes=["285,1340 330,1275 420,1265 480,1330 500,1420 430,1465 330,1430"],
)

scene.hill(630, 1880, 70, 38, 44)
scene.hill(310, 360, 105, 52, 48)
scene.hill(710, 1215, 55, 34, 46)
scene.lawn("#8fd050", 395, 1375, 160, 150)
scene.lawn("#a8d858", 770, 270, 80, 45)
for oval in ((350, 790, 130, 45), (670, 590, 90, 40), (340, 2040, 100, 40), (420, 1760, 110, 25), (300, 2340, 130, 50)):
    scene.lawn("#eeb05a", *oval)
scene.sands(730, 2450, 130, 70)
scene.sands(90, 170, 60, 30)
scene.sands(880, 1665, 70, 45)
scene.trail("560,315 556,340 565,365")

scene.put(things.pier(), 720, 2590)
scene.put(things.ship("#a54ae0"), 835, 2620)
scene.put(plants.palm(), 790, 2450)
scene.put(desert.jars(), 690, 2470)
scene.put(animals.crab(), 815, 2475)
scene.put(things.sailboat(GOLD), 120, 2640)
scene.put(plants.palm(lean=-10), 80, 172)
scene.put(things.chest().scaled(0.8), 112, 182)
scene.put(things.sailboat("#a54ae0"), 60, 1020)
scene.put(plants.lily_pad(), 360, 1390)
scene.put(plants.lily_pad(), 450, 1415)
scene.put(animals.duck("#ff9fb8"), 400, 1340)
scene.put(things.parasol("#a54ae0"), 885, 1680)

scene.place(desert.clay_house(), 200, 2290)
scene.place(desert.clay_house("#3f8fe8", "#ffd8b0").scaled(1.15), 320, 2365)
scene.place(desert.jars(), 415, 2360)
scene.place(desert.pavilion().scaled(0.8), 400, 2290)
scene.place(harvest.market_stall("#a54ae0", "#7fc83a"), 640, 2310)
scene.place(desert.cat_statue().scaled(1.15), 335, 2055)
scene.place(desert.obelisk(), 490, 2160)
scene.place(desert.pyramid().scaled(0.85), 735, 2075)
scene.place(animals.fox(), 630, 1890)
scene.place(desert.ribcage().scaled(1.1), 400, 1760)
scene.place(desert.pavilion("#3f8fe8"), 600, 1570)
scene.place(woodland.campfire(), 680, 1600)
scene.place(animals.camel(), 510, 1555)
scene.place(desert.obelisk(), 710, 1225)
for x, y in ((470, 1025), (555, 1060), (640, 1105)):
    scene.place(animals.camel().scaled(1.1), x, y)
scene.place(desert.clay_house("#a54ae0"), 290, 1030)
scene.place(desert.jars(), 365, 1010)
scene.place(desert.pyramid().scaled(1.15), 335, 795)
scene.place(desert.pyramid().scaled(0.7), 510, 825)
scene.place(woodland.ruined_arch(desert.SANDSTONE, "#8fb84a").scaled(1.1), 680, 615)
scene.place(woodland.column(44, desert.SANDSTONE), 590, 570)
scene.place(things.chest(), 680, 610)
scene.place(desert.palace().scaled(1.25), 560, 305)
scene.place(desert.cat_statue("#8a7ab8").mirrored().scaled(0.95), 310, 375)
for x, y in ((500, 490), (720, 850), (730, 1340), (510, 1790), (570, 2230), (740, 1680), (150, 2190)):
    scene.place(desert.dune(SAND).scaled(0.85), x, y)

palms = [plants.palm(), plants.palm("#7cc63a", lean=-12), plants.palm("#35a552", lean=4).scaled(1.15)]
for oval in (
    (380, 1270, 130, 50),
    (260, 1420, 40, 100),
    (530, 1400, 40, 70),
    (140, 2400, 50, 70),
    (810, 290, 80, 70),
    (400, 240, 50, 50),
    (780, 2290, 80, 30),
    (170, 1060, 60, 50),
    (880, 440, 40, 60),
):
    scene.grove(palms, *oval, spacing=44)
scene.grove([plants.bush("#5cbf3a", "#ff7fae"), plants.reeds(), woodland.fern("#4fb83f")], 395, 1385, 160, 140, 28)
cacti = [plants.cactus(), plants.cactus(GOLD).mirrored().scaled(0.75)]
for oval in (
    (250, 1730, 60, 40),
    (830, 1570, 60, 40),
    (840, 940, 40, 70),
    (150, 500, 50, 50),
    (730, 1900, 40, 40),
    (650, 1200, 30, 50),
    (460, 1870, 40, 40),
):
    scene.grove(cacti, *oval, spacing=36)
scene.sprinkle(
    [things.rock("#e8955a").scaled(0.75), plants.cactus().scaled(0.55), woodland.fern("#a8b84a").scaled(0.8)],
    110,
    24,
    26,
)
scene.sprinkle([plants.flower("#ff7fae"), plants.bush("#a8b84a", GOLD).scaled(0.7)], 50, 22, 19)
scene.reef([things.rock("#e8955a", afloat=True)], 26)

scene.above(things.balloon("#a54ae0"), 925, 150)
scene.above(animals.gulls(), 915, 2400)
scene.write(sys.argv[1])
