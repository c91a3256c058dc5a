from resources.common.drawing import *

PAGE = sheet(1, 0, 11, 14) + text_lines(3, 3, 7, 3)


def badge(fill, sign):
    return rect(7, 7, 9, 9, fill, radius=1) + sign


PRINTER = (sheet(4, 1, 8, 6) + rect(1, 5, 14, 7, INK, radius=1) + rect(12, 7, 1, 1, GREEN)
           + sheet(4, 9, 8, 6) + rect(6, 11, 4, 1, ACCENT))

OPERATIONS = {
    "PRINT": PRINTER,
    "STORE": sheet(4, 0, 8, 9) + text_lines(6, 2, 4, 2) + rect(1, 7, 14, 8, AMBER, INK) + rect(5, 10, 6, 2, INK),
    "SECURED": PAGE + path("M9.5 10V8.5a2 2 0 0 1 4 0V10", stroke=INK) + rect(7, 10, 9, 6, AMBER, INK)
    + rect(11, 12, 1, 2, INK),
    "PROMOTE": PAGE + badge(GREEN, polygon([(11.5, 8), (15, 12), (8, 12)], PAPER) + rect(10, 12, 3, 3, PAPER)),
    "FOLIAMIXER": PAGE + line([(12, 12), (14.5, 14.5)], INK, 2) + circle(9.5, 9.5, 3.5, ACCENT_LIGHT, ACCENT, 1.4),
    "INTERRUPT": PAGE + badge(RED, rect(10.5, 8, 2, 4, PAPER) + rect(10.5, 13, 2, 2, PAPER)),
    "HOLD": PAGE + badge(ACCENT, rect(9, 9, 2, 5, PAPER) + rect(12, 9, 2, 5, PAPER)),
}
for name, drawing in OPERATIONS.items():
    masked_choice(f"IDB_JOB_{name}", 16, 16, drawing)

MONITOR = (rect(4, 5, 16, 11, ACCENT_LIGHT, INK, 1) + line([(6, 11), (9, 11), (11, 8), (13, 13), (15, 10), (18, 10)], ACCENT)
           + rect(11, 16, 2, 2, INK) + rect(8, 18, 8, 1, INK))
SLIDERS = "".join(rect(5, y, 14, 1, INK) + rect(x, y - 2, 3, 5, ACCENT) for x, y in ((8, 6), (14, 11), (10, 16)))


def button_states(drawing):
    def face(fill, stroke):
        return rect(0, 0, 24, 24, fill, stroke)

    return {
        "": face(PAPER, FAINT) + drawing,
        "_PRESSED": face(ACCENT_LIGHT, ACCENT) + drawing,
        "_FOCUSED": face(PAPER, ACCENT) + drawing,
        "_DISABLED": face(PAPER_BACK, FAINT) + greyed(drawing),
    }


for state, drawing in button_states(MONITOR).items():
    bitmap(f"IDB_STATUS_MONITOR{state}", 24, 24, drawing)
    mask(f"IDB_STATUS_MONITOR_MASK{state}", 24, 24, drawing)
for state, drawing in button_states(SLIDERS).items():
    bitmap(f"IDB_JOB_DETAILS{state}", 24, 24, drawing, background=KEY)
