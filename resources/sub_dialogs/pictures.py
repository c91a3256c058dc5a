from resources.common.drawing import *


def folded(x, sheets, half, top=8, depth=32, fill=ACCENT):
    """Sheets folded into one another, seen from their top edge, with the spine at the bottom."""
    return "".join(line([(x - half + 3 * i, top), (x, top + depth - 6 * i), (x + half - 3 * i, top)],
                        fill if i == 0 else OUTLINE, 1.6) for i in range(sheets))


def card(drawing):
    return rect(0, 0, 64, 48, PAPER, FAINT) + drawing


bitmap("IDB_BOOKLET_ONE_SET", 64, 48, card(folded(32, 5, 20, 6, 36)), KEY)
bitmap("IDB_BOOKLET_SETS", 64, 48, card(folded(17, 3, 13) + folded(47, 3, 13)), KEY)
bitmap("IDB_BOOKLET_SINGLE_SHEETS", 64, 48, card("".join(folded(x, 1, 8) for x in (12, 32, 52))), KEY)


def creep(marks):
    """A closed booklet from its top edge: the further in a sheet lies, the more it sticks out."""
    sheets = "".join(path(f"M{42 + 6 * i} {10 + 4 * i} H{19 + i} a{14 - 4 * i} {14 - 4 * i} 0 0 0 0 {28 - 8 * i} H{42 + 6 * i}",
                          None, OUTLINE, 1.4) for i in range(3))
    return card(sheets + marks)


def span(left, right, y):
    return line([(left, y), (right, y)], ACCENT, 2) + "".join(line([(x, y - 2), (x, y + 2)], ACCENT) for x in (left, right))


bitmap("IDB_CREEP_BY_DEVICE", 64, 48, creep(""), KEY)
bitmap("IDB_CREEP_ENTIRE_COPY", 64, 48, creep(span(42.5, 54.5, 5)), KEY)
bitmap("IDB_CREEP_PER_PAGE", 64, 48, creep(span(42.5, 48.5, 5)), KEY)

# A drawer with paper in it, and a mark that is ticked when the printer may take it by itself.
DRAWER = sheet(2, 6, 11, 3) + rect(0, 8, 15, 8, PAPER_BACK, OUTLINE) + line([(5, 12), (10, 12)], INK, 2)
bitmap("IDB_SOURCE_AUTO_SELECT", 19, 16,
       DRAWER + circle(14, 5, 4.5, ACCENT) + line([(11.8, 5.2), (13.5, 6.9), (16.4, 3.4)], PAPER, 1.6), KEY)
bitmap("IDB_SOURCE_NOT_AUTO_SELECT", 19, 16, DRAWER + circle(14, 5, 4, PAPER, OUTLINE), KEY)

PHOTO = (rect(2, 5, 28, 22, ACCENT_LIGHT, OUTLINE) + circle(22, 12, 3.5, AMBER) +
         polygon([(3, 26), (12, 12), (18, 21), (22, 18), (29, 26)], GREEN))
icon("IDI_VELUTONE_ON", 32, 32, PHOTO)
icon("IDI_VELUTONE_OFF", 32, 32, greyed(PHOTO))
