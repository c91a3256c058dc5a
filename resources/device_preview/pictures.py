from resources.common.drawing import *

# ---- Cursors

POINTER = polygon([(1, 1), (1, 16), (4.5, 12.5), (7, 18), (9.5, 17), (7, 11.5), (12, 11.5)], PAPER, BLACK)


def pages(count, chosen):
    """A fan of pages with the first in front."""
    return "".join(rect(12 + 3 * i, 18 - 3 * i, 10, 13, ACCENT if i == chosen else PAPER, BLACK) for i in reversed(range(count)))


for name, count, chosen in (("FIRST_OF_THREE", 3, 0), ("LAST_OF_THREE", 3, 2), ("FIRST_OF_FOUR", 4, 0),
                            ("SECOND_OF_FOUR", 4, 1), ("LAST_OF_FOUR", 4, 3)):
    cursor("IDCUR_" + name, 32, 32, pages(count, chosen) + POINTER, hot_spot=(1, 1))

cursor("IDCUR_MAGNIFIER", 32, 32,
       line([(15, 15), (22, 22)], PAPER, 6) + circle(10, 10, 8, PAPER, PAPER, 4) + line([(15, 15), (22, 22)], BLACK, 3.5)
       + circle(10, 10, 7.5, ACCENT_LIGHT, BLACK, 1.5) + rect(6, 9, 8, 2, BLACK) + rect(9, 6, 2, 8, BLACK), hot_spot=(10, 10))

icon("IDI_DEPARTMENT_MANAGEMENT", 32, 32,
     rect(2, 7, 28, 19, PAPER, INK, 2) + rect(3, 8, 26, 3, ACCENT) + circle(10, 16, 2.7, INK)
     + path("M5 24 a5 4.5 0 0 1 10 0 z", INK) + text_lines(18, 15, 9, 3, fill=OUTLINE))


# ---- Postage stamps, which the driver combines with the page so that white leaves it as it is.

def stamp(width, height):
    return (rect(0, 0, width, height, PAPER, RED) + rect(2, 2, width - 4, height - 4, "#f6c9c6")
            + circle(width / 2, height / 2, width / 5, RED))


bitmap("IDB_POSTAGE_STAMP", 15, 18, stamp(15, 18))
bitmap("IDB_SMALL_POSTAGE_STAMP", 10, 12, stamp(10, 12))


# ---- Sample pages

WIDTH, HEIGHT = 120, 160


def filtered(matrix, drawing):
    name = "f" + "".join(character for character in matrix if character.isdigit())
    return (f'<filter id="{name}" color-interpolation-filters="sRGB"><feColorMatrix values="{matrix} 0 0 0 1 0"/></filter>'
            f'<g filter="url(#{name})">{drawing}</g>')


def in_greys(drawing):
    return filtered(".29 .61 .10 0 0 " * 3, drawing)


def negative(drawing):
    return filtered("-1 0 0 0 1 0 -1 0 0 1 0 0 -1 0 1", drawing)


def framed(content):
    return content + rect(0, 0, WIDTH, HEIGHT, None, OUTLINE)


def on_paper(content):
    return rect(0, 0, WIDTH, HEIGHT, PAPER) + content


def landscape(x, y, width, height):
    scene = (rect(0, 0, 100, 60, "#8fd0f5") + circle(80, 15, 8, YELLOW)
             + polygon([(0, 48), (0, 38), (26, 10), (50, 38), (62, 27), (84, 48)], "#5b6f95")
             + polygon([(18, 18.6), (26, 10), (33, 18.2), (28, 16), (24, 20)], PAPER)
             + path("M0 60 V46 Q30 38 55 46 T100 42 V60 z", GREEN)
             + rect(72, 44, 12, 9, AMBER) + polygon([(70, 44), (78, 37), (86, 44)], RED))
    return transformed(f"translate({x} {y}) scale({width / 100} {height / 60})", scene)


def bar_chart(x, floor, heights, width=9):
    bars = "".join(rect(x + 2 + i * (width + 2), floor - height, width, height, ink)
                   for i, (height, ink) in enumerate(zip(heights, (CYAN, MAGENTA, YELLOW, ACCENT))))
    return bars + rect(x, floor, 2 + len(heights) * (width + 2), 1, INK)


