"""The pieces of a sheet that the preview does not draw from lines. They join those lines pixel for pixel."""
from resources.common.drawing import *

# As in src/preview/drawing/colours.h.
WORK_AREA = "#d6ebff"
INKS = {
    "w": PAPER,
    "g": "#909090",  # an edge in the light
    "d": "#606060",  # an edge in the shade
    "s": "#a0afbe",  # the shadow on the work area
    "l": "#e1e1e1",
    "h": "#d5dae1",  # the inside of a curl
    "b": WORK_AREA,
    "a": ACCENT,
}


def pixels(name, rows):
    """A keyed bitmap from one letter of INKS for each pixel; a dot is left out."""
    drawing = "".join(rect(x, y, 1, 1, INKS[ink]) for y, row in enumerate(rows) for x, ink in enumerate(row) if ink != ".")
    bitmap(name, len(rows[0]), len(rows), drawing, background=KEY)


def transposed(rows):
    return ["".join(column) for column in zip(*rows)]


def both_ways(upright_name, lying_name, rows):
    pixels(upright_name, rows)
    pixels(lying_name, transposed(rows))


# An open booklet: its top and bottom edges sink towards the fold and towards the outer corners.
FOLD_DEPTH = 5
FOLD_DIPS = [0, 0, 1, 1, 1, 1, 1, 2, 2, 2, 3, 3, 3, 2, 2, 2, 1, 1, 1, 1, 1, 0, 0]
CORNER_DIPS = [2, 2, 1, 1, 1, 1, 0, 0, 0, 0]


def top_edge(dips, inks):
    """`inks` are what lies below the edge in each column."""
    return transposed([("." * dip + ink.replace("w", "g")).ljust(FOLD_DEPTH, ink) for dip, ink in zip(dips, inks)])


def bottom_edge(dips, inks):
    return transposed([(ink * dip + ("s" if ink == "s" else "d") + "s").ljust(FOLD_DEPTH, ".") for dip, ink in zip(dips, inks)])


for top, bottom, left, right, dips, inks in (
    ("TOP", "BOTTOM", "LEFT", "RIGHT", FOLD_DIPS, "w" * 11 + "g" + "w" * 11),
    ("TOP_LEFT", "BOTTOM_LEFT", "TOP_LEFT", "TOP_RIGHT", CORNER_DIPS, "g" + "w" * 9),
    ("TOP_RIGHT", "BOTTOM_RIGHT", "BOTTOM_LEFT", "BOTTOM_RIGHT", CORNER_DIPS[-2::-1] + [3], "w" * 8 + "ds"),
):
    both_ways(f"IDB_FOLD_UPRIGHT_{top}", f"IDB_FOLD_ACROSS_{left}", top_edge(dips, inks))
    both_ways(f"IDB_FOLD_UPRIGHT_{bottom}", f"IDB_FOLD_ACROSS_{right}", bottom_edge(dips, inks))

# A strip that is turned back: its rounded corner, and the open end of its roll.
both_ways("IDB_CURL_RIGHT_CORNER", "IDB_CURL_BOTTOM_CORNER",
          ["gg....", "wwg...", "wwwd..", "wwwds.", "wwwwd.", "wwwwds", "wwwwds", "wwwwds"])
both_ways("IDB_CURL_LEFT_CORNER", "IDB_CURL_TOP_CORNER",
          ["...ggg", "..gwww", ".gwwww", ".gwwww", "gwwwww", "gwwwww", "gwwwww", "gwwwww"])
RIGHT_END = ["ddwwds", "ssdwds", "hhhdds", "hhhdds", "hhhds.", "hhds..", "dds...", "ss...."]
LEFT_END = ["gwwddd", "gwdsss", "gdhhhh", "gdhhhh", ".dhhhh", "..dhhh", "...ddd", "....ss"]
pixels("IDB_CURL_RIGHT_END", RIGHT_END)
pixels("IDB_CURL_LEFT_END", LEFT_END)
# A strip that lies across the sheet is one pixel longer.
pixels("IDB_CURL_BOTTOM_END", transposed(["wwwwds"] + RIGHT_END[:3] + RIGHT_END[4:]))
pixels("IDB_CURL_TOP_END", transposed(["gwwwww"] + LEFT_END[:3] + LEFT_END[4:]))

# The ends of a bound book's spine. The arrows say that its pages turn about it.
both_ways("IDB_SPINE_TOP", "IDB_SPINE_LEFT", [
    "g.............g",
    "wgg.........ggw",
    "wwwg.......gwww",
    "wwwg.......gwww",
    "wwwwg.....gwwww",
    "wwwwgggggggwwww",
    "wwwwgsllllgwwww",
    "wwwwgsllllgwwww",
    "wwwwgsllllgwwww",
    "wwwwgsllllgwwww",
])
both_ways("IDB_SPINE_BOTTOM", "IDB_SPINE_RIGHT", ["." * 23] * 7 + [
    "..a.................a..",
    ".aaa...............aaa.",
    "aaaaa...ddddddd...aaaaa",
    "..a......sssssss....a..",
    "..aa...............aa..",
    "...aa.............aa...",
    "....aaaa.......aaaa....",
    ".......aaaaaaaaa.......",
])

pixels("IDB_PUNCH_HOLE", ["..ddd..", ".dsssd.", "dsbbbbg", "dsbbbbg", "dsbbbbg", ".dbbbg.", "..ggg.."])

# What a poster shows: one picture that is plainly cut by the tiles.
PHOTO = (rect(0, 0, 68, 56, "#bfe2f8") + circle(51, 15, 7, AMBER)
         + polygon([(24, 46), (46, 24), (68, 44), (68, 46)], "#7f9cc0")
         + polygon([(0, 36), (22, 12), (52, 46), (0, 46)], "#54749e")
         + polygon([(15.6, 19), (22, 12), (28.2, 19), (24.5, 18), (22, 21), (19.5, 18)], PAPER)
         + path("M0 44 Q18 38 36 44 T68 43 V56 H0 Z", "#58b374") + path("M0 52 Q30 45 68 52 V56 H0 Z", GREEN))
bitmap("IDB_POSTER_PHOTO", 68, 56, PHOTO, depth=8)
bitmap("IDB_POSTER_PHOTO_MONO", 68, 56, PHOTO, depth=8)
mask("IDB_POSTER_PHOTO_MASK", 68, 56, rect(0, 0, 68, 56, BLACK))
