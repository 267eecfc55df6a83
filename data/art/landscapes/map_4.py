"""The autumn orchards: lanes between fields, barns and pumpkin patches."""

import sys

from landscape import animals, buildings, desert, harvest, plants, things
from landscape.brush import GOLD, RED, WOOD
from landscape.scene import Scene
from landscape.terrain import Palette

scene = Scene(
    Palette(
        sea="#2f7fbf",
        shallows="#6fd4dc",
        beach="#f7dfae",
        cliff="#b8724e",
        ground="#c6c64c",
        sunlit="#f0dc6a",
        shaded="#9aa238",
        road="#f5d8a8",
        shadow="#5a3a18",
    ),
    coasts=[
        "150,300 270,200 450,170 620,120 810,150 920,280 940,480 915,680 860,800 920,930 945,1150 935,1380 "
        "880,1530 900,1650 940,1850 945,2100 900,2290 790,2380 680,2400 590,2480 460,2555 260,2555 110,2470 "
        "60,2280 60,2050 110,1900 140,1810 75,1690 55,1450 70,1230 130,1080 100,960 55,780 65,520"
    ],
    way="420,2470 270,2460 175,2370 160,2200 175,2050 280,1975 420,1985 490,2080 520,2200 625,2270 765,2250 "
    "840,2130 840,1930 815,1770 700,1705 500,1710 300,1710 185,1630 160,1450 180,1280 290,1195 420,1220 "
    "485,1340 580,1440 740,1440 835,1330 840,1130 800,985 660,930 480,930 290,930 185,850 160,680 190,530 "
    "310,455 440,500 520,620 660,675 790,610 835,470 770,365 660,350",
    rivers=["470,1560 540,1610 560,1710 540,1800 440,1850 300,1845 190,1815 125,1765 108,1775"],
    lakes=["340,1540 400,1495 480,1520 510,1575 450,1610 370,1595"],
)

scene.hill(660, 1125, 105, 50, 28)
scene.hill(330, 300, 115, 52, 36)
scene.waterfall(112, 1778)
scene.sands(720, 2460, 110, 58)
scene.trail("600,302 600,325 620,345")

scene.put(things.pier(), 720, 2590)
scene.put(things.ship("#ff8a1f"), 835, 2610)
scene.put(plants.pumpkin(), 670, 2480)
scene.put(harvest.hay_bale(), 775, 2470)
scene.put(things.sailboat(), 100, 2650)
scene.put(things.sailboat(GOLD), 80, 230)
scene.put(animals.duck(), 410, 1560)
scene.put(animals.duck("#c89a6a"), 455, 1572)

scene.place(buildings.barn().scaled(1.2), 330, 2190)
scene.place(plants.field(plants.pumpkin().scaled(0.66), columns=6, rows=3), 350, 2370)
scene.place(harvest.scarecrow(), 470, 2350)
scene.place(animals.cow(), 290, 2255)
scene.place(things.haystack(), 410, 2255)
scene.place(harvest.apple_cart(), 670, 2170)
scene.place(harvest.pumpkin_house().scaled(1.1), 325, 1420)
scene.place(harvest.watermill("#8a62c8").mirrored(), 630, 1625)
scene.place(plants.field(plants.wheat(), columns=7, rows=4), 660, 1345)
scene.place(buildings.windmill("#8a62c8"), 660, 1140)
scene.place(harvest.hay_bale(), 545, 1220)
scene.place(harvest.hay_bale(), 750, 1215)
scene.place(buildings.cottage("#3f9fa8"), 410, 1115)
for x, y in ((490, 1075), (525, 1100)):
    scene.place(harvest.beehive(), x, y)
scene.place(buildings.barn("#c8963a").scaled(1.1), 320, 690)
scene.place(things.fence(6, WOOD), 330, 845)
scene.place(animals.cow(), 310, 780)
scene.place(animals.cow().mirrored(), 410, 760)
scene.place(animals.sheep(), 460, 820)
scene.place(plants.field(plants.sunflower(), columns=6, rows=3), 610, 850)
scene.place(harvest.scarecrow(), 720, 830)
scene.place(harvest.pumpkin_house(), 670, 570)
scene.place(harvest.big_wheel().scaled(1.1), 610, 290)
scene.place(harvest.market_stall(), 510, 375)
scene.place(harvest.market_stall("#3fa06a", RED), 560, 460)
scene.place(desert.pavilion(), 320, 310)
scene.place(harvest.market_stall("#3f8fe8", GOLD), 755, 290)
scene.place(animals.fox(), 640, 1830)
scene.place(animals.hedgehog(), 330, 1905)

maples = plants.trees("#f0702a") + plants.trees("#e04a35") + plants.trees("#ffb52a")
birches = [plants.poplar("#ffcc33"), plants.poplar("#ffa52a")]
apple, pear = plants.trees("#8fb838", RED), plants.trees("#e8902a", "#ffe85a")
for row, y in enumerate((1905, 1975, 2045, 2110)):
    for column, x in enumerate((610, 675, 740)):
        scene.place((pear if row % 2 else apple)[column].scaled(0.9), x + row % 2 * 12, y)
scene.grove(maples, 600, 2390, 110, 60)
scene.grove(birches, 100, 2400, 40, 100)
scene.grove(maples, 190, 1910, 100, 50)
scene.grove(birches, 420, 1810, 110, 25)
scene.grove(maples, 830, 1590, 110, 70)
scene.grove(birches, 270, 1570, 50, 60)
scene.grove(maples, 200, 1080, 130, 80)
scene.grove(maples + birches, 830, 780, 100, 90)
scene.grove(maples, 130, 420, 80, 100)
scene.grove(maples, 820, 250, 120, 80)
scene.grove(apple, 740, 500, 40, 50)
scene.grove(maples + birches, 450, 240, 70, 50)
scene.grove(maples, 850, 2330, 80, 40)
scene.banks([plants.reeds(), plants.reeds().mirrored(), things.rock("#c0a8a0").scaled(0.5)], 16)
scene.sprinkle(
    [
        plants.bush("#d9603a"),
        plants.bush("#a8a838", RED),
        plants.pumpkin().scaled(0.8),
        plants.bush("#f0a02a"),
        plants.toadstool("#c8703a").scaled(0.6),
    ],
    90,
    22,
    26,
)
scene.sprinkle([harvest.fallen_leaf(colour) for colour in ("#f0702a", "#e04a35", "#ffb52a")], 220, 30, 19)
scene.reef([things.rock("#c0a8a0", afloat=True)], 26)

scene.above(things.balloon("#ff8a1f"), 190, 140)
scene.above(things.cloud("#fff4e4"), 880, 60)
scene.above(animals.gulls(), 920, 2420)
scene.write(sys.argv[1])
