from resources.common.drawing import *


def information(fill, ink):
    return circle(8, 8, 7, fill, ACCENT) + rect(7, 7, 2, 5, ink) + circle(8, 4.8, 1.15, ink)


icon("IDI_INFO_TIP", 16, 16, information(ACCENT_LIGHT, ACCENT))
icon("IDI_INFO_TIP_OPEN", 16, 16, information(ACCENT, PAPER))


def profile_button(name, badge):
    """A card of settings with a badge, on a button in each of its states."""
    card = sheet(5, 4, 12, 15) + text_lines(7, 7, 8, 4, fill=OUTLINE) + badge
    states = {
        "": rect(0, 0, 24, 24, PAPER_BACK, FAINT, 2) + card,
        "_PRESSED": rect(0, 0, 24, 24, ACCENT_LIGHT, ACCENT, 2) + transformed("translate(1 1)", card),
        "_FOCUSED": rect(0, 0, 24, 24, PAPER_BACK, ACCENT, 2) + rect(1, 1, 22, 22, None, ACCENT, 1) + card,
        "_DISABLED": rect(0, 0, 24, 24, PAPER_BACK, FAINT, 2) + greyed(card),
    }
    for state, drawing in states.items():
        bitmap(name + state, 24, 24, drawing)
        mask(name + state + "_MASK", 24, 24, rect(0, 0, 24, 24, BLACK, radius=3))


profile_button("IDB_ADD_PROFILE", circle(16, 16, 5, GREEN) + rect(13, 15, 6, 2, PAPER) + rect(15, 13, 2, 6, PAPER))
profile_button("IDB_EDIT_PROFILE", polygon([(11, 20), (12, 16), (18, 10), (21, 13), (15, 19)], AMBER, INK))
