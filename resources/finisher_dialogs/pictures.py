from resources.common.drawing import *

SIZE = 80


def mirrored(drawing):
    return transformed(f"translate({SIZE} 0) scale(-1 1)", drawing)


def folded(edge, printed_outside, height):
    """A folded sheet that stands on its edge, seen from above. The printed side is blue."""
    top = (SIZE - height) // 2 - 10
    panels = []
    for (x1, y1), (x2, y2) in zip(edge, edge[1:]):
        outside = x2 > x1
        corners = [(x1, top + y1), (x2, top + y2), (x2, top + y2 + height), (x1, top + y1 + height)]
        printed = outside == printed_outside
        panel = polygon(corners, ACCENT_LIGHT if printed else PAPER, INK)
        for row in range(8, height - 4, 6) if printed else ():
            ends = [(x1 + (x2 - x1) * part, top + y1 + (y2 - y1) * part + row) for part in (0.15, 0.85)]
            panel += line(ends, ACCENT)
        panels.append((y1 + y2, panel))
    return "".join(panel for _, panel in sorted(panels))


# The upper edge of each fold, from one end of the sheet to the other; larger y is nearer.
FOLDS = {
    "C": ([(44, 11), (70, 0), (10, 2), (52, 20)], 4),
    "ACCORDION": ([(10, 0), (68, 4), (12, 13), (62, 21)], 2),
    "MIDDLE": ([(70, 0), (10, 8), (58, 21)], 2),
    "FOUR_PANEL": ([(18, 5), (70, 0), (8, 8), (60, 21), (30, 13)], 4),
}

for fold, (edge, count) in FOLDS.items():
    for orientation, height in (("PORTRAIT", 52), ("LANDSCAPE", 36)):
        for pattern in range(count):
            drawing = folded(edge, pattern % 2 == 0, height)
            bitmap(f"IDB_{fold}_FOLD_{orientation}_{pattern + 1}", SIZE, SIZE,
                   mirrored(drawing) if pattern >= 2 else drawing, background=KEY)


def two_way_arrow(x, y, length, angle=0):
    half = length / 2
    outline = [(-half, 0), (5 - half, -5), (5 - half, -1.5), (half - 5, -1.5), (half - 5, -5), (half, 0), (half - 5, 5),
               (half - 5, 1.5), (5 - half, 1.5), (5 - half, 5)]
    return transformed(f"translate({x} {y}) rotate({angle})", polygon(outline, ACCENT))


BOOK = sheet(12, 4, 56, 72) + rect(12, 4, 5, 72, INK)
CONTENT = sheet(12, 4, 56, 72) + text_lines(20, 16, 26, 9, 6) + two_way_arrow(56, 40, 40, 90)
COVER = (rect(12, 4, 56, 72, ACCENT_LIGHT, OUTLINE) + rect(12, 4, 5, 72, INK) + two_way_arrow(42, 40, 44, 90) +
         two_way_arrow(42, 40, 40))
ANGLE = BOOK + "".join(line(cut, RED, 1.5, "4 2") for cut in
                       ([(18, 9), (67, 15)], [(18, 71), (67, 65)], [(63, 5), (57, 75)])) + text_lines(23, 24, 28, 6, 6)
LOCATION = (BOOK + "".join(line([(18, y), (67, y)], RED, 1.5, "4 2") for y in (13, 67)) + two_way_arrow(42, 40, 44, 90))

bitmap("IDB_ADJUST_CONTENT", SIZE, SIZE, CONTENT, background=KEY)
for name, drawing in (("COVER", COVER), ("ANGLE", ANGLE), ("LOCATION", LOCATION)):
    bitmap(f"IDB_ADJUST_{name}_LEFT", SIZE, SIZE, drawing, background=KEY)
    bitmap(f"IDB_ADJUST_{name}_RIGHT", SIZE, SIZE, mirrored(drawing), background=KEY)
