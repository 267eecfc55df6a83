"""The lagoon at night: four islets joined by boardwalks, lit by lanterns, crystals and the moon."""

import sys

from landscape import animals, buildings, lagoon, plants, things, woodland
from landscape.brush import twinkle
from landscape.scene import Scene
from landscape.terrain import Palette

PINK, CYAN, VIOLET = "#ff7fd0", "#5ff0f0", "#b08aff"

scene = Scene(
    Palette(
        sea="#1a1f66",
        shallows="#2a8fc8",
        beach="#8f94d0",
        cliff="#6a5aa8",
        ground="#2f7490",
        sunlit="#45a0a4",
        shaded="#27508a",
        road="#b4a8e0",
        foam="#9ff0ff",
        shadow="#0c0c40",
    ),
    coasts=[
        "100,2210 190,2070 370,2040 540,2060 610,1970 640,1840 800,1810 915,1920 945,2120 880,2290 720,2370 "
        "600,2480 440,2550 230,2530 100,2410",
        "55,1510 110,1320 270,1235 410,1265 455,1380 410,1500 420,1680 370,1840 290,1945 140,1915 60,1750",
        "590,1490 575,1340 600,1200 595,1060 700,990 860,1040 940,1220 945,1480 890,1650 730,1710 610,1660",
        "65,850 110,680 160,560 150,380 260,220 480,150 720,180 880,330 940,560 920,770 790,870 610,875 480,890 "
        "400,990 360,1115 230,1130 100,1040",
    ],
    way="480,2455 330,2455 205,2365 185,2225 290,2135 460,2170 620,2240 780,2210 850,2070 790,1935 630,1890 "
    "450,1900 270,1870 160,1755 145,1570 200,1400 330,1340 440,1430 520,1560 670,1625 810,1550 850,1380 "
    "820,1200 700,1085 520,1060 340,1060 195,1000 160,850 260,740 430,735 600,790 760,780 850,665 800,530 "
    "650,490 480,520 330,520 250,450 270,360 380,335 500,365",
)

scene.hill(720, 1395, 70, 44, 34)
scene.trail("620,345 595,368 550,370")

scene.put(things.ship(VIOLET), 810, 2570)
scene.put(lagoon.stilt_hut(), 130, 2660)
scene.put(lagoon.sea_serpent().scaled(0.9), 505, 1215)
scene.put(lagoon.stilt_hut().scaled(0.85), 520, 1830)
scene.put(things.sailboat(PINK), 900, 970)
for x, y in (
    (660, 2570),
    (700, 2620),
    (640, 2650),
    (270, 2650),
    (470, 2000),
    (500, 1700),
    (520, 985),
    (560, 965),
    (50, 1200),
    (935, 1770),
    (60, 2020),
):
    scene.put(lagoon.floating_lantern(), x, y)
for x, y, colour in (
    (930, 2440, PINK),
    (900, 2660, CYAN),
    (510, 1350, PINK),
    (890, 170, PINK),
    (935, 230, CYAN),
    (50, 440, VIOLET),
):
    scene.put(lagoon.jellyfish(colour), x, y)

scene.place(lagoon.stilt_hut(), 360, 2365)
scene.place(woodland.campfire(), 470, 2340)
scene.place(woodland.mushroom_house(VIOLET, "#d8d0f0").scaled(1.1), 700, 2130)
scene.place(lagoon.crystals(CYAN).scaled(1.2), 620, 2390)
scene.place(buildings.lighthouse("#7a5ad8").scaled(1.1), 290, 1700)
scene.place(lagoon.crystals(PINK).scaled(1.2), 300, 1490)
scene.place(lagoon.observatory().scaled(1.1), 715, 1405)
scene.place(lagoon.crystals(VIOLET), 700, 1530)
scene.place(woodland.stone_ring(PINK, lagoon.DUSK_STONE), 320, 940)
scene.place(woodland.mushroom_house("#3fc8d8", "#d8d0f0"), 690, 700)
scene.place(woodland.ruined_arch(lagoon.DUSK_STONE, "#3fc0a8"), 420, 675)
scene.place(things.chest(), 540, 680)
scene.place(animals.fox(), 590, 2140)
scene.place(lagoon.pagoda().scaled(1.25), 620, 340)
scene.place(lagoon.crystals(CYAN).scaled(1.6), 770, 400)
scene.place(lagoon.crystals(PINK).scaled(1.1), 820, 430)
scene.place(lagoon.crystals(VIOLET).scaled(1.3), 220, 640)
for x, y in (
    (560, 2440),
    (270, 2290),
    (790, 2090),
    (680, 1990),
    (320, 1800),
    (100, 1690),
    (640, 1550),
    (650, 1190),
    (350, 1000),
    (540, 440),
    (420, 460),
    (770, 660),
    (900, 1350),
):
    scene.place(things.lantern(), x, y)

palms = [plants.palm("#2fb0a0", lagoon.DUSK_WOOD), plants.palm("#3f8fc8", lagoon.DUSK_WOOD, -12).scaled(1.1)]
wisterias = plants.trees("#8a5fd8", "#ffc8f0", "#5a3f78") + plants.trees("#3f6fc8", CYAN, "#5a3f78")
for oval in (
    (130, 2330, 50, 110),
    (770, 2310, 110, 40),
    (850, 1900, 70, 50),
    (130, 1370, 50, 70),
    (890, 1140, 50, 80),
    (120, 760, 50, 70),
    (860, 1620, 60, 50),
):
    scene.grove(palms, *oval, spacing=44)
for oval in (
    (420, 2090, 130, 30),
    (270, 1280, 110, 30),
    (700, 1240, 70, 50),
    (370, 240, 150, 60),
    (790, 290, 80, 60),
    (190, 480, 40, 100),
    (470, 850, 80, 30),
    (360, 1590, 50, 60),
):
    scene.grove(wisterias, *oval)
scene.sprinkle([plants.toadstool(colour, glowing=True).scaled(0.75) for colour in (PINK, CYAN, VIOLET)], 60, 20, 22)
scene.sprinkle(
    [
        woodland.fern("#3fc0a8"),
        plants.bush("#2f9aa0", CYAN),
        plants.flower("#d8c8ff"),
        things.rock(lagoon.DUSK_STONE).scaled(0.6),
    ],
    150,
    24,
    21,
)
scene.reef([things.rock(lagoon.DUSK_STONE, afloat=True), plants.lily_pad("#2fb0a0").scaled(1.2)], 44)

scene.above(lagoon.moon(), 120, 110)
scene.scatter(lagoon.firefly(), 110)
scene.scatter(twinkle(0, 0, 5, lagoon.MOONLIGHT), 70)
scene.write(sys.argv[1])