def heading(text, ink=ACCENT):
    return label(WIDTH / 2, 18, text, 17, ink)


def text(x, y, width, count, pitch=5):
    return text_lines(x, y, width, count, pitch, OUTLINE)


GENERAL = (heading("Report") + landscape(10, 32, 100, 54) + text(10, 95, 46, 8) + bar_chart(63, 131, (16, 28, 21, 36))
           + text(10, 140, 100, 3))

for colour_name, shade in (("COLOR", str), ("MONO", in_greys)):
    for effect_name, effect in (("", str), ("_NEGATIVE", negative)):
        page = effect(shade(on_paper(GENERAL)))
        bitmap(f"IDB_SAMPLE_{colour_name}{effect_name}", WIDTH, HEIGHT, framed(page))
        bitmap(f"IDB_SAMPLE_{colour_name}{effect_name}_MIRROR", WIDTH, HEIGHT,
               framed(transformed(f"matrix(-1 0 0 1 {WIDTH} 0)", page)))


def sliders(x, y, width, pitch):
    return "".join(rect(x, y + i * pitch, width, 2, OUTLINE) + circle(x + width * place, y + i * pitch + 1, pitch / 3, ink)
                   for i, (place, ink) in enumerate(((0.3, CYAN), (0.75, MAGENTA), (0.5, AMBER))))


PLAN = (rect(14, 36, 92, 100, None, ACCENT) + line([(14, 86.5), (70, 86.5), (70, 136)], ACCENT)
        + path("M70 60 a26 26 0 0 0 -26 26", None, RED) + circle(88, 110, 11, None, GREEN)
        + line([(14, 145.5), (106, 145.5)], INK, dashes="3 2"))
PURPOSES = {
    "GENERAL": GENERAL,
    "PHOTO": landscape(8, 8, 104, 70) + transformed(f"matrix(-1 0 0 1 {WIDTH} 0)", landscape(8, 82, 104, 70)),
    "PUBLICATION": heading("News", RED) + text(10, 34, 46, 24) + landscape(64, 34, 46, 36) + text(64, 77, 46, 15),
    "PRESENTATION": heading("Results") + bar_chart(14, 118, (34, 58, 46, 80), 20) + text(14, 130, 92, 4),
    "DESIGN": heading("Plan", INK) + PLAN,
    "FINE_TEXT": heading("Terms", INK) + rect(10, 30, 100, 1, ACCENT) + text(10, 36, 100, 38, 3),
    "CUSTOM": landscape(10, 10, 100, 60) + sliders(14, 92, 92, 22),
}


def with_mono(name, width, height, drawing):
    bitmap(name, width, height, drawing)
    bitmap(name + "_MONO", width, height, in_greys(drawing))


for name, content in PURPOSES.items():
    with_mono("IDB_PURPOSE_" + name, WIDTH, HEIGHT, framed(on_paper(content)))

# The printer decides.
PRINTED = (transformed("translate(30 0) scale(0.5)", framed(on_paper(GENERAL))) + rect(0, 70, WIDTH, 50, PAPER_BACK, OUTLINE, 4)
           + rect(22, 70, 76, 4, INK) + circle(106, 84, 3, GREEN) + rect(10, 100, 100, 14, FAINT, OUTLINE))
with_mono("IDB_PURPOSE_DEVICE", WIDTH, 120, PRINTED)
mask("IDB_PURPOSE_DEVICE_MASK", WIDTH, 120, PRINTED)

BADGE_SIZE = 47
BADGE = rect(0, 0, BADGE_SIZE, BADGE_SIZE, PAPER, INK, 6)


def dots(count):
    pitch = 36 / count
    return "".join(circle(5.5 + pitch * (column + 0.5), 5.5 + pitch * (row + 0.5), pitch * 0.38, ACCENT)
                   for row in range(count) for column in range(count))


mask("IDB_BADGE_MASK", BADGE_SIZE, BADGE_SIZE, BADGE)
for name, content in (("DRAFT", dots(3)), ("STANDARD", dots(5)), ("FINE", dots(9)), ("MANUAL_COLOR", sliders(7, 11, 33, 12))):
    with_mono("IDB_BADGE_" + name, BADGE_SIZE, BADGE_SIZE, BADGE + content)
