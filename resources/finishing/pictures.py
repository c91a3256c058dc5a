from resources.common.drawing import *

UPRIGHT = (5, 2, 22, 28)
LYING = (2, 5, 28, 22)


def with_greyed(name, drawing):
    icon(name, 32, 32, drawing)
    icon(name + "_GREYED", 32, 32, greyed(drawing))


def bound_page(area, edge):
    """A page whose text keeps clear of the band along its bound edge."""
    x, y, width, height = area
    band, (left, top) = {
        "LEFT": ((x, y, 4, height), (3, 0)),
        "RIGHT": ((x + width - 4, y, 4, height), (0, 0)),
        "TOP": ((x, y, width, 4), (0, 3)),
        "BOTTOM": ((x, y + height - 4, width, 4), (0, 0)),
    }[edge]
    beside = edge in ("LEFT", "RIGHT")
    text = text_lines(x + 4 + left, y + 4 + top, width - (11 if beside else 8), (height - (6 if beside else 9)) // 3)
    return sheet(*area) + text + rect(*band, ACCENT)


for edge in ("LEFT", "RIGHT", "TOP", "BOTTOM"):
    along_long, along_short = (UPRIGHT, LYING) if edge in ("LEFT", "RIGHT") else (LYING, UPRIGHT)
    with_greyed("IDI_BIND_LONG_" + edge, bound_page(along_long, edge))
    with_greyed("IDI_BIND_SHORT_" + edge, bound_page(along_short, edge))

# A booklet whose cover is lifting, with the spine on the left.
BOOKLET = (sheet(6, 6, 21, 24, PAPER_BACK) + polygon([(6.5, 6.5), (22.5, 1.5), (22.5, 25.5), (6.5, 29.5)], PAPER, OUTLINE) +
           rect(5, 6, 3, 24, ACCENT))
for edge, transform, (x, y) in (("LEFT", "scale(1)", (15, 16)), ("RIGHT", "matrix(-1 0 0 1 32 0)", (17, 16)),
                                ("TOP", "matrix(0 1 1 0 0 0)", (16, 15)), ("BOTTOM", "matrix(0 -1 1 0 0 32)", (16, 17))):
    with_greyed("IDI_BOOKLET_" + edge, transformed(transform, BOOKLET) + label(x, y, "1", 12))


# The print styles in their list.
def folded_corner_page(back_printed):
    """A page whose lower corner is turned up to show its back."""
    page = polygon([(7.5, 1.5), (28.5, 1.5), (28.5, 16.5), (16.5, 28.5), (7.5, 28.5)], PAPER, OUTLINE)
    front = text_lines(11, 6, 14, 3, fill=ACCENT) + rect(11, 18, 3, 1, ACCENT) + rect(11, 21, 3, 1, ACCENT)
    corner = polygon([(28.5, 16.5), (16.5, 16.5), (16.5, 28.5)], ACCENT_LIGHT if back_printed else PAPER_BACK, OUTLINE)
    back = rect(18, 19, 6, 1, ACCENT) + rect(18, 22, 3, 1, ACCENT) if back_printed else ""
    return page + front + corner + back


def open_booklet():
    half = polygon([(2.5, 3.5), (17.5, 6.5), (17.5, 27.5), (2.5, 24.5)], PAPER, OUTLINE)
    half += "".join(line([(6, 9 + 4 * i), (14, 10.6 + 4 * i)], ACCENT) for i in range(4))
    return half + transformed("translate(35 0) scale(-1 1)", half) + rect(17, 10, 1, 4, INK) + rect(17, 20, 1, 4, INK)


def bound_book():
    pages = polygon([(6.5, 6.5), (11.5, 1.5), (29.5, 1.5), (29.5, 23.5), (24.5, 28.5), (6.5, 28.5)], PAPER, OUTLINE)
    edges = line([(9.5, 4), (27, 4), (27, 25.5)], FAINT)
    cover = rect(6, 6, 19, 23, ACCENT_LIGHT, OUTLINE) + rect(6, 6, 4, 23, ACCENT) + text_lines(13, 12, 9, 2, fill=ACCENT)
    return pages + edges + cover


masked_choice("IDB_SIDES_ONE_SIDED", 36, 30, folded_corner_page(False))
masked_choice("IDB_SIDES_TWO_SIDED", 36, 30, folded_corner_page(True))
masked_choice("IDB_SIDES_BOOKLET", 36, 30, open_booklet())
masked_choice("IDB_SIDES_PERFECT_BINDING", 36, 30, bound_book())
