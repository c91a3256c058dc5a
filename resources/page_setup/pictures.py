from resources.common.drawing import *

UPRIGHT = (5, 1, 22, 30)
LYING = (1, 5, 30, 22)
COLORS = (ACCENT, RED, GREEN, AMBER)
GREYS = (OUTLINE,)


def cells(area, columns, rows, border, gap):
    """Equal cells of whole pixels, centred in the area, row by row."""
    x, y, width, height = area
    cell_width = (width - 2 * border + gap) // columns - gap
    cell_height = (height - 2 * border + gap) // rows - gap
    left = x + (width - columns * (cell_width + gap) + gap) // 2
    top = y + (height - rows * (cell_height + gap) + gap) // 2
    return [(left + column * (cell_width + gap), top + row * (cell_height + gap), cell_width, cell_height)
            for row in range(rows) for column in range(columns)]


def small_page(cell, ink):
    """A picture above a text; a small page has room for the picture only."""
    x, y, width, height = cell
    if height < 8:
        return rect(x, y, width, height, ink)
    picture = height * 2 // 5
    return rect(x, y, width, picture, ink) + text_lines(x, y + picture + 1, width, (height - picture) // 2, 2)


def pages_on_sheet(area, columns, rows):
    def draw(inks):
        pages = cells(area, columns, rows, 3, 2 if columns * rows <= 6 else 1)
        return sheet(*area) + "".join(small_page(cell, inks[(i + i // 4) % len(inks)]) for i, cell in enumerate(pages))
    return draw


def poster(sheets):
    def draw(inks):
        area = (3, 0, 26, 32)
        parts = cells(area, sheets, sheets, 0, 1)
        clip = '<clipPath id="sheets">' + "".join(rect(x + 1, y + 1, w - 2, h - 2, BLACK) for x, y, w, h in parts) + "</clipPath>"
        scene = circle(20, 9, 5, inks[-1]) + polygon([(2, 32), (12, 11), (19, 24), (23, 19), (30, 32)], inks[0])
        return "".join(sheet(*part) for part in parts) + clip + f'<g clip-path="url(#sheets)">{scene}</g>'
    return draw


LAYOUTS = {
    "1_UP": pages_on_sheet(UPRIGHT, 1, 1),
    "2_UP": pages_on_sheet(LYING, 2, 1),
    "4_UP": pages_on_sheet(UPRIGHT, 2, 2),
    "6_UP": pages_on_sheet(LYING, 3, 2),
    "8_UP": pages_on_sheet(LYING, 4, 2),
    "9_UP": pages_on_sheet(UPRIGHT, 3, 3),
    "16_UP": pages_on_sheet(UPRIGHT, 4, 4),
    "2_UP_LANDSCAPE": pages_on_sheet(UPRIGHT, 1, 2),
    "6_UP_LANDSCAPE": pages_on_sheet(UPRIGHT, 2, 3),
    "8_UP_LANDSCAPE": pages_on_sheet(UPRIGHT, 2, 4),
    "POSTER_2X2": poster(2),
    "POSTER_3X3": poster(3),
    "POSTER_4X4": poster(4),
}
for name, draw in LAYOUTS.items():
    for series, inks in (("", GREYS), ("_COLOR", COLORS)):
        icon(f"IDI_LAYOUT_{name}{series}", 32, 32, draw(inks))
        icon(f"IDI_LAYOUT_{name}{series}_GREYED", 32, 32, greyed(draw(inks)))


def page_order(name, area, columns, numbers):
    """`numbers` are the pages row by row; the first page stands out."""
    drawing = sheet(*area)
    for (x, y, width, height), number in zip(cells(area, columns, len(numbers) // columns, 2, 1), numbers):
        fill, ink = (ACCENT, PAPER) if number == "1" else (ACCENT_LIGHT, INK)
        drawing += rect(x, y, width, height, fill) + label(x + width / 2, y + height / 2, number, 11, ink)
    icon("IDI_ORDER_" + name, 32, 32, drawing)


page_order("LEFT_TO_RIGHT", LYING, 2, "12")
page_order("RIGHT_TO_LEFT", LYING, 2, "21")
page_order("TOP_TO_BOTTOM", UPRIGHT, 1, "12")
page_order("BOTTOM_TO_TOP", UPRIGHT, 1, "21")
for name, numbers in (("ACROSS_FROM_LEFT", "1234"), ("DOWN_FROM_LEFT", "1324"),
                      ("ACROSS_FROM_RIGHT", "2143"), ("DOWN_FROM_RIGHT", "3142")):
    page_order(name, (3, 1, 25, 29), 2, numbers)


def broken_frame(dashes):
    return line([(7, 4.5), (24.5, 4.5), (24.5, 27.5), (7.5, 27.5), (7.5, 5)], ACCENT, dashes=dashes)


def marks(direction, length):
    """An angle at each corner of the frame, pointing inwards (1) or outwards (-1)."""
    return "".join(line([(x + dx * direction * length, y), (x, y), (x, y + dy * direction * length)], ACCENT)
                   for x, dx in ((7.5, 1), (24.5, -1)) for y, dy in ((4.5, 1), (27.5, -1)))


FRAME = rect(7, 4, 18, 24, None, ACCENT)
EDGINGS = {
    "NONE": "",
    "SOLID": FRAME,
    "DASHED": broken_frame("4 2"),
    "DOTTED": broken_frame("1 1"),
    "DASH_DOT": broken_frame("4 2 1 2"),
    "DASH_DOT_DOT": broken_frame("4 1 1 1 1 1"),
    "SHADOW": FRAME + rect(25, 6, 2, 23, INK) + rect(9, 28, 18, 2, INK),
    "TRANSPARENCY": rect(7, 4, 18, 24, None, ACCENT, 5),
    "DOUBLE": rect(6, 3, 20, 26, None, ACCENT) + rect(8, 5, 16, 22, None, ACCENT),
    "CROP_MARKS": marks(-1, 2),
    "CORNER_MARKS": marks(1, 4),
}
for name, edging in EDGINGS.items():
    icon("IDI_EDGING_" + name, 32, 32, sheet(3, 0, 26, 32) + text_lines(11, 9, 10, 5) + edging)
