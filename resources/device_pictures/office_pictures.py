"""The office machines and desktop printers, which fit into the preview of a main page."""
from resources.device_pictures.machine_parts import *


def part(name, width, height, drawing):
    bitmap("IDB_" + name, width, height, drawing, KEY)


# Office machines: a scanner above a delivery bay, the engine, and up to four drawers.

WIDTH = 58
TRAY_SIZE = (17, 23)
BAY_HEIGHT = 24
FIRST_DRAWER = 65
DRAWER_PITCH = 9
FLOOR = FIRST_DRAWER + 4 * DRAWER_PITCH + 1


def drawers(count, y=0, chosen=False):
    return "".join(drawer(0, y + i * DRAWER_PITCH, WIDTH, DRAWER_PITCH + 1, chosen) for i in range(count))


def bay_tray(y):
    return rect(3, y, 40, 2, SHADE) + rect(7, y - 2, 32, 2, PAPER)


OPEN_BAY = rect(1, 0, 45, BAY_HEIGHT, RECESS)
INNER_FINISHER = OPEN_BAY + case(20, 9, 26, 15, SHADE) + staple_sign(29.5, 14.5) + delivery_tray(20, 19, 19)
BAYS = {
    "BAY": OPEN_BAY + bay_tray(21),
    "INNER_TRAY": OPEN_BAY + bay_tray(21) + bay_tray(10),
    "INNER_FINISHER": INNER_FINISHER,
    "INNER_FINISHER_TWO_TRAYS": INNER_FINISHER + bay_tray(5),
    "RELAY": OPEN_BAY + case(0, 12, 46, 12, SHADE) + polygon([(17, 18), (22, 15), (22, 21)], COVER) + rect(22, 17, 7, 2, COVER),
}


