"""Works out where the hole, the arrow and the mascot of a tutorial step go. data/levels/README.md describes steps."""

import re
from dataclasses import dataclass

from levels import BOARD_SIZE, LevelError, require

# The level screen's measures.
CELL = 64
PANEL_WIDTH = 196
LIMIT_HEIGHT = 130
LIMIT_UPRIGHT_X = 412
GOAL_HEIGHT = 74
BOOSTER_SIDE = 90
BOOSTER_STEP = 108

ARROW_GAP = 8
SWIPES = {"left": (-1, 0), "right": (1, 0), "up": (0, -1), "down": (0, 1)}
# How far the game sways an arrow that points that way, on the stage whatever the board's scale.
SWAYS = {"left": (15, 0), "right": (-15, 0), "up": (0, -15), "down": (0, 15)}
CELL_NAME = r"[a-i][1-9]"
CELL_ACTION = rf"(?:tap ({CELL_NAME})|swipe ({CELL_NAME}) ({'|'.join(SWIPES)}))(?: in ({CELL_NAME})-({CELL_NAME}))?"
RABBIT = r"rabbit (?:(left|right) )?(-?\d+) (-?\d+), upright (-?\d+) (-?\d+)"


@dataclass
class Staging:
    """The attributes of a step's elements. The rabbit stands on its side unless the step says otherwise."""

    dark: dict
    side: str
    message: dict | None = None
    pointer: dict | None = None
    cell: dict | None = None
    name: str | None = None


def hole(mode, corner, upright_corner, size):
    return dict(zip(("mode", "x", "y", "vert_x", "vert_y", "width", "height"), (mode, *corner, *upright_corner, *size)))


def mascot(side, place, upright_place):
    """Places are those of the bubble's centre, from the hole's corner. The mascot walks in from its own side."""
    start = {"start_x": -200 if side == "left" else 1700, "start_y": 400}
    return {"pos": side, "tween_time": 0.7} | start | dict(zip(("x", "y", "vert_x", "vert_y"), place + upright_place))


def place_mascot(step, placing, side):
    """The step's own words for where the rabbit stands, which may change its side."""
    match = re.fullmatch(RABBIT, placing)
    require(match, step.place, f"'{placing}' does not say where the rabbit stands")
    chosen, *numbers = match.groups()
    x, y, upright_x, upright_y = map(int, numbers)
    return mascot(chosen or side, (x, y), (upright_x, upright_y))


def arrow(tip, direction):
    """The arrow's tip, and the way that it points."""
    return {"x": tip[0], "y": tip[1], "pos": direction}


def across(goes_to, direction):
    """A swipe's arrow is as long as a cell. It sways about the place where its tip is in the middle of the cell that
    the gem goes to, and its tail in the middle of the gem's own."""
    return arrow([at - int(sway / 2) for at, sway in zip(goes_to, SWAYS[direction])], direction)


def pointing_at(centre, target_size, direction):
    """An arrow for a tap points at its target and sways about a place just short of it."""
    short_of = target_size // 2 + ARROW_GAP
    ways = zip(centre, SWIPES[direction], SWAYS[direction])
    return arrow([at - step * short_of - int(sway / 2) for at, step, sway in ways], direction)


def column_and_row(cell_name):
    return ord(cell_name[0]) - ord("a"), int(cell_name[1]) - 1


def first_used(level):
    used = [(x, y) for x in range(BOARD_SIZE) for y in range(BOARD_SIZE) if level.board[y][x] != "."]
    return min(x for x, _ in used), min(y for _, y in used)


def stage_cell(level, step, tapped, swiped, direction, first, last):
    """A swipe's arrow lies across its two cells, its tail on the gem that moves and its tip where that gem goes. A
    tap's arrow stands above the cell."""
    name = tapped or swiped
    column, row = column_and_row(name)
    goes_to = (column + SWIPES[direction][0], row + SWIPES[direction][1]) if direction else (column, row)
    if first:
        (left, top), (right, bottom) = column_and_row(first), column_and_row(last)
    else:
        (left, right), (top, bottom) = sorted((column, goes_to[0])), sorted((row, goes_to[1]))
    for (x, y), what in (((column, row), name), (goes_to, "the cell that it goes to")):
        require(left <= x <= right and top <= y <= bottom, step.place, f"{what} is not among the lit cells")
    origin_x, origin_y = first_used(level)
    corner = CELL * (left - origin_x), CELL * (top - origin_y)
    width, height = CELL * (right - left + 1), CELL * (bottom - top + 1)

    def centre(x, y):
        return CELL * (x - left) + CELL // 2, CELL * (y - top) + CELL // 2

    if direction:
        pointer = across(centre(*goes_to), direction)
    else:
        pointer = pointing_at(centre(column, row), CELL, "down")
    return Staging(dark=hole("center", corner, corner, (width, height)),
                   side="right",
                   pointer=pointer,
                   cell={"row": row, "column": column, "move": direction or "click"})


def stage_booster(level, step, booster):
    boosters = level.items("boosters")[::-1]
    require(booster in boosters, step.place, f"the level does not offer '{booster}'")
    half = BOOSTER_STEP // 2
    along = BOOSTER_STEP * boosters.index(booster) - half
    corner = -half - BOOSTER_SIDE // 2, along - BOOSTER_SIDE // 2
    upright_corner = along - half * (len(boosters) - 1), -half
    return Staging(dark=hole("right", corner, upright_corner, (BOOSTER_STEP, BOOSTER_STEP)),
                   side="left",
                   pointer=pointing_at((half, half), BOOSTER_SIDE, "right"),
                   name=booster)


def stage_panel(level, _, part):
    if part == "goals":
        dark = hole("left", (0, LIMIT_HEIGHT), (0, 0), (PANEL_WIDTH, GOAL_HEIGHT * len(level.items("goals"))))
    else:
        dark = hole("left", (0, 0), (LIMIT_UPRIGHT_X, 0), (PANEL_WIDTH, LIMIT_HEIGHT))
    return Staging(dark=dark, side="right", name="mascot")


ACTIONS = {CELL_ACTION: stage_cell, r"tap ([a-z_]+)": stage_booster, r"show (goals|limit)": stage_panel}


def stage_step(level, step):
    action, _, placing = step.action.partition("; ")
    for pattern, stage in ACTIONS.items():
        if match := re.fullmatch(pattern, action):
            staging = stage(level, step, *match.groups())
            staging.message = place_mascot(step, placing, staging.side)
            return staging
    raise LevelError(f"{step.place}: '{action}' is not something that a step can do")
