"""The 150 icons that a profile can have, the marks beside them and the arrows that move a profile."""
from resources.common.drawing import *

# The colours that the image lists leave out.
ICON_KEY = "#800080"
FIXED_MARK_KEY = "#00ffff"


def page(content=""):
    return sheet(2, 0, 12, 16) + content


def wide_page(content=""):
    return sheet(0, 2, 16, 12) + content


def turned_corner(right, bottom):
    """Shows that the back is printed too."""
    return polygon([(right - 7, bottom - 1), (right - 1, bottom - 1), (right - 1, bottom - 7)], ACCENT)


def pages_on_sheet(columns, rows):
    width, height = 14 // columns, 10 // rows
    return wide_page("".join(rect(2 + c * width, 4 + r * height, width - 2, height - 2, OUTLINE)
                             for c in range(columns) for r in range(rows)))


def fitted(text):
    return page(label(8, 5, text, 7, ACCENT) + polygon([(3, 11.5), (6, 9), (6, 14)], INK) + rect(6, 11, 4, 1, INK)
                + polygon([(13, 11.5), (10, 9), (10, 14)], INK))


TEXT = text_lines(4, 3, 8, 4, fill=OUTLINE)

# What a profile does. The built-in profiles have 0, 1, 5, 6, 7, 8 and 70.
SETTINGS = [
    page(label(8, 8, "1", 12)),
    page(TEXT),
    page(TEXT + turned_corner(14, 16)),
    page(rect(4, 3, 8, 3, CYAN) + rect(4, 6, 8, 3, MAGENTA) + rect(4, 9, 8, 3, YELLOW)),
    page(rect(4, 3, 8, 3, BLACK) + rect(4, 6, 8, 3, OUTLINE) + rect(4, 9, 8, 3, FAINT)),
    pages_on_sheet(2, 1),
    pages_on_sheet(2, 1) + turned_corner(16, 14),
    fitted("A4"),
    page(text_lines(4, 3, 8, 4) + line([(4.5, 12.5), (11.5, 3.5)], RED, 3)),
    page(polygon([(8, 3), (12, 8), (8, 13), (4, 8)], ACCENT)),
    wide_page(rect(1, 3, 14, 10, ACCENT_LIGHT) + polygon([(1, 13), (6, 6), (12, 13)], GREEN) + circle(12, 6, 2, AMBER)),
    pages_on_sheet(2, 2),
    sheet(0, 2, 8, 12) + sheet(7, 2, 9, 12) + rect(7, 4, 1, 3, RED) + rect(7, 9, 1, 3, RED),
    page(text_lines(4, 7, 8, 3) + line([(4.5, 4.5), (7, 2.5)], RED, 2)),
    page(text_lines(8, 3, 4, 4) + rect(4, 4, 2, 2, INK) + rect(4, 10, 2, 2, INK)),
    wide_page(line([(1, 3), (8, 9), (15, 3)], OUTLINE)),
    sheet(5, 0, 11, 12) + sheet(2, 2, 11, 12) + sheet(0, 4, 10, 12),
    wide_page(rect(3, 9, 2, 3, ACCENT) + rect(7, 7, 2, 5, GREEN) + rect(11, 4, 2, 8, RED)),
    page(rect(5, 3, 1, 10, OUTLINE) + rect(9, 3, 1, 10, OUTLINE) + text_lines(4, 4, 8, 3, 4, OUTLINE)),
    page(rect(4, 7, 8, 6, AMBER) + path("M6 7V5a2 2 0 0 1 4 0V7", None, INK)),
]
FIT_LETTER_INDEX = 70


def tile(colour, symbol):
    return rect(0, 0, 16, 16, colour) + symbol


