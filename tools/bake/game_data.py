"""Composes locs.xml, lang_ru.xml, lang_en.xml and upgrades.xml from the sources under data/."""

import argparse
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

from levels import CELL_CODES, GEM_KINDS, LevelError, read_levels, require
from tutorials import stage_step

MAP_DESCRIPTORS = 4  # Every map bitmap has the same layout, so the later maps borrow the earlier descriptors.
CONDITIONS = {"score": "star", "clay": "brick", "locks": "lock", "stones": "block"}


def add(parent, tag, **attributes):
    texts = {name: str(value).lower() if isinstance(value, bool) else str(value) for name, value in attributes.items()}
    return ET.SubElement(parent, tag, texts)


def add_rows(parent, picture, codes):
    for row in picture:
        add(parent, "row", data=",".join(str(codes[cell]) for cell in row))


def gate_attributes(level):
    gate = level.numbers("gate")
    if not gate:
        return {"id": f"level_{level.number}", "wall": False}
    price = {"pay": True, "wall_coin_cost": gate[1]} if len(gate) > 1 else {"pay": False}
    return {"id": f"wall_{level.number}", "wall": True, "enter_stars": gate[0]} | price


def rule_attributes(level):
    attributes = {
        "type_num": level.settings["colours"],
        "moves_cnt": level.settings.get("moves", 0),
        "time_cnt": level.settings.get("time", 0),
        "finalize": int(level.settings.get("super bonus") != "no"),
        "search_1": -1,
        "search_2": -1,
    }
    for number, score in enumerate(level.numbers("stars"), 1):
        attributes[f"star_{number}"] = score
    for number, (kind, count) in enumerate(level.collect_goals(), 1):
        attributes |= {f"search_{number}": kind, f"search_{number}_cnt": count}
    return attributes


def condition_ids(level):
    searches = [f"search_{index + 1}" for index in range(len(level.collect_goals()))]
    return [CONDITIONS[goal] for goal in level.items("goals") if goal in CONDITIONS] + searches


def add_level(loc, level, position):
    x, y = position
    quad = add(loc, "quad", **gate_attributes(level), **rule_attributes(level), tutor=bool(level.gems),
               atlas="level_atlas", xml="level_atlas.png", qel_map_x=x, qel_map_y=y)
    add_rows(add(quad, "cells"), level.board, CELL_CODES)
    if level.gems:
        add_rows(add(quad, "tutor_cells"), level.gems, GEM_KINDS)
    conditions = add(quad, "conditions", apply=True)
    for condition in condition_ids(level):
        add(conditions, "condition", id=condition)
    buffs = add(quad, "buffs")
    for booster in level.items("boosters"):
        add(buffs, "buff", id=booster)


def add_tutor(tutor, level):
    for step in level.steps:
        staging, element = stage_step(level, step), add(tutor, "step")
        if staging.cell:
            add(add(element, "cells"), "cell", **staging.cell)
        if staging.name:
            add(add(element, "names"), "name", data=staging.name)
        add(element, "dark", **staging.dark)
        if staging.pointer:
            add(add(element, "pointers"), "pointer", **staging.pointer)
        add(element, "message", mes=step.string_id, **staging.message)


def read_road(path):
    return [[round(float(value)) for value in line.split()] for line in path.read_text().splitlines()]


def add_maps(root, level_folder, road_files):
    tutorial = add(root, "tutorial")
    first_number = 1
    for index, road_file in enumerate(road_files):
        path = level_folder / f"map_{index + 1}.txt"
        levels, road = read_levels(path, first_number), read_road(road_file)
        require(len(levels) == len(road), path, f"{len(levels)} levels, but the road has places for {len(road)}")
        loc = add(root, "loc", atlas=f"map_{index + 1}_atlas", xml=f"map_{index % MAP_DESCRIPTORS + 1}_atlas.png")
        for level, position in zip(levels, road):
            add_level(loc, level, position)
            if level.steps:
                add_tutor(add(tutorial, "tutor", map=index, lev=level.number - first_number), level)
        first_number += len(levels)


def read_xml(path):
    try:
        return ET.parse(path).getroot()
    except ET.ParseError as error:
        sys.exit(f"{path}: {error}")


def write_xml(root, path):
    ET.indent(root, space="")
    ET.ElementTree(root).write(path, encoding="UTF-8", xml_declaration=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--sources", type=Path, required=True, help="the data folder")
    parser.add_argument("--roads", type=Path, nargs="+", required=True, help="each map's level positions, in order")
    parser.add_argument("--assets", type=Path, required=True, help="the folder to write into")
    arguments = parser.parse_args()

    root = ET.Element("data")
    for path in sorted((arguments.sources / "game").glob("*.xml")):
        root.extend(read_xml(path))
    try:
        add_maps(root, arguments.sources / "levels", arguments.roads)
    except LevelError as error:
        sys.exit(str(error))
    write_xml(root, arguments.assets / "locs.xml")
    write_xml(read_xml(arguments.sources / "upgrades.xml"), arguments.assets / "upgrades.xml")
    for language in ("ru", "en"):
        write_xml(read_xml(arguments.sources / "strings" / f"{language}.xml"), arguments.assets / f"lang_{language}.xml")


if __name__ == "__main__":
    main()
