from resources.common.drawing import *


def letter(x, y, width, height, fill=PAPER):
    return sheet(x, y, width, height, fill) + label(x + width / 2, y + height / 2, "A", 15, ACCENT)


icon("IDI_PORTRAIT", 32, 32, letter(6, 3, 20, 26))
icon("IDI_LANDSCAPE", 32, 32, letter(3, 6, 26, 20))
icon("IDI_GUTTER", 32, 32, sheet(7, 4, 19, 24) + rect(8, 5, 6, 22, ACCENT_LIGHT) + text_lines(16, 8, 8, 6) +
     line([(14, 5), (14, 27)], ACCENT, dashes="2 2") + polygon([(9, 13), (13, 16), (9, 19)], ACCENT))
icon("IDI_PERFECT_BINDING", 32, 32, polygon([(6.5, 7.5), (11.5, 3.5), (26.5, 3.5), (26.5, 24.5), (22.5, 28.5)], PAPER, OUTLINE) +
     rect(6, 7, 17, 22, ACCENT) + rect(9, 7, 1, 22, ACCENT_LIGHT) + rect(12, 12, 8, 2, PAPER) + rect(12, 16, 6, 1, PAPER))
icon("IDI_LOCK", 16, 16, path("M5 8 V5.5 a3 3 0 0 1 6 0 V8", None, OUTLINE, 1.6) + rect(3, 7, 10, 8, AMBER, radius=1) +
     rect(7, 9, 2, 4, INK))

# ---- Finishing: the sets that come out, with what is done to their top sheet.

# The edge of a folded sheet, seen from above, in a square of 10.
FOLDS = {
    "Z": [(1, 1), (9, 1), (1, 9), (9, 9)],
    "C": [(7, 5.5), (0, 5.5), (0, 9), (10, 9), (10, 2), (1, 2)],
    "MIDDLE": [(1, 1), (5, 9), (9, 1)],
    "CENTRE": [(1, 9), (5, 1), (9, 9)],
    "ACCORDION": [(0, 9), (3, 1), (7, 9), (10, 1)],
    "FOUR_PANEL": [(0, 1), (2.5, 9), (5, 1), (7.5, 9), (10, 1)],
}


def finishing(name):
    words = name.split("_")
    fold = next((edge for kind, edge in FOLDS.items() if f"_{kind}_FOLD" in "_" + name), None)
    if "GROUP" in words:
        numbers = "111"
    else:
        numbers = "321" if "SORT" in words or "STAPLE" in words else "   "
    if "ROTATE" in words:
        drawing, (x, y) = sheet(5, 9, 26, 17, ACCENT_LIGHT), (2, 5)
    elif "SHIFT" in words:
        drawing, (x, y) = sheet(14, 1, 17, 22, ACCENT_LIGHT) + sheet(12, 3, 17, 22, ACCENT_LIGHT), (2, 9)
        drawing += sheet(4, 7, 17, 22)
    else:
        drawing, (x, y) = "", (2, 10)
        for left, top, number in ((12, 0, numbers[0]), (7, 5, numbers[1])):
            drawing += sheet(left, top, 17, 22) + label(left + 14, top + 4.5, number, 7, OUTLINE)
    drawing += sheet(x, y, 17, 22)
    drawing += label(x + 10, y + 12, "1", 12) if numbers.strip() else text_lines(x + 6, y + 5, 8, 5)
    if "STAPLE" in words:
        drawing += line([(x + 2.5, y + 6), (x + 6, y + 2.5)], RED, 2)
    if "PUNCH" in words:
        drawing += circle(x + 3.5, y + 10, 1.4, ACCENT) + circle(x + 3.5, y + 16, 1.4, ACCENT)
    if fold:
        drawing += rect(17, 17, 15, 15, ACCENT, radius=3) + transformed("translate(19.5 19.5)", line(fold, PAPER, 1.3))
    icon("IDI_FINISH_" + name, 32, 32, drawing)


for name in ("OFF", "ROTATE", "SORT_ROTATE", "SORT", "SHIFT", "SORT_SHIFT", "STAPLE", "STAPLE_GROUP"):
    finishing(name)
for method in ("", "GROUP_", "SORT_", "SHIFT_", "SORT_SHIFT_", "STAPLE_", "STAPLE_GROUP_"):
    for extra in ("Z_FOLD", "PUNCH", "Z_FOLD_PUNCH"):
        finishing(method + extra)
