from resources.common.drawing import *


def book(front, back):
    """A stack of pages seen from its front, with a coloured sheet for each cover."""
    last = rect(15, 1, 17, 22, ACCENT_LIGHT, ACCENT) if back else sheet(15, 1, 17, 22)
    first = (rect(3, 7, 17, 22, ACCENT_LIGHT, ACCENT) + rect(7, 13, 9, 2, ACCENT) + rect(9, 17, 5, 1, ACCENT)
             if front else sheet(3, 7, 17, 22) + text_lines(6, 11, 11, 5))
    return last + sheet(11, 3, 17, 22) + sheet(7, 5, 17, 22) + first


def printed_sides(front, back):
    """The two sides of one sheet, the front before the back."""
    return (sheet(5, 0, 11, 13, PAPER_BACK) + (text_lines(7, 2, 7, 4, 2, ACCENT) if back else "")
            + sheet(0, 4, 10, 12) + (text_lines(2, 7, 6, 4, 2, ACCENT) if front else ""))


for name, (front, back) in {"NONE": (0, 0), "FRONT": (1, 0), "BACK": (0, 1), "BOTH": (1, 1)}.items():
    masked_choice(f"IDB_COVERS_{name}", 36, 30, book(front, back))
    masked_choice(f"IDB_SIDE_{name}", 16, 16, printed_sides(front, back))

for name, (front, back) in {"FRONT": (1, 0), "BACK": (0, 1)}.items():
    bitmap(f"IDB_COVER_PREVIEW_{name}", 36, 30, book(front, back))
    mask(f"IDB_COVER_PREVIEW_{name}_MASK", 36, 30, book(front, back))
