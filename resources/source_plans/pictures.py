from resources.common.drawing import *

FIRST = (ACCENT_LIGHT, ACCENT)
SECOND = ("#fdecc4", AMBER)
LAST = ("#d2efdc", GREEN)
PLAIN = (PAPER, OUTLINE)
FILM = ("#e6f7fd", CYAN)


def stack(*papers, front=None):
    """The pages of a job from first to last, each in the colours of its paper."""
    step = 12 // (len(papers) - 1)
    pages = [rect(1 + i * step, 9 - i * step * 2 // 3, 17, 21, *paper) for i, paper in enumerate(papers)]
    return "".join(reversed(pages)) + (front or text_lines(4, 13, 11, 5))


PLANS = {
    "ALL_PAGES": stack(PLAIN, PLAIN, PLAIN, PLAIN),
    "FIRST_LAST": stack(FIRST, PLAIN, PLAIN, LAST, front=text_lines(4, 13, 11, 5, fill=ACCENT)),
    "FIRST_SECOND_LAST": stack(FIRST, SECOND, PLAIN, LAST, front=text_lines(4, 13, 11, 5, fill=ACCENT)),
    "ADD_COVER": stack((ACCENT, ACCENT), PLAIN, PLAIN, PLAIN, front=rect(5, 15, 9, 2, PAPER) + rect(7, 19, 5, 1, PAPER)),
    "TRANSPARENCY": stack(FILM, PLAIN, FILM, PLAIN, front=line([(5, 21), (11, 14)], CYAN) + line([(7, 25), (14, 17)], CYAN)),
    "INSERT_SHEET": sheet(13, 3, 17, 21) + rect(7, 0, 17, 22, *SECOND) + sheet(1, 9, 17, 21) + text_lines(4, 13, 11, 5)
    + polygon([(12, 3), (19, 3), (15.5, 7)], AMBER),
}
for name, drawing in PLANS.items():
    icon(f"IDI_PLAN_{name}", 32, 32, drawing)
    icon(f"IDI_PLAN_{name}_GREYED", 32, 32, greyed(drawing))
