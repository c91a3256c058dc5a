import itertools

from resources.common.drawing import *

# One colour for each kind of sheet, in the legend, its key and the list.
COLOURS = {"RANGE": ACCENT, "INSERTION": AMBER, "COVER": GREEN}

for kind, colour in COLOURS.items():
    page = rect(2, 0, 12, 16, colour, INK) + (text_lines(4, 4, 8, 3, fill=PAPER) if kind == "RANGE" else "")
    if kind == "COVER":
        page += rect(5, 4, 6, 3, PAPER)
    for use in ("KEY", "ROW"):
        bitmap(f"IDB_EX_{use}_{kind}", 16, 16, page)
        mask(f"IDB_EX_{use}_{kind}_MASK", 16, 16, page)


def legend(front, back, insert, pages):
    """A document fanned out from its last sheet to its first."""
    sheets = [PAPER] * 9
    for present, place, kind in ((back, 0, "COVER"), (insert, 3, "INSERTION"), (pages, 5, "RANGE"), (pages, 6, "RANGE"),
                                 (front, 8, "COVER")):
        if present:
            sheets[place] = COLOURS[kind]
    drawing = "".join(rect(90 - 10 * i, 4 + 7 * i, 80, 110, fill, OUTLINE if fill == PAPER else INK)
                      for i, fill in enumerate(sheets))
    if front:
        return drawing + rect(24, 82, 52, 20, PAPER) + text_lines(30, 88, 40, 2, 6, OUTLINE)
    return drawing + text_lines(20, 74, 60, 13, 6)


for present in itertools.product((False, True), repeat=4):
    suffix = "".join(word for word, has in zip(("_FRONT", "_BACK", "_INSERT", "_RANGE"), present) if has)
    bitmap("IDB_LEGEND" + suffix, 176, 176, legend(*present), background=KEY, depth=8)

SHARP = sheet(3, 3, 26, 26) + circle(16, 16, 8, INK)
SOFT = sheet(3, 3, 26, 26) + "".join(f'<g opacity="0.22">{circle(16, 16, r, INK)}</g>' for r in range(4, 12))
for name, drawing in (("IDI_EX_SHARP", SHARP), ("IDI_EX_SOFT", SOFT)):
    icon(name, 32, 32, drawing)
    icon(name + "_GREYED", 32, 32, greyed(drawing))
