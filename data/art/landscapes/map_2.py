"""The old forest: mushroom villages, mossy ruins and a river, on the way to the great tree."""

import sys

from landscape import animals, buildings, plants, things, woodland
from landscape.brush import GOLD, RED, WHITE
from landscape.scene import Scene
from landscape.terrain import Palette

scene = Scene(
    Palette(
        sea="#12849f",
        shallows="#55dcc8",
        beach="#e8dca8",
        cliff="#9a9aa6",
        ground="#5cbc52",
        sunlit="#a5de62",
        shaded="#2c9050",
        road="#e8c48a",
    ),
    coasts=[
        "900,320 910,500 940,680 935,880 905,970 840,992 790,1010 800,1060 880,1095 930,1180 945,1340 920,1560 "
        "850,1690 900,1800 945,1950 940,2150 890,2300 870,2430 750,2520 580,2550 400,2520 240,2470 120,2380 "
        "60,2220 80,2020 150,1900 100,1810 55,1640 65,1400 130,1250 100,1130 55,980 70,760 110,600 65,450 110,280 "
        "240,170 420,130 620,125 800,190"
    ],
    way="580,2480 450,2430 360,2335 230,2260 160,2130 240,2020 380,2050 490,2170 640,2240 790,2190 850,2050 "
    "800,1890 650,1810 450,1820 270,1790 160,1660 170,1480 280,1370 420,1400 520,1520 670,1570 810,1490 "
    "850,1320 780,1170 620,1110 430,1130 250,1100 155,970 190,820 330,770 480,840 650,880 800,800 840,640 "
    "740,530 560,545 390,570 250,525 230,410 320,355 410,365",
    rivers=[
        "500,1290 530,1200 530,1100 510,1020 600,990 700,975 780,945 835,955 842,992",
        "520,1950 550,1880 550,1800 560,1720 480,1670",
    ],
    lakes=[
        "620,1390 520,1360 460,1300 510,1255 620,1265 670,1330",
        "490,1705 410,1715 340,1680 360,1630 450,1620 510,1660",
        "630,2040 540,2020 470,1970 500,1930 620,1935 680,1990",
    ],
)

scene.hill(360, 965, 110, 50, 34)
scene.hill(770, 330, 105, 62, 44)
scene.waterfall(842, 996)
scene.sands(360, 2560, 120, 48)
scene.trail("557,348 530,370 490,372 455,368")
scene.trail("750,2410 710,2450 630,2475")

scene.put(things.pier(70), 300, 2650)
scene.put(things.sailboat("#3fb86a").scaled(1.2), 220, 2650)
scene.put(woodland.fallen_log(), 390, 2590)
scene.put(things.ship("#3fb86a").scaled(0.8).mirrored(), 890, 2650)
scene.put(animals.whale("#5a8fc8").scaled(0.85).mirrored(), 100, 140)
scene.put(animals.duck("#c89a6a"), 410, 1675)
for x, y in ((460, 1672), (610, 1340), (520, 1300), (615, 1995)):
    scene.put(plants.lily_pad(), x, y)
scene.put(animals.duck().mirrored(), 570, 1315)
scene.put(animals.duck(), 545, 1980)

scene.place(woodland.mushroom_house(), 745, 2400)
scene.place(woodland.mushroom_house("#ff9a3a").scaled(0.8), 580, 2375)
scene.place(woodland.tent(), 285, 2190)
scene.place(woodland.campfire(), 375, 2225)
scene.place(animals.bear(), 710, 2130)
scene.place(woodland.stump(), 655, 2150)
scene.place(animals.deer().scaled(1.15), 410, 1960)
scene.place(animals.deer().scaled(0.75), 355, 1950)
scene.place(animals.hedgehog(), 270, 2390)
scene.place(woodland.ruined_arch().scaled(1.15), 310, 1590)
scene.place(woodland.column(), 250, 1660)
scene.place(woodland.column(30), 400, 1570)
scene.place(things.chest(), 300, 1715)
scene.place(animals.fox().scaled(1.15), 660, 1725)
scene.place(woodland.mushroom_house("#a56ae0"), 680, 1490)
scene.place(woodland.fallen_log(), 360, 1270)
scene.place(woodland.stone_ring(), 360, 990)
scene.place(woodland.mushroom_house().scaled(1.15), 650, 770)
scene.place(woodland.mushroom_house("#3fa8e8").scaled(0.8), 520, 735)
scene.place(things.lantern(), 745, 700)
scene.place(buildings.well("#3fb86a"), 420, 705)
scene.place(woodland.great_tree("#7fd040").scaled(1.3), 555, 335)
scene.place(buildings.wizard_tower(), 775, 345)
scene.place(animals.fox().mirrored(), 390, 485)
scene.place(woodland.stump(), 500, 460)

pines = [plants.pine("#1f8f5f"), plants.pine("#2fa860").scaled(1.15), plants.pine("#17786a").scaled(1.25)]
oaks = plants.trees("#3aa845") + plants.trees("#7cc63a")
birches = [plants.poplar("#a8d840"), plants.poplar("#c8dc48")]
scene.grove(pines, 850, 2350, 70, 110, spacing=33)
scene.grove(oaks + pines, 220, 2400, 160, 90, spacing=33)
scene.grove(birches, 480, 2300, 60, 40, spacing=33)
scene.grove(pines, 200, 1930, 130, 70, spacing=33)
scene.grove(oaks, 730, 2010, 60, 100, spacing=33)
scene.grove(pines, 810, 1720, 130, 110, spacing=33)
scene.grove(birches, 550, 2140, 60, 30, spacing=33)
scene.grove(oaks + pines, 220, 1270, 160, 90, spacing=33)
scene.grove(birches, 730, 1320, 50, 100, spacing=33)
scene.grove(pines, 895, 1220, 40, 60, spacing=33)
scene.grove(oaks, 800, 930, 130, 30, spacing=33)
scene.grove(pines, 210, 660, 150, 100, spacing=33)
scene.grove(oaks, 880, 500, 90, 100, spacing=33)
scene.grove(pines + oaks, 240, 270, 180, 110, spacing=33)
scene.grove(pines, 130, 470, 70, 130, spacing=33)
scene.grove(pines, 740, 220, 120, 70, spacing=33)
scene.grove(birches, 640, 470, 70, 30, spacing=33)
scene.grove(pines, 520, 2520, 130, 30, spacing=33)
scene.grove(birches, 500, 1640, 90, 40, spacing=33)
scene.banks([plants.reeds(), plants.reeds().mirrored(), things.rock(woodland.OLD_STONE).scaled(0.5)], 26)
scene.sprinkle(
    [plants.bush("#3aa845", "#6a7cff"), plants.bush("#7cc63a"), things.rock(woodland.OLD_STONE).scaled(0.7)], 70, 22, 24
)
scene.sprinkle(
    [woodland.fern("#8fdc4a"), plants.toadstool(RED).scaled(0.7), plants.toadstool(GOLD).scaled(0.6)], 130, 22, 22
)
scene.sprinkle([plants.flower(WHITE), plants.flower("#8fa8ff")], 90, 26, 15)
scene.reef([things.rock(woodland.OLD_STONE, afloat=True)], 34)

scene.above(animals.gulls(), 100, 2520)
scene.above(things.cloud(), 870, 80)
scene.write(sys.argv[1])