# For telling profiles apart: 13 symbols in 8 colours, and the alphabet.
SYMBOLS = [
    circle(8, 8, 5, PAPER),
    polygon([(8, 2), (9.8, 6), (14, 6.4), (10.8, 9.3), (11.8, 13.6), (8, 11.3), (4.2, 13.6), (5.2, 9.3), (2, 6.4), (6.2, 6)], PAPER),
    path("M8 13.5C0 8 3 1 8 5C13 1 16 8 8 13.5Z", PAPER),
    rect(4, 2, 1, 12, PAPER) + polygon([(5, 2), (13, 5.5), (5, 9)], PAPER),
    line([(3.5, 8.5), (6.5, 11.5), (12.5, 4.5)], PAPER, 2),
    polygon([(8, 2), (14, 8), (12, 8), (12, 13), (4, 13), (4, 8), (2, 8)], PAPER),
    circle(8, 5, 3, PAPER) + path("M3 14a5 5 0 0 1 10 0Z", PAPER),
    rect(2, 4, 5, 2, PAPER) + rect(2, 6, 12, 7, PAPER),
    polygon([(10, 1), (4, 9), (7.5, 9), (6, 15), (12, 7), (8.5, 7)], PAPER),
    path("M3 13C2 5 8 3 13 3C13 9 11 14 3 13Z", PAPER),
    circle(8, 8, 5.5, None, PAPER) + line([(8, 5), (8, 8), (10.5, 9.5)], PAPER),
    polygon([(8, 3), (14, 13), (2, 13)], PAPER),
    rect(7, 3, 2, 7, PAPER) + rect(7, 11, 2, 2, PAPER),
]
COLOURS = (ACCENT, GREEN, AMBER, RED, MAGENTA, CYAN, OUTLINE, BLACK)

ICONS = [
    *SETTINGS,
    *(tile(colour, symbol) for symbol in SYMBOLS for colour in COLOURS),
    *(tile(INK, label(8, 8, letter, 13, PAPER)) for letter in "ABCDEFGHIJKLMNOPQRSTUVWXYZ"),
]
ICONS[FIT_LETTER_INDEX] = fitted("LT")
assert len(set(ICONS)) == 150


def strip(name, icons):
    drawing = "".join(transformed(f"translate({16 * index} 0)", drawing) for index, drawing in enumerate(icons))
    bitmap(name, 16 * len(icons), 16, drawing, background=ICON_KEY)


strip("IDB_PROFILE_ICONS", ICONS[:100])
strip("IDB_MORE_PROFILE_ICONS", ICONS[100:])
bitmap("IDB_CONFIGURED_PROFILE", 16, 16, background=KEY,
       drawing=page(text_lines(4, 4, 8, 3, 4, OUTLINE) + rect(9, 3, 2, 3, ACCENT) + rect(5, 7, 2, 3, ACCENT)
                    + rect(7, 11, 2, 3, ACCENT)))

# A padlock and an asterisk, in whole pixels so that nothing blends with the key.
bitmap("IDB_FIXED_PROFILE_MARK", 6, 16, background=FIXED_MARK_KEY,
       drawing=rect(0, 8, 5, 4, AMBER) + rect(1, 5, 3, 1, AMBER) + rect(1, 5, 1, 3, AMBER) + rect(3, 5, 1, 3, AMBER))
bitmap("IDB_MODIFIED_PROFILE_MARK", 6, 16, background=KEY,
       drawing=rect(2, 5, 1, 5, RED) + rect(1, 7, 3, 1, RED) + "".join(rect(x, y, 1, 1, RED) for x in (0, 4) for y in (6, 8)))

for direction, turn in (("UP", 0), ("DOWN", 180)):
    for state, face, edge, colour in (("", PAPER, OUTLINE, INK), ("_PRESSED", ACCENT_LIGHT, ACCENT, ACCENT),
                                      ("_FOCUSED", PAPER, ACCENT, ACCENT), ("_DISABLED", PAPER_BACK, FAINT, FAINT)):
        arrow = polygon([(10, 4), (16, 11), (4, 11)], colour) + rect(8, 11, 4, 5, colour)
        bitmap(f"IDB_MOVE_{direction}{state}", 20, 20, background=KEY,
               drawing=rect(0, 0, 20, 20, face, edge) + transformed(f"rotate({turn} 10 10)", arrow))
