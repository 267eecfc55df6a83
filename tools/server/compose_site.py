"""Writes the documents of the local server's site: the version file, the main data and the sample people."""

import argparse
import json
import pathlib
import random
import shutil
import xml.etree.ElementTree as ET

CONFIG_FOLDERS = ("Torvane/config/config_1_5_10", "Torvane/config_debug")
DOCUMENTS = {"locs": "locs.xml", "ru": "lang_ru.xml", "en": "lang_en.xml"}


def main_data(assets):
    """The game's own data and string tables as one download."""
    root = ET.Element("data")
    for tag, file in DOCUMENTS.items():
        document = ET.parse(assets / file).getroot()
        document.tag = tag
        root.append(document)
    return root


def scores(friend, levels):
    """A believable score for each level won: from a little under the second star to a little over the third."""
    chance = random.Random(friend["id"])
    return [int(chance.uniform(0.85 * int(level.get("star_2")), 1.1 * int(level.get("star_3")))) // 10 * 10
            for level in levels[:friend["levels_won"]]]


def people(source, levels):
    everyone = json.loads(source.read_text(encoding="utf-8"))
    for person in (everyone["player"], *everyone["friends"], *everyone["invitable"]):
        person["picture"] = f"{{origin}}/social/pictures/{person['id']}.png"
    for friend in everyone["friends"]:
        friend["scores"] = scores(friend, levels)
    return everyone


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    for option in ("--sources", "--assets", "--site"):
        parser.add_argument(option, type=pathlib.Path, required=True)
    paths = parser.parse_args()

    for folder in (*CONFIG_FOLDERS, "social"):
        (paths.site / folder).mkdir(parents=True, exist_ok=True)
    data = main_data(paths.assets)
    for folder in CONFIG_FOLDERS:
        shutil.copyfile(paths.sources / "data_version.xml", paths.site / folder / "data_version.xml")
        ET.ElementTree(data).write(paths.site / folder / "main_data.xml", encoding="UTF-8", xml_declaration=True)
    everyone = people(paths.sources / "people.json", data.findall("locs/loc//quad"))
    (paths.site / "social/people.json").write_text(json.dumps(everyone), encoding="utf-8")


if __name__ == "__main__":
    main()
