"""Reads the level files that data/levels/README.md describes."""

import re
from dataclasses import dataclass, field

BOARD_SIZE = 9
PANEL_ROWS = 3  # The level screen has room for this many goals, and as many boosters.
COLOURS = ("red", "yellow", "green", "blue", "purple")
CELL_CODES = {".": 0, "o": 1, "1": 2, "2": 3, "x": 5, "*": 6, "@": 7, "#": 8}
GEM_KINDS = {".": 0} | {colour[0]: kind for kind, colour in enumerate(COLOURS)}
GOAL_CELLS = {"clay": "12", "locks": "x@", "stones": "#", "items": "*@"}

GOAL = rf"score|{'|'.join(GOAL_CELLS)}|[1-9]\d* (?:{'|'.join(COLOURS)})"
SETTINGS = {
    "colours": r"[345]",
    "moves": r"[1-9]\d*",
    "time": r"[1-9]\d*",
    "stars": r"[1-9]\d* \d+ \d+",
    "goals": rf"(?:{GOAL})(?:, (?:{GOAL}))*",
    "boosters": r"\w+(?:, \w+)*",
    "gate": r"\d+ stars(?: or \d+ coins)?",
    "super bonus": r"yes|no",
}


class LevelError(Exception):
    pass


@dataclass
class Step:
    """One step of a level's tutorial."""

    string_id: str
    action: str
    place: str


@dataclass
class Level:
    number: int
    place: str  # File and line, for messages.
    settings: dict[str, str] = field(default_factory=dict)
    board: list[str] = field(default_factory=list)
    gems: list[str] = field(default_factory=list)
    steps: list[Step] = field(default_factory=list)

    def numbers(self, setting):
        return [int(number) for number in re.findall(r"\d+", self.settings.get(setting, ""))]

    def items(self, setting):
        return self.settings[setting].split(", ") if setting in self.settings else []

    def collect_goals(self):
        """Pairs of a gem kind and how many of it to collect."""
        goals = [goal.split() for goal in self.items("goals") if goal[0].isdigit()]
        return [(COLOURS.index(colour), int(count)) for count, colour in goals]

    def has_cells(self, cells):
        return any(cell in row for row in self.board for cell in cells)


def require(condition, place, problem):
    if not condition:
        raise LevelError(f"{place}: {problem}")


def read_row(text, alphabet, place):
    row = "".join(text.split())
    require(len(row) == BOARD_SIZE and set(row) <= set(alphabet), place, f"a row is nine of {' '.join(alphabet)}")
    return row


def read_picture_line(level, line, place):
    cells, _, gems = line.partition("|")
    level.board.append(read_row(cells, CELL_CODES, place))
    if gems:
        level.gems.append(read_row(gems, GEM_KINDS, place))
        require(len(level.gems) == len(level.board), place, "fixed gems start at the top row and skip none")


def read_setting(level, line, place):
    name, _, value = line.partition(": ")
    require(name in SETTINGS, place, f"there is no setting '{name}'")
    require(name not in level.settings, place, f"'{name}' is set twice")
    require(re.fullmatch(SETTINGS[name], value), place, f"'{value}' is not a value for '{name}'")
    level.settings[name] = value


def check(level):
    """Catches a designer's slips. What would break the game, the game checks for itself."""
    place = level.place
    for setting in ("colours", "stars", "goals"):
        require(setting in level.settings, place, f"'{setting}' is missing")
    require(("moves" in level.settings) != ("time" in level.settings), place, "set either 'moves' or 'time'")
    require(len(level.board) == BOARD_SIZE, place, "a board has nine rows")

    goals, boosters = level.items("goals"), level.items("boosters")
    require(max(len(goals), len(boosters)) <= PANEL_ROWS, place, "the panels hold three goals and three boosters")
    for goal, cells in GOAL_CELLS.items():
        require(goal not in goals or level.has_cells(cells), place, f"the board has no {goal}")
    require("items" in goals or not level.has_cells(GOAL_CELLS["items"]), place, "list 'items' as a goal")
    kinds = [kind for kind, _ in level.collect_goals()]
    require(len(set(kinds)) == len(kinds) <= 2, place, "collect at most two colours, each listed once")
    colours = int(level.settings["colours"])
    require(all(kind < colours for kind in kinds), place, "a goal's colour is not in play")
    for cells, gems in zip(level.board, level.gems):
        holes_match = all((cell == ".") == (gem == ".") for cell, gem in zip(cells, gems))
        require(holes_match, place, "fixed gems have '.' over holes, and only there")
        in_play = all(gem == "." or GEM_KINDS[gem] < colours for gem in gems)
        require(in_play, place, "a fixed gem's colour is not in play")
    useless = "plus_move" if "time" in level.settings else "plus_time"
    require(useless not in boosters, place, f"'{useless}' does nothing on this level")


def read_levels(path, first_number):
    levels = []
    for line_number, text in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        place = f"{path}:{line_number}"
        line = text.partition("//")[0].rstrip()
        if not line:
            continue
        if not levels or line.startswith("level "):
            number = first_number + len(levels)
            require(line == f"level {number}", place, f"expected 'level {number}'")
            levels.append(Level(number, place))
        elif line.startswith(" "):
            read_picture_line(levels[-1], line, place)
        elif line.startswith("step "):
            string_id, _, action = line.removeprefix("step ").partition(": ")
            levels[-1].steps.append(Step(string_id, action, place))
        else:
            read_setting(levels[-1], line, place)
    for level in levels:
        check(level)
    return levels