for method in ("", "GROUP_", "SORT_"):
    for kind in ("C", "MIDDLE", "CENTRE", "ACCORDION", "FOUR_PANEL"):
        finishing(f"{method}{kind}_FOLD")


# ---- Print styles: the open document, as its reader holds it.

def masked(name, width, height, drawing):
    bitmap(name, width, height, drawing)
    mask(name + "_MASK", width, height, drawing)


def numbered(x, y, width, height, number):
    return sheet(x, y, width, height, PAPER if number else PAPER_BACK) + label(x + width / 2, y + height / 2, number, 10)


masked("IDB_STYLE_ONE_SIDED", 32, 32, numbered(1, 6, 15, 20, "") + numbered(15, 6, 15, 20, "2") + rect(15, 6, 1, 20, ACCENT))
masked("IDB_STYLE_LONG_EDGE", 32, 32, numbered(1, 6, 15, 20, "2") + numbered(15, 6, 15, 20, "3") + rect(15, 6, 1, 20, ACCENT))
masked("IDB_STYLE_SHORT_EDGE", 32, 32, numbered(9, 0, 14, 16, "2") + numbered(9, 15, 14, 16, "3") + rect(9, 15, 14, 1, ACCENT))
STITCHES = rect(14, 9, 3, 4, RED) + rect(14, 18, 3, 4, RED)
for name, behind in (("BOOKLET", PAPER_BACK), ("DEVICE_BOOKLET", ACCENT_LIGHT)):
    spread = sheet(0, 7, 31, 20, behind) + numbered(2, 5, 14, 20, "2") + numbered(15, 5, 14, 20, "3")
    masked("IDB_STYLE_" + name, 32, 32, spread)
    bitmap(f"IDB_STYLE_{name}_STITCHED", 32, 32, spread + STITCHES)


# ---- Mixed paper sizes: a smaller sheet on a larger one, and where they are bound.

def mixed(large, small, edge):
    """The smaller sheet lies against the bound edge."""
    width, height = large
    x, y = (48 - width) // 2, (40 - height) // 2
    left = x + (width - small[0] if edge == "RIGHT" else 0)
    top = y + (height - small[1] if edge == "BOTTOM" else 0)
    band = {"LEFT": (x, y, 3, height), "RIGHT": (x + width - 3, y, 3, height),
            "TOP": (x, y, width, 3), "BOTTOM": (x, y + height - 3, width, 3)}[edge]
    return (sheet(x, y, width, height, ACCENT_LIGHT) + sheet(left, top, *small) +
            text_lines(left + 5, top + 6, small[0] - 10, (small[1] - 9) // 3) + rect(*band, ACCENT))


ACROSS = ("LEFT", "TOP", "RIGHT", "TOP")
DOWN = ("TOP", "LEFT", "TOP", "RIGHT")
for name, large, small, edges in (("SIDE_BY_SIDE", (46, 32), (23, 32), ACROSS), ("STACKED", (28, 40), (28, 20), DOWN),
                                  ("LEGAL_PORTRAIT", (24, 40), (24, 31), DOWN), ("LEGAL_LANDSCAPE", (44, 27), (34, 27), ACROSS)):
    for pattern, edge in enumerate(edges, 1):
        bitmap(f"IDB_MIXED_{name}_{pattern}", 48, 40, mixed(large, small, edge))
    mask(f"IDB_MIXED_{name}_MASK", 48, 40, mixed(large, small, edges[0]))
for name, large, small in (("PORTRAIT", (30, 40), (22, 30)), ("LANDSCAPE", (44, 32), (32, 23))):
    for pattern, edge in enumerate(("TOP", "LEFT", "BOTTOM", "RIGHT"), 1):
        masked(f"IDB_MIXED_FREE_{name}_{pattern}", 48, 40, mixed(large, small, edge))

# ---- Effects: one page, as it is printed.

for name, paper, ink, soft in (("", PAPER, INK, FAINT), ("NEGATIVE_", BLACK, PAPER, OUTLINE)):
    page = (rect(0, 0, 56, 72, paper, OUTLINE) + label(18, 20, "R", 28, ink) + circle(44, 13, 4, soft) +
            polygon([(31, 30), (38, 17), (43, 25), (45, 22), (49, 30)], soft) + text_lines(8, 39, 41, 7, 4, soft))
    bitmap("IDB_EFFECT_" + (name[:-1] or "NONE"), 56, 72, page, KEY)
    bitmap(f"IDB_EFFECT_{name}MIRROR", 56, 72, transformed("matrix(-1 0 0 1 56 0)", page), KEY)
