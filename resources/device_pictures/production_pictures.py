"""The long machines, whose units stand in a line. A unit's bitmap is as high as the whole line."""
from resources.device_pictures.machine_parts import *

FLOOR = 68
TOP = 22
TRAY_REACH = 12
# The part of an inserter that hangs over its left neighbour.
OVERHANG = 19


def unit(name, width, drawing):
    bitmap("IDB_" + name, width, FLOOR, drawing, KEY)


def drawer_mark(name, width, height):
    bitmap(f"IDB_{name}_MARK", width, height, drawer(0, 0, width, height, chosen=True), KEY)


def plain_unit(width, x=0, top=TOP):
    return cabinet(x, top, width, FLOOR) + rect(x, top, width, 3, COVER)


def line_finisher(width, **kind):
    return finisher(width, TOP, FLOOR, TRAY_REACH, **kind)


def trimmer(conveyor, body, sign=scissors_sign):
    """The booklets leave on a conveyor at the left."""
    belt = rect(0, 56, conveyor, 4, COVER) + rect(2, 60, 2, 8, COVER) + rect(conveyor - 6, 60, 2, 8, COVER)
    books = "".join(polygon([(x, 55.5), (x + 6, 51), (x + 8, 52), (x + 4, 55.5)], PAPER, OUTLINE) for x in (2, 8, 14))
    return belt + books + plain_unit(body, conveyor, 45) + sign(conveyor + body // 2 - 4, 52)


def edge_trimmer(conveyor, body):
    return trimmer(conveyor, body, lambda x, y: sheet(x - 1, y, 10, 11) + "".join(
        line([(x - 3, row), (x + 11, row)], RED, dashes="2 1") for row in (y + 2.5, y + 8.5)))


def folder(width):
    return plain_unit(width) + fold_sign(width // 2 - 4, 34) + drawer(2, 55, width - 4, 9)


def binder(width):
    middle = width // 2
    return (plain_unit(width) + rect(middle - 6, 31, 12, 15, GREEN, INK) + rect(middle - 4, 32, 1, 13, INK)
            + rect(middle - 1, 35, 5, 1, PAPER) + drawer(4, 52, width - 8, 12))


def top_trays(x, count, reach=20):
    """Sheets that are fed from the top of a unit."""
    height = 4 + 5 * count
    return (case(x + reach, TOP - height, 10, height + 1)
            + "".join(delivery_tray(x + reach, TOP - 4 - 5 * i, reach) for i in range(count)))


def stacker(width):
    return (plain_unit(width) + rect(6, 31, width - 12, 31, RECESS) + paper_pile(10, 42, width - 20, 17)
            + rect(8, 59, width - 16, 2, SHADE) + rect(10, TOP - 2, width - 20, 3, PAPER, OUTLINE))


def inserter(overhang, body, folds=False):
    return (plain_unit(body, overhang) + top_trays(0, 2, overhang + body - 10)
            + (fold_sign(overhang + body // 2 - 4, 36) if folds else sheet(overhang + body // 2 - 4, 33, 8, 11, AMBER)))


def three_tray_inserter(width):
    return plain_unit(width) + "".join(
        drawer(4, y, width - 8, 11) + rect(7, y + 4, 5, 3, AMBER) for y in (28, 40, 52))


def console(x):
    return rect(x + 7, 12, 2, TOP - 12, COVER) + screen(x, 3, 16, 11)


def drawer_deck(width, drawers, x=0):
    return plain_unit(width - x, x, TOP - 1) + "".join(drawer(*place) for place in drawers)


def side_deck(width):
    return at(0, 41, paper_deck(width, 25)) + rect(0, FLOOR - 2, width, 2, COVER)


def side_deck_mark(name, width):
    bitmap(f"IDB_{name}_MARK", width, 25, paper_deck(width, 25, chosen=True), KEY)


def manual_tray(chosen=False):
    return at(0, 24, feed_tray(11, 15, chosen))


def page_icon(name, width, height, units):
    """Stands on the main pages for the picture that is too wide for them. `units` are widths and drawings."""
    total, line_up = 0, ""
    for unit_width, drawing in units:
        line_up += at(total, 0, drawing)
        total += unit_width
    scale = min(1, width / total)
    middle, top = width / 2, (height - FLOOR * scale - 40) // 2
    x, y = middle - 3, top + FLOOR * scale + 20
    glass = (line([(x + 8, y + 8), (x + 16, y + 16)], INK, 4) + circle(x, y, 11, PAPER, INK, 2)
             + rect(x - 6, y - 1, 12, 2, ACCENT) + rect(x - 1, y - 6, 2, 12, ACCENT))
    bitmap("IDB_" + name, width, height,
           at(round((width - total * scale) / 2), top, transformed(f"scale({scale})", line_up)) + glass, KEY)


# ModelF

BULK_DRAWERS = ((1, 25, 30, 8), (1, 40, 30, 9), (1, 50, 30, 16))
F_ENGINE = (plain_unit(63) + rect(1, 45, 61, 1, OUTLINE) + rect(31, 25, 1, 20, OUTLINE) + toner_marks(5, 29, False, 4)
            + drawer(18, 50, 28, 16))


def bulk_deck(gauge):
    return drawer_deck(39, BULK_DRAWERS) + "".join(rect(33, y + 2, 3, 3, gauge) for _, y, _, _ in BULK_DRAWERS)


unit("F_ENGINE", 63, F_ENGINE)
unit("F_CONSOLE", 63, console(2) + at(21, 11, document_feeder(40, 11)))
unit("F_MULTI_DRAWER_DECK", 48, drawer_deck(48, [(15, y, 28, 13) for y in (25, 39, 53)]))
unit("F_FIRST_BULK_DECK", 39, bulk_deck(GREEN) + rect(6, TOP - 3, 22, 3, PAPER, OUTLINE))
unit("F_NEXT_BULK_DECK", 39, bulk_deck(GREEN))
unit("F_INSERTER", 34, inserter(11, 23))
unit("F_THREE_TRAY_INSERTER", 51, three_tray_inserter(51))
unit("F_PUNCHER_RELAY", 15, plain_unit(15))
unit("F_PUNCHER", 15, puncher(15, TOP, FLOOR, 5))
unit("F_STACKER", 44, stacker(44))
unit("F_BINDER", 41, binder(41))
unit("F_BINDER_TRAYS", 41, top_trays(6, 2))
unit("F_FOLDER", 18, folder(18))
unit("F_STAPLE_FINISHER", 38, line_finisher(38))
unit("F_SADDLE_FINISHER", 40, line_finisher(40, booklets=True))
unit("F_SECOND_STAPLE_FINISHER", 36, line_finisher(36, trays=3))
unit("F_SECOND_SADDLE_FINISHER", 41, line_finisher(41, booklets=True, trays=3))
unit("F_TRIMMER", 71, trimmer(25, 46))
unit("F_TOP_BOTTOM_TRIMMER", 51, edge_trimmer(25, 26))
drawer_mark("F_DRAWER", 28, 16)
for place in ("UPPER", "MIDDLE", "LOWER"):
    drawer_mark(f"F_MULTI_{place}", 28, 13)
for place, (_, _, *size) in zip(("UPPER", "MIDDLE", "LOWER"), BULK_DRAWERS):
    drawer_mark(f"F_BULK_{place}", *size)
page_icon("F_ICON", 165, 146, [(40, line_finisher(40, booklets=True)),
                               (63, F_ENGINE + console(2) + at(21, 11, document_feeder(40, 11))), (39, bulk_deck(GREEN))])


# ModelH, which prints in colour, and ModelL and ModelU, which do not.

def engine(colour):
    return (plain_unit(53) + toner_marks(4, 29, colour) + rect(1, 36, 51, 1, OUTLINE)
            + drawer(2, 39, 24, 13) + drawer(27, 39, 24, 13) + drawer(2, 52, 49, 7) + drawer(2, 59, 49, 7))


ENGINE_TOP = console(0) + at(17, 11, document_feeder(36, 11))

for family, colour in (("H", True), ("L", False)):
    unit(f"{family}_ENGINE", 53, engine(colour))
    unit(f"{family}_CONSOLE", 53, ENGINE_TOP)
    unit(f"{family}_DELIVERY_TRAY", 14, delivery_tray(14, 34, 14))
    unit(f"{family}_STAPLE_FINISHER", 38, line_finisher(38))
    unit(f"{family}_SADDLE_FINISHER", 42, line_finisher(42, booklets=True))
    unit(f"{family}_PUNCHER", 9, puncher(9, TOP, FLOOR))
    unit(f"{family}_PRO_PUNCHER", 19, puncher(19, TOP, FLOOR, 5))
    unit(f"{family}_FOLDER", 19, folder(19))
    unit(f"{family}_INSERTER", OVERHANG + 16, inserter(OVERHANG, 16))
    unit(f"{family}_FOLDING_INSERTER", OVERHANG + 16, inserter(OVERHANG, 16, folds=True))
    unit(f"{family}_RELAY", 7, plain_unit(7))
    unit(f"{family}_MANUAL_TRAY", 11, manual_tray())
    unit(f"{family}_SIDE_DECK", 24, side_deck(24))
    unit(f"{family}_LARGE_DECK", 42, side_deck(42))
    unit(f"{family}_MULTI_DRAWER_DECK", 46, drawer_deck(46, [(12, y, 31, 13) for y in (25, 39, 53)]))
    unit(f"{family}_MANUAL_TRAY_MARK", 11, manual_tray(chosen=True))
    drawer_mark(f"{family}_DEEP_DRAWER", 24, 13)
    drawer_mark(f"{family}_FLAT_DRAWER", 49, 7)
    side_deck_mark(f"{family}_SIDE_DECK", 24)
    side_deck_mark(f"{family}_LARGE_DECK", 42)

drawer_mark("H_MULTI_DRAWER", 31, 13)
unit("L_SHIFT_TRAY", 18, delivery_tray(18, 34, 18) + polygon([(4, 24), (17, 27.5), (17, 31), (4, 27.5)], AMBER, OUTLINE))
unit("U_SECOND_STAPLE_FINISHER", 38, line_finisher(38, trays=3))
unit("U_SECOND_SADDLE_FINISHER", 42, line_finisher(42, booklets=True, trays=3))
unit("U_TRIMMING_SADDLE_FINISHER", 42, line_finisher(42, booklets=True, booklet_tray=False, trays=3))
unit("U_TRIMMER", 47 + TRAY_REACH, trimmer(24, 23 + TRAY_REACH))

for family, colour, left in (("H", True, line_finisher(42, booklets=True)), ("L", False, at(4, 0, line_finisher(38))),
                             ("U", False, line_finisher(42, booklets=True, trays=3))):
    page_icon(f"{family}_ICON", 125, 146, [(42, left), (53, engine(colour) + ENGINE_TOP), (24, manual_tray() + side_deck(24))])


# ModelT

T_FUSER = plain_unit(40) + rect(1, 45, 38, 1, OUTLINE) + "".join(rect(8, y, 24, 1, OUTLINE) for y in (30, 33, 36)) + console(20)
T_ENGINE = (plain_unit(66) + case(6, 13, 54, 10, SHADE) + toner_marks(19, 15, True, 6) + rect(1, 45, 64, 1, OUTLINE)
            + rect(33, 25, 1, 20, OUTLINE) + drawer(3, 49, 29, 16) + drawer(34, 49, 29, 16))
T_DRAWERS = [(3, y, 30, 13) for y in (25, 39, 53)]

for kind, booklets in (("STAPLE", False), ("SADDLE", True)):
    unit(f"T_{kind}_FINISHER", 37, line_finisher(37, booklets=booklets, trays=1))
    unit(f"T_{kind}_LOWER_TRAY", TRAY_REACH, delivery_tray(TRAY_REACH, 38 if booklets else 46, TRAY_REACH))
unit("T_INSERTER", 30, top_trays(0, 2))
unit("T_TRIMMER", 47 + TRAY_REACH, trimmer(24, 23 + TRAY_REACH))
unit("T_TOP_BOTTOM_TRIMMER", 60 + 24, edge_trimmer(24, 60))
unit("T_BINDER", 41, binder(41))
unit("T_BINDER_TRAYS", 41, top_trays(6, 2))
unit("T_STACKER", 44, stacker(44))
unit("T_PUNCHER", 19, puncher(19, TOP, FLOOR, 5))
unit("T_FUSER", 40, T_FUSER)
unit("T_ENGINE", 66, T_ENGINE)
unit("T_MANUAL_TRAY", 11, manual_tray())
unit("T_SIDE_DECK", 30, manual_tray() + side_deck(30))
unit("T_DECK_LINK", 8, plain_unit(8))
unit("T_BULK_DECK", 36, drawer_deck(36, T_DRAWERS))
unit("T_ESCAPE_TRAY", 30, rect(6, TOP - 3, 24, 3, PAPER, OUTLINE))
unit("T_MANUAL_TRAY_MARK", 11, manual_tray(chosen=True))
unit("T_SIDE_DECK_MARK", 30, at(0, 41, paper_deck(30, 25, chosen=True)))
drawer_mark("T_DRAWER", 29, 16)
drawer_mark("T_BULK_DRAWER", 30, 13)
page_icon("T_ICON", 131, 112, [(40, T_FUSER), (66, T_ENGINE), (11, manual_tray())])
