"""The meadow coast: from a fishing harbour past farms and a windmill up to a castle."""

import sys

from landscape import animals, buildings, plants, things
from landscape.brush import GOLD, RED, WHITE
from landscape.scene import Scene
from landscape.terrain import Palette

scene = Scene(
    Palette(
        sea="#1f96d8",
        shallows="#5fe3e0",
        beach="#ffe9ae",
        cliff="#cf9560",
        ground="#8ed650",
        sunlit="#c2ee6c",
        shaded="#55b542",
        road="#f7dc9c",
    ),
    coasts=[
        "330,190 470,130 640,160 810,220 910,340 930,520 860,640 830,730 910,840 940,1020 900,1180 830,1270 "
        "900,1400 945,1560 900,1760 860,1860 925,1990 935,2170 850,2290 700,2350 610,2440 520,2525 370,2535 "
        "220,2520 110,2430 90,2300 130,2210 70,2080 55,1900 110,1760 200,1680 190,1610 120,1590 65,1530 55,1380 "
        "65,1180 130,1050 150,970 80,860 65,660 110,500 120,350 200,250"
    ],
    way="270,2440 420,2450 550,2350 690,2250 820,2160 790,2030 620,2010 440,2100 260,2110 155,1990 200,1840 "
    "370,1770 600,1780 780,1720 850,1570 750,1450 550,1460 350,1490 190,1420 155,1260 270,1150 470,1150 "
    "670,1190 820,1110 835,950 700,860 500,880 310,890 170,790 185,640 330,570 520,590 700,600 820,510 780,390 "
    "650,360 520,385",
    rivers=["560,1320 470,1380 450,1480 420,1560 330,1590 220,1560 140,1565 122,1590"],
    lakes=["500,1300 560,1255 660,1265 720,1310 680,1360 570,1370"],
)

scene.hill(260, 2262, 115, 52)
scene.hill(270, 385, 125, 68, 40)
scene.waterfall(122, 1594)
scene.sands(330, 2590, 190, 52)
scene.sands(700, 2420, 110, 62)
scene.sands(935, 1275, 60, 50)
scene.trail("395,2335 380,2365 370,2410")
scene.trail("300,2010 300,2040 310,2070")
scene.trail("520,300 520,330 520,350")
scene.trail("455,795 450,820 455,850")

scene.put(things.ship().scaled(1.15), 820, 2600)
scene.put(things.pier(), 695, 2555)
scene.put(things.sailboat("#3f8fe8"), 930, 2440)
scene.put(things.sailboat(GOLD), 70, 2640)
scene.put(animals.crab(), 390, 2620)
scene.put(things.parasol(), 250, 2612)
scene.put(things.starfish(), 330, 2618)
scene.put(plants.palm(), 760, 2430)
scene.put(things.parasol(GOLD), 925, 1285)
scene.put(animals.whale(), 130, 180)
scene.put(things.sailboat(), 935, 760)
scene.put(things.sailboat(GOLD), 50, 1730)
scene.put(animals.duck(), 590, 1315)
scene.put(animals.duck("#ffe05a").scaled(0.65), 620, 1322)
scene.put(animals.duck("#ffe05a").scaled(0.65), 643, 1316)
scene.put(plants.lily_pad(), 670, 1300)

scene.place(buildings.cottage(RED), 255, 2280)
scene.place(buildings.cottage("#3f8fe8").scaled(0.9), 430, 2320)
scene.place(buildings.cottage("#ff9a3a").scaled(0.8), 620, 2175)
scene.place(buildings.well(), 530, 2230)
scene.place(buildings.lighthouse().scaled(0.95), 830, 1940)
scene.place(plants.field(plants.cabbage(), rows=3), 480, 1935)
scene.place(buildings.cottage("#e8b040").scaled(1.15), 320, 2000)
scene.place(things.haystack(), 610, 1900)
scene.place(buildings.windmill().scaled(1.1), 660, 1700)
scene.place(plants.field(plants.wheat(), columns=5), 520, 1700)
scene.place(buildings.cottage("#a56ae0").scaled(1.15), 320, 1360)
scene.place(things.fence(), 425, 1345)
scene.place(buildings.barn().scaled(1.15), 510, 1060)
scene.place(things.fence(5), 690, 975)
scene.place(animals.sheep().mirrored(), 680, 1030)
scene.place(animals.sheep(), 735, 1060)
scene.place(animals.sheep().scaled(0.7), 675, 1090)
scene.place(animals.cow().mirrored(), 370, 1060)
scene.place(buildings.cottage(RED).scaled(1.15), 480, 790)
scene.place(plants.field(plants.sunflower(), columns=5, rows=3), 340, 780)
scene.place(buildings.well("#3f8fe8"), 590, 780)
scene.place(buildings.castle().scaled(1.15), 520, 300)
scene.place(buildings.windmill("#3f8fe8").scaled(0.9), 270, 405)
scene.place(things.chest(), 710, 500)
scene.place(animals.deer(), 620, 505)
scene.place(animals.sheep(), 690, 2340)

green = plants.trees(plants.LEAF) + plants.trees("#35a552") + [plants.poplar("#7cc93c")]
apple = plants.trees("#5cbf3a", RED)
blossom = plants.trees("#ff9fc8", WHITE)
scene.grove(green, 140, 2330, 70, 130)
scene.grove(blossom, 720, 2130, 60, 40)
scene.grove(green, 850, 2270, 90, 50)
scene.grove(apple, 720, 1900, 90, 60, 44)
scene.grove(green, 140, 1790, 90, 110)
scene.grove(blossom, 300, 1720, 90, 40, 42)
scene.grove(green, 200, 1570, 150, 50)
scene.grove(green, 820, 1340, 90, 110)
scene.grove(apple, 760, 1600, 50, 60, 44)
scene.grove(green + blossom, 200, 1030, 120, 90)
scene.grove(green, 760, 770, 130, 80)
scene.grove(green, 150, 540, 90, 90)
scene.grove(blossom, 470, 510, 110, 40, 42)
scene.grove(green, 760, 270, 130, 70)
scene.grove(green + blossom, 360, 250, 110, 70)
scene.banks([plants.reeds(), plants.reeds().mirrored(), things.rock().scaled(0.5)], 16)
scene.sprinkle([plants.bush(plants.LEAF), plants.bush("#35a552", "#ff7fae"), things.rock().scaled(0.7)], 70, 22, 24)
scene.sprinkle([plants.flower(colour) for colour in (WHITE, "#ff7fae", "#ffe04a", "#a890ff")], 190, 26, 15)
scene.reef([things.rock(afloat=True)], 22)

scene.above(animals.gulls(), 850, 2390)
scene.above(animals.gulls(), 60, 1010)
scene.above(things.balloon(), 925, 170)
scene.above(things.cloud(), 740, 60)
scene.write(sys.argv[1])
