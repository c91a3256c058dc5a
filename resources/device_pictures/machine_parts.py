"""The parts that printers are put together from. Each is drawn from (0, 0) and seen from the front, with the paper
running from right to left. Their sizes agree with the tables in src/preview/device/."""
from resources.common.drawing import *

CASE = "#f4f5f7"
SHADE = "#d9dde4"
COVER = "#566173"
RECESS = "#414b5a"

TONERS = (CYAN, MAGENTA, YELLOW, BLACK)


def at(x, y, drawing):
    return transformed(f"translate({x} {y})", drawing)


def case(x, y, width, height, fill=CASE):
    return rect(x, y, width, height, fill, OUTLINE)


def cabinet(x, y, width, floor):
    """A case that stands on the floor."""
    return case(x, y, width, floor - y) + rect(x, floor - 2, width, 2, COVER)


def drawer(x, y, width, height, chosen=False):
    grip = min(14, width // 2)
    return (rect(x, y, width, height, ACCENT if chosen else SHADE, INK if chosen else OUTLINE)
            + rect(x + (width - grip) // 2, y + min(3, height // 2 - 1), grip, 2, PAPER if chosen else COVER))


def delivery_tray(joint, y, reach):
    """Rises to the left from where it is attached, with a few sheets on it."""
    tip, rise = joint - reach, reach // 3
    return (polygon([(tip + 2, y - rise - 2), (joint, y - 2.5), (joint, y), (tip + 1, y - rise)], PAPER, OUTLINE, 0.8)
            + polygon([(tip, y - rise), (joint, y), (joint, y + 3), (tip, y - rise + 2)], COVER))


def feed_tray(width, height, chosen=False):
    """Rises to the right from its lower left corner."""
    fill, low = (ACCENT, ACCENT) if chosen else (PAPER, COVER)
    thick = height * 0.3
    return (polygon([(0, height - 2 * thick), (width - 3, 1), (width - 1, thick), (0, height - thick)], fill,
                    INK if chosen else OUTLINE)
            + polygon([(0, height - thick - 1), (width, thick - 1), (width, thick + 2), (0, height)], low))


def screen(x, y, width, height):
    return rect(x, y, width, height, INK, radius=1) + rect(x + 1, y + 1, width - 2, height - 2, "#8fd0e8")


def toner_marks(x, y, colour, size=3):
    return "".join(rect(x + i * (size + 1), y, size, size, ink) for i, ink in enumerate(TONERS if colour else [BLACK]))


def document_feeder(width, height):
    lid = height // 2
    return (polygon([(width * 0.25, height - lid), (width * 0.8, 0.5), (width * 0.86, 3), (width * 0.45, height - lid)],
                    PAPER, OUTLINE)
            + case(0, height - lid, width, lid + 1, SHADE) + case(0, height - lid - 3, width // 3, lid + 4))


# The signs by which a unit shows what it does.

def staple_sign(x, y):
    return line([(x, y + 3), (x, y), (x + 7, y), (x + 7, y + 3)], RED, 1.6)


def booklet_sign(x, y):
    return polygon([(x, y), (x + 5, y + 2), (x + 10, y), (x + 10, y + 7), (x + 5, y + 9), (x, y + 7)], PAPER, INK) + line(
        [(x + 5, y + 2), (x + 5, y + 9)])


def holes_sign(x, y, count=2):
    return "".join(circle(x, y + 6 * i, 1.7, INK) for i in range(count))


def fold_sign(x, y):
    return line([(x, y), (x + 8, y), (x, y + 6), (x + 8, y + 6)], INK, 1.4)


def scissors_sign(x, y):
    return (line([(x + 2, y + 6), (x + 7, y)]) + line([(x + 6, y + 6), (x + 1, y)])
            + circle(x + 1.5, y + 8, 1.7, None, RED) + circle(x + 6.5, y + 8, 1.7, None, RED))


def paper_pile(x, y, width, height):
    return rect(x, y, width, height, PAPER) + "".join(rect(x, row, width, 1, FAINT) for row in range(y + 1, y + height, 2))


def finisher(width, top, floor, reach, booklets=False, booklet_tray=True, trays=2):
    """`reach` of its width is taken by the trays."""
    height, middle = floor - top, (reach + width) // 2
    split = top + height * 11 // 20
    drawing = cabinet(reach, top, width - reach, floor) + rect(reach, top, width - reach, 3, COVER)
    drawing += "".join(delivery_tray(reach, top + height // 7 + i * height // (2 * trays + 1), reach) for i in range(trays))
    drawing += staple_sign(middle - 3.5, top + height // 4)
    if booklets:
        drawing += rect(reach, split, width - reach, 1, OUTLINE) + booklet_sign(middle - 5, (split + floor) // 2 - 5)
    if booklets and booklet_tray:
        drawing += rect(0, floor - 7, reach, 3, COVER) + rect(0, floor - 12, 2, 5, COVER)
        drawing += rect(3, floor - 10, reach - 3, 3, PAPER, OUTLINE)
    return drawing


def puncher(width, top, floor, holes=2):
    return cabinet(0, top, width, floor) + rect(0, top, width, 3, COVER) + holes_sign(width / 2, top + 11, holes)


def paper_deck(width, height, chosen=False):
    """One deep drawer, with a window that shows how full it is."""
    return (drawer(0, 0, width, height, chosen) + rect(width - 9, 9, 5, height - 14, RECESS)
            + paper_pile(width - 8, 9 + height // 5, 3, height - 15 - height // 5))
