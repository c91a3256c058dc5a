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