def office_body(name, drawer_count, stands, colour, with_feeder=True):
    """The document feeder takes 14 pixels above the scanner."""
    below = FIRST_DRAWER + drawer_count * DRAWER_PITCH
    drawing = (case(0, 0, WIDTH, FIRST_DRAWER + 1) + rect(0, 0, WIDTH, 3, COVER) + screen(32, 5, 22, 8)
               + rect(4, 8, 12, 2, OUTLINE) + toner_marks(5, 45, colour, 4) + rect(1, 40, WIDTH - 2, 1, OUTLINE)
               + at(0, 15, BAYS["BAY"])
               + drawers(drawer_count, FIRST_DRAWER) + at(WIDTH, 33, feed_tray(*TRAY_SIZE)))
    if stands and below + 1 < FLOOR:
        drawing += cabinet(0, below, WIDTH, FLOOR) + rect(WIDTH // 2, below, 1, FLOOR - below, OUTLINE)
    if with_feeder:
        part(name, WIDTH + TRAY_SIZE[0], FLOOR + 14, document_feeder(WIDTH, 14) + at(0, 14, drawing))
    else:
        part(name, WIDTH + TRAY_SIZE[0], FLOOR, drawing)


def office_parts(family, *bays):
    for bay in bays:
        part(f"{family}_{bay}", WIDTH, BAY_HEIGHT, BAYS[bay])
    part(f"{family}_DRAWER_MARK", WIDTH, DRAWER_PITCH + 1, drawers(1, chosen=True))
    part(f"{family}_MANUAL_TRAY_MARK", *TRAY_SIZE, feed_tray(*TRAY_SIZE, chosen=True))


def added_drawers(name, count):
    part(name, WIDTH, count * DRAWER_PITCH + 1, drawers(count))


for family, colour in (("G", True), ("K", False)):
    office_body(f"{family}_BODY", 2, True, colour, with_feeder=False)
    office_body(f"{family}_BODY_FOUR_DRAWERS", 4, True, colour, with_feeder=False)
    office_parts(family, *BAYS)
    part(f"{family}_DOCUMENT_FEEDER", WIDTH, 14, document_feeder(WIDTH, 14))
    part(f"{family}_SIDE_DECK", 35, 46, paper_deck(35, 46))
    part(f"{family}_SIDE_DECK_MARK", 35, 46, paper_deck(35, 46, chosen=True))
    part(f"{family}_PUNCHER", 14, 100, puncher(14, 12, 100))
    part(f"{family}_STAPLE_FINISHER", 54, 100, finisher(54, 12, 100, 22))
    part(f"{family}_SADDLE_FINISHER", 64, 100, finisher(64, 12, 100, 22, booklets=True))

for family in "GM":
    part(f"{family}_COPY_TRAY", 20, 28, transformed("matrix(-1 0 0 1 20 0)", delivery_tray(20, 24, 20)))

INNER_UNITS = ("INNER_TRAY", "INNER_FINISHER", "INNER_FINISHER_TWO_TRAYS")

office_body("E_BODY", 1, True, False)
office_body("E_BODY_FOUR_DRAWERS", 4, True, False)
office_parts("E", *INNER_UNITS)
for count, name in enumerate(("ONE_DRAWER", "TWO_DRAWERS", "THREE_DRAWERS"), 1):
    added_drawers("E_" + name, count)

office_body("J_BODY", 1, False, False)
office_parts("J", "BAY", *INNER_UNITS)
added_drawers("J_DRAWER", 1)
added_drawers("J_TWO_DRAWERS", 2)

office_body("M_BODY", 1, False, True)
office_parts("M", "BAY", *INNER_UNITS)
added_drawers("M_DRAWER", 1)
added_drawers("M_TWO_DRAWERS", 2)


# Desktop printers: a body with one drawer and a fold-down tray at the front, on up to three more drawers.

DESKTOP_WIDTH = 88
DESKTOP_HEIGHT = 88
DESKTOP_DRAWER = 16
FLAP_SIZE = (60, 16)


def flap(chosen=False):
    width, height = FLAP_SIZE
    return (polygon([(6, 0.5), (width - 6, 0.5), (width - 0.5, height - 0.5), (0.5, height - 0.5)],
                    ACCENT if chosen else COVER, INK)
            + polygon([(16, 1), (width - 16, 1), (width - 13, height - 4), (13, height - 4)],
                      ACCENT_LIGHT if chosen else PAPER))


def desktop_body(scanner, colour):
    top = 36 if scanner else 26
    drawing = ""
    if scanner:
        drawing += (at(4, 0, document_feeder(80, 14)) + case(2, 14, 84, 10) + screen(56, 16, 24, 6)
                    + case(6, 23, 76, 14) + rect(16, 24, 56, 12, RECESS) + rect(22, 33, 44, 3, PAPER))
    else:
        drawing += (polygon([(7, 14.5), (81, 14.5), (87.5, top + 0.5), (0.5, top + 0.5)], SHADE, OUTLINE)
                    + polygon([(21, 17), (67, 17), (70, top), (18, top)], RECESS)
                    + polygon([(28, 7.5), (60, 7.5), (63, top - 2), (25, top - 2)], PAPER, OUTLINE)
                    + text_lines(32, 11, 24, 4))
    drawing += case(0, top, DESKTOP_WIDTH, DESKTOP_HEIGHT - top) + toner_marks(6, top + 6, colour, 4)
    drawing += circle(79, top + 8, 2, GREEN) + ("" if scanner else screen(52, top + 4, 20, 8))
    return drawing + at(14, 53, flap()) + drawer(0, DESKTOP_HEIGHT - DESKTOP_DRAWER, DESKTOP_WIDTH, DESKTOP_DRAWER)


for family, scanner, colour in (("A", True, False), ("B", True, False), ("C", False, False), ("D", False, False),
                                ("N", True, False), ("P", False, False), ("Q", True, True), ("R", False, True),
                                ("S", False, False), ("V", True, False), ("W", True, False), ("X", True, False)):
    part(f"{family}_BODY", DESKTOP_WIDTH, DESKTOP_HEIGHT, desktop_body(scanner, colour))
    if family != "A":
        part(f"{family}_DRAWER", DESKTOP_WIDTH, DESKTOP_DRAWER, drawer(0, 0, DESKTOP_WIDTH, DESKTOP_DRAWER))
    part(f"{family}_DRAWER_MARK", DESKTOP_WIDTH, DESKTOP_DRAWER, drawer(0, 0, DESKTOP_WIDTH, DESKTOP_DRAWER, chosen=True))
    part(f"{family}_MANUAL_TRAY_MARK", *FLAP_SIZE, flap(chosen=True))

part("Q_BODY_WITHOUT_SCANNER", DESKTOP_WIDTH, DESKTOP_HEIGHT, desktop_body(False, True))
part("Q_MANUAL_SLOT_MARK", 48, 3, rect(0, 0, 48, 3, ACCENT))
part("X_FINISHER", 38, 26, case(18, 0, 20, 26, SHADE) + staple_sign(24.5, 9.5) + delivery_tray(18, 16, 18))
