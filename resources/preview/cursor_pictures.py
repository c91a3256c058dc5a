"""The preview's cursors: an arrow, and beside it a small sheet that shows what a click will do."""
from resources.common.drawing import *

ARROW = polygon([(0.5, 0.5), (0.5, 14.5), (4, 11.2), (6.5, 16.5), (8.8, 15.4), (6.4, 10.3), (10.6, 10.3)], PAPER, BLACK)
# x, y, width and height of the small sheet.
SHAPES = {"TALL": (15, 10, 16, 21), "WIDE": (11, 15, 21, 16)}
EDGES = ("TOP", "BOTTOM", "LEFT", "RIGHT")


def pointer(name, drawing):
    cursor(f"IDCUR_{name}", 32, 32, drawing + ARROW, hot_spot=(0, 0))


def paper(shape):
    return rect(*SHAPES[shape], PAPER, INK)


def bound(shape, edge):
    x, y, width, height = SHAPES[shape]
    x, y, width, height = x + 1, y + 1, width - 2, height - 2
    band = {"TOP": (x, y, width, 3), "BOTTOM": (x, y + height - 3, width, 3),
            "LEFT": (x, y, 3, height), "RIGHT": (x + width - 3, y, 3, height)}[edge]
    return paper(shape) + rect(*band, AMBER)


def staples(shape, edge, place):
    x, y, width, height = SHAPES[shape]
    vertical = edge in ("LEFT", "RIGHT")
    if place == "MIDDLE":
        if vertical:
            column = x + 2 if edge == "LEFT" else x + width - 4
            return "".join(rect(column, y + height // 2 + offset, 2, 4, RED) for offset in (-5, 2))
        row = y + 2 if edge == "TOP" else y + height - 4
        return "".join(rect(x + width // 2 + offset, row, 4, 2, RED) for offset in (-5, 2))
    right = edge == "RIGHT" or (not vertical and place == "END")
    bottom = edge == "BOTTOM" or (vertical and place == "END")
    ends = [(x + (width - dx if right else dx), y + (height - dy if bottom else dy)) for dx, dy in ((3, 7), (7, 3))]
    return line(ends, RED, 2.2)


def pages(shape, columns, rows):
    x, y, width, height = SHAPES[shape]
    cell_width, cell_height = (width - 5 - columns) // columns, (height - 5 - rows) // rows
    left = x + (width - columns * (cell_width + 1) + 1) // 2
    top = y + (height - rows * (cell_height + 1) + 1) // 2
    return paper(shape) + "".join(
        rect(left + column * (cell_width + 1), top + row * (cell_height + 1), cell_width, cell_height, ACCENT)
        for column in range(columns) for row in range(rows))


for shape in SHAPES:
    for edge in EDGES:
        pointer(f"BIND_{shape}_{edge}", bound(shape, edge))
        for place in ("START", "MIDDLE", "END"):
            pointer(f"STAPLE_{shape}_{edge}_{place}", paper(shape) + staples(shape, edge, place))
    pointer(f"1_UP_{shape}", pages(shape, 1, 1))
    pointer(f"2_UP_{shape}", pages(shape, 1, 2) if shape == "TALL" else pages(shape, 2, 1))
    pointer(f"4_UP_{shape}", pages(shape, 2, 2))

UPRIGHT_FOLD = paper("WIDE") + rect(21, 16, 1, 14, OUTLINE)
FOLD_ACROSS = paper("TALL") + rect(16, 20, 14, 1, OUTLINE)
pointer("FOLD_UPRIGHT_REMOVE", UPRIGHT_FOLD)
pointer("FOLD_UPRIGHT_ADD", UPRIGHT_FOLD + rect(20, 18, 3, 4, RED) + rect(20, 24, 3, 4, RED))
pointer("FOLD_ACROSS_REMOVE", FOLD_ACROSS)
pointer("FOLD_ACROSS_ADD", FOLD_ACROSS + rect(18, 19, 4, 3, RED) + rect(24, 19, 4, 3, RED))

pointer("BINDING", bound("TALL", "LEFT") + text_lines(21, 14, 7, 5))
pointer("STAPLER", rect(12, 27, 19, 3, INK, radius=1) + line([(29, 25), (14, 19)], RED, 4) + circle(28.5, 26, 2, INK))
pointer("WATERMARK", paper("TALL") + text_lines(18, 13, 10, 6) + line([(19, 26), (27, 15)], RED, 2.5))
pointer("PAGE_OPTIONS", paper("TALL") + rect(17, 12, 12, 17, None, ACCENT) + text_lines(20, 15, 6, 4))

cursor("IDCUR_HAND", 32, 32, path(
    "M5.5 12 V2.2 a1.7 1.7 0 0 1 3.4 0 V7.5 a1.5 1.5 0 0 1 3 0.4 a1.5 1.5 0 0 1 3 0.8 a1.4 1.4 0 0 1 2.8 0.8 V15 "
    "Q17.7 18 15.5 21.5 H7 Q4.5 17 1.2 12.5 a1.5 1.5 0 0 1 2.3 -1.8 Z M8.9 7.5 V11 M11.9 8 V11 M14.9 8.8 V11.4",
    PAPER, BLACK), hot_spot=(7, 0))
