"""The snow peaks: around a frozen lake, then hairpins up between the mountains to a castle of ice."""

import sys

from landscape import animals, buildings, lagoon, plants, things, winter, woodland
from landscape.brush import LAMPLIGHT, RED, WHITE
from landscape.scene import Scene
from landscape.terrain import Palette

scene = Scene(
    Palette(
        sea="#2a62b0",
        shallows="#74ccf2",
        beach="#a8dcfa",
        cliff="#6fa0e0",
        ground="#edf5ff",
        sunlit=WHITE,
        shaded="#bfd4f5",
        road="#e6c8a0",
        shadow="#4a6ad0",
        frozen=True,
        tuft="q8-6 18 0",
    ),
    coasts=[
        "220,290 340,190 520,160 700,190 830,300 890,470 880,640 920,820 940,1050 900,1250 880,1380 935,1520 "
        "940,1720 880,1860 910,1980 945,2130 890,2290 760,2360 670,2460 540,2550 330,2550 170,2490 110,2380 "
        "100,2260 55,2100 55,1860 90,1680 130,1560 85,1400 100,1220 120,1080 80,900 100,700 120,480"
    ],
    way="250,2465 420,2480 550,2440 570,2330 430,2285 260,2280 160,2195 215,2085 400,2085 560,2150 720,2210 "
    "840,2140 855,1970 820,1800 700,1700 530,1690 370,1740 220,1730 170,1610 270,1510 450,1490 640,1530 "
    "790,1490 820,1370 700,1295 520,1290 350,1290 230,1210 270,1090 420,1050 590,1070 730,1020 740,900 610,845 "
    "460,840 360,770 410,670 560,650 670,585 665,485 570,440 470,405",
    lakes=["440,1890 500,1815 620,1795 730,1850 760,1970 710,2070 600,2040 500,1975"],
)

scene.hill(250, 1895, 100, 48, 36)
for oval in ((560, 990, 110, 35), (480, 560, 90, 30), (520, 1200, 150, 35), (360, 2195, 120, 25), (340, 1650, 90, 25)):
    scene.lawn("#d6e4fb", *oval)
scene.trail("545,348 538,372 512,388")

scene.put(things.ship("#3f8fe8"), 770, 2570)
scene.put(winter.floe(animals.penguin(), animals.penguin().scaled(0.7)), 130, 2640)
scene.put(winter.floe(animals.bear("#f4f4ff")), 920, 2440)
scene.put(winter.iceberg().scaled(1.3), 910, 2660)
scene.put(winter.iceberg().scaled(1.4), 90, 240)
scene.put(winter.iceberg(), 190, 120)
scene.put(winter.floe(animals.penguin()), 930, 270)
scene.put(animals.whale("#5a6aa8"), 830, 130)
for x, y, scale in ((550, 1890, 1.3), (590, 1915, 0.9), (620, 1935, 0.9), (650, 1950, 0.9)):
    scene.put(animals.penguin().scaled(scale), x, y)
scene.put(animals.penguin().mirrored(), 670, 1870)
scene.put(animals.bear("#f4f4ff"), 690, 2025)

scene.place(buildings.chalet().scaled(0.9), 160, 2400)
scene.place(winter.snowman(), 350, 2405)
scene.place(animals.deer(), 440, 2395)
scene.place(winter.festive_pine().scaled(1.1), 660, 2365)
scene.place(winter.igloo(), 330, 2205)
scene.place(woodland.campfire(), 420, 2210)
scene.place(buildings.chalet("#3f7fc8").scaled(1.1), 250, 1915)
scene.place(things.lantern(), 390, 1950)
scene.place(winter.snowman().mirrored(), 430, 2010)
scene.place(winter.sleigh(), 300, 1655)
scene.place(animals.deer().mirrored(), 375, 1650)
scene.place(buildings.chalet("#3fa06a"), 620, 1450)
scene.place(animals.fox(), 500, 1410)
scene.place(winter.mountain(1).scaled(0.95), 200, 1440)
scene.place(winter.mountain(2), 820, 1250)
scene.place(winter.cable_car(190, 10), 420, 1215)
scene.place(winter.igloo(), 540, 985)
scene.place(animals.bear("#f4f4ff"), 630, 985)
scene.place(winter.mountain(3).scaled(1.2), 245, 990)
scene.place(winter.mountain(4).scaled(1.25), 780, 800)
scene.place(winter.mountain(5).scaled(1.2), 230, 700)
scene.place(buildings.castle("#d4efff", "#7a6fe8", LAMPLIGHT).scaled(1.2), 545, 340)
for x, y, scale in ((375, 300, 1.25), (255, 450, 1.2), (690, 310, 1.3), (800, 480, 0.95)):
    scene.put(winter.mountain(x).scaled(scale), x, y)
for x, y in ((540, 570), (440, 510), (520, 770), (780, 1650)):
    scene.place(lagoon.crystals("#6fd0ff"), x, y)

firs = [
    plants.pine("#1f8f7a", snowy=True),
    plants.pine("#2a7f90", snowy=True).scaled(1.2),
    plants.pine("#2fa070", snowy=True).scaled(0.9),
]
for oval in (
    (780, 2310, 110, 50),
    (520, 2230, 70, 25),
    (120, 2020, 50, 90),
    (850, 1650, 70, 90),
    (520, 1610, 120, 25),
    (380, 1410, 70, 30),
    (140, 1170, 50, 110),
    (680, 1200, 50, 40),
    (860, 990, 60, 100),
    (410, 960, 60, 30),
    (630, 760, 50, 30),
    (400, 570, 50, 40),
    (180, 800, 70, 40),
    (430, 1830, 40, 40),
    (830, 600, 50, 50),
):
    scene.grove(firs, *oval, spacing=33)
scene.sprinkle(
    [winter.drift(), things.rock("#9aa6d4").scaled(0.7), plants.bush("#3f9a8f", RED).scaled(0.8), firs[0].scaled(0.55)],
    130,
    24,
    30,
)
scene.reef([winter.floe().scaled(0.6), winter.iceberg().scaled(0.65)], 40)

scene.scatter(winter.snowflake(), 260)
scene.write(sys.argv[1])
