"""The preview's tabs and buttons."""
from resources.common.drawing import *
from resources.preview.sheet_pictures import WORK_AREA

# The frame of the chosen tab covers all but columns 1 to 14 and rows 0 to 13 of its icon.
icon("IDI_TAB_SHEET", 16, 16, sheet(3, 1, 10, 12) + rect(5, 3, 6, 2, ACCENT) + text_lines(5, 6, 6, 3, 2, OUTLINE))
icon("IDI_TAB_DEVICE", 16, 16, sheet(4, 1, 8, 5) + rect(2, 5, 12, 6, INK, radius=1) + rect(11, 6, 2, 1, CYAN)
     + sheet(4, 8, 8, 5))

WIDTH, HEIGHT = 80, 27
# A suffix with its face and its outline.
STATES = (("", "#fdfdfd", "#adb5c0"), ("_HOT", "#eaf3fd", ACCENT), ("_PRESSED", ACCENT_LIGHT, ACCENT),
          ("_GREYED", "#eef1f5", FAINT))


def face(width, height, fill, outline):
    """Its corners are soft against the work area, which a keyed outline could not be."""
    return rect(0, 0, width, height, WORK_AREA) + rect(0, 0, width, height, fill, outline, radius=3)


def text(words, size=11):
    return f'<text x="29" y="17" font-family="Liberation Sans" font-size="{size}" fill="{BLACK}">{words}</text>'


def steps(position, count):
    """Dots that show which of the button's settings is in force."""
    return "".join(rect(29 + 5 * i, 21, 3, 2, ACCENT if i == position else FAINT) for i in range(count))


def setting(name, picture, words, position, count):
    content = picture + text(words) + steps(position, count)
    for suffix, fill, _ in STATES:
        form = greyed(content) if suffix == "_GREYED" else content
        if suffix == "_PRESSED":
            form = transformed("translate(1 1)", form)
        bitmap(f"IDB_BUTTON_{name}{suffix}", WIDTH, HEIGHT, rect(2, 2, WIDTH - 4, HEIGHT - 4, fill) + form, background=KEY)


for suffix, fill, outline in STATES:
    bitmap(f"IDB_BUTTON_FACE{suffix}", WIDTH, HEIGHT, face(WIDTH, HEIGHT, fill, outline), background=KEY)

ONE_SIDED = sheet(9, 5, 14, 18) + text_lines(12, 9, 8, 4, fill=ACCENT)
TWO_SIDED = (path("M9.5 5.5 H22.5 V14.5 L14.5 22.5 H9.5 Z", PAPER, OUTLINE) + text_lines(12, 8, 8, 2, fill=ACCENT)
             + path("M22.5 14.5 H14.5 V22.5 Z", ACCENT, ACCENT))
BOOKLET = (path("M15.5 8.5 Q11 5.5 6.5 6.5 V19.5 Q11 18.5 15.5 21.5 Q20 18.5 24.5 19.5 V6.5 Q20 5.5 15.5 8.5 V21.5",
                PAPER, OUTLINE) + text_lines(8, 10, 5, 3, fill=ACCENT) + text_lines(18, 10, 5, 3, fill=ACCENT))
setting("ONE_SIDED", ONE_SIDED, "1-Sided", 0, 2)
setting("TWO_SIDED", TWO_SIDED, "2-Sided", 1, 2)
setting("ONE_SIDED_OF_3", ONE_SIDED, "1-Sided", 0, 3)
setting("TWO_SIDED_OF_3", TWO_SIDED, "2-Sided", 1, 3)
setting("BOOKLET", BOOKLET, "Booklet", 2, 3)


def inks(*colours):
    return "".join(circle(x, y, 4.6, colour) for (x, y), colour in zip(((16, 9.5), (11.3, 17.5), (20.7, 17.5)), colours))


setting("MONO", inks(BLACK, OUTLINE, FAINT), "B &amp; W", 0, 3)
setting("COLOR", inks(CYAN, MAGENTA, YELLOW), "Color", 1, 3)
setting("AUTO_COLOR", inks(CYAN, MAGENTA, BLACK), "Auto", 2, 3)

# The label of this button is written by the preview.
for name, fill, outline in (
    ("ON", "#b5d5f8", ACCENT), ("ON_HOT", "#c4defa", ACCENT), ("ON_PRESSED", "#a3c9f5", ACCENT),
    ("OFF", PAPER, "#adb5c0"), ("OFF_HOT", PAPER, ACCENT), ("OFF_PRESSED", "#eaf3fd", ACCENT),
):
    tick = line([(8, 12), (11, 15), (16, 8.5)], ACCENT, 2) if name.startswith("ON") else ""
    bitmap(f"IDB_AUTO_SOURCE_{name}", 80, 24, face(80, 24, fill, outline) + tick, background=KEY)
