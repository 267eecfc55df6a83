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
CELL_NAME = r"[a-i][1-9]"
CELL_ACTION = rf"(?:tap ({CELL_NAME})|swipe ({CELL_NAME}) ({'|'.join(SWIPES)}))(?: in ({CELL_NAME})-({CELL_NAME}))?"


@dataclass
class Staging:
    """The attributes of a step's elements."""

    dark: dict
    message: dict
    pointer: dict | None = None
    cell: dict | None = None
    name: str | None = None


def hole(mode, corner, upright_corner, size):
    return dict(zip(("mode", "x", "y", "vert_x", "vert_y", "width", "height"), (mode, *corner, *upright_corner, *size)))


def mascot(side, place, upright_place):
    """Places are those of the bubble's centre, from the hole's corner. The mascot walks in from its own side."""
    start = {"start_x": -200 if side == "left" else 1700, "start_y": 400}
    return {"pos": side, "tween_time": 0.7} | start | dict(zip(("x", "y", "vert_x", "vert_y"), place + upright_place))


def arrow(centre, target_size, direction):
    """It stands behind its target, so on a gem it also shows which way to swipe."""
    x, y = (at - step * (target_size // 2 + ARROW_GAP) for at, step in zip(centre, SWIPES[direction]))
    return {"x": x, "y": y, "pos": direction}


def column_and_row(cell_name):
    return ord(cell_name[0]) - ord("a"), int(cell_name[1]) - 1


def first_used(level):
    used = [(x, y) for x in range(BOARD_SIZE) for y in range(BOARD_SIZE) if level.board[y][x] != "."]
    return min(x for x, _ in used), min(y for _, y in used)


def stage_cell(level, step, tapped, swiped, direction, first, last):
    name = tapped or swiped
    (column, row), (left, top), (right, bottom) = map(column_and_row, (name, first or name, last or name))
    require(left <= column <= right and top <= row <= bottom, step.place, f"{name} is not among the lit cells")
    origin_x, origin_y = first_used(level)
    corner = CELL * (left - origin_x), CELL * (top - origin_y)
    width, height = CELL * (right - left + 1), CELL * (bottom - top + 1)
    centre = CELL * (column - left) + CELL // 2, CELL * (row - top) + CELL // 2
    return Staging(dark=hole("center", corner, corner, (width, height)),
                   message=mascot("right", (width + 190, height // 2 + 40), (width // 4 - 48, height // 2 + 160)),
                   pointer=arrow(centre, CELL, direction or "down"),
                   cell={"row": row, "column": column, "move": direction or "click"})


def stage_booster(level, step, booster):
    boosters = level.items("boosters")[::-1]
    require(booster in boosters, step.place, f"the level does not offer '{booster}'")
    half = BOOSTER_STEP // 2
    along = BOOSTER_STEP * boosters.index(booster) - half
    corner = -half - BOOSTER_SIDE // 2, along - BOOSTER_SIDE // 2
    upright_corner = along - half * (len(boosters) - 1), -half
    return Staging(dark=hole("right", corner, upright_corner, (BOOSTER_STEP, BOOSTER_STEP)),
                   message=mascot("left", (-200, 240), (70, -100)),
                   pointer=arrow((half, half), BOOSTER_STEP, "right"),
                   name=booster)


def stage_panel(level, _, part):
    if part == "goals":
        dark = hole("left", (0, LIMIT_HEIGHT), (0, 0), (PANEL_WIDTH, GOAL_HEIGHT * len(level.items("goals"))))
    else:
        dark = hole("left", (0, 0), (LIMIT_UPRIGHT_X, 0), (PANEL_WIDTH, LIMIT_HEIGHT))
    return Staging(dark=dark, message=mascot("right", (PANEL_WIDTH + 190, 240 - dark["y"]), (0, 200)), name="mascot")


ACTIONS = {CELL_ACTION: stage_cell, r"tap ([a-z_]+)": stage_booster, r"show (goals|limit)": stage_panel}


def stage_step(level, step):
    for pattern, stage in ACTIONS.items():
        if match := re.fullmatch(pattern, step.action):
            return stage(level, step, *match.groups())
    raise LevelError(f"{step.place}: '{step.action}' is not something that a step can do")
