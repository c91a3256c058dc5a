import random

from resources.common.drawing import *

SIZE = 16
FRAME = rect(0, 0, SIZE, SIZE, stroke=OUTLINE)
SQUARE = rect(0, 0, SIZE, SIZE, INK)


def screen(is_inked):
    """A magnified halftone: `is_inked(x, y)` says which pixels take toner."""
    return "".join(rect(x, y, 1, 1, ACCENT) for x in range(1, SIZE - 1) for y in range(1, SIZE - 1) if is_inked(x, y))


def ramp(steps):
    """From dark to light in as many shades as a colour depth can tell apart."""
    width = SIZE / steps
    return "".join(f'<g opacity="{1 - i / steps}">{rect(i * width, 0, width, SIZE, ACCENT)}</g>' for i in range(steps))


def mono_sample(name, drawing):
    """The same screen in black toner."""
    sample(f"MONO_{name}", drawing.replace(ACCENT, BLACK), greyed_too=False)


def sample(name, drawing, greyed_too=True, greyed_mask=True):
    bitmap(f"IDB_{name}", SIZE, SIZE, drawing + FRAME)
    if greyed_too:
        bitmap(f"IDB_{name}_GREYED", SIZE, SIZE, greyed(drawing + FRAME))
    if greyed_too and greyed_mask:
        mask(f"IDB_{name}_GREYED_MASK", SIZE, SIZE, SQUARE)


for name in ("SAMPLE_PRINTER_DEFAULT", "SAMPLE", "PATTERN"):
    mask(f"IDB_{name}_MASK", SIZE, SIZE, SQUARE)

sample("SAMPLE_PRINTER_DEFAULT", rect(5, 3, 6, 3, FAINT) + rect(3, 6, 10, 5, INK) + rect(5, 9, 6, 4, PAPER, INK))
sample("DEPTH_STANDARD", ramp(2))
sample("DEPTH_HIGH_1", ramp(4), greyed_too=False)
sample("DEPTH_HIGH_2", ramp(16))

grain = random.Random(1)
sample("HALFTONE_SOLID", rect(0, 0, SIZE, SIZE, BLACK))
for name, drawing in {
    "RESOLUTION": screen(lambda x, y: (x // 2 + y // 2) % 2 == 0),
    "HIGH_RESOLUTION": screen(lambda x, y: (x + y) % 2 == 0),
    "GRADATION": "".join(circle(2 + 4 * x, 2 + 4 * y, 2.2 - 0.45 * x, ACCENT) for x in range(4) for y in range(4)),
}.items():
    sample(f"HALFTONE_{name}", drawing)
    mono_sample(name, drawing)
sample("HALFTONE_TONE", "".join(circle(3 + 5 * x, 3 + 5 * y, 1.8, (CYAN, MAGENTA, YELLOW)[(x + y) % 3])
                                for x in range(3) for y in range(3)))
sample("HALFTONE_FINE_GRAIN", screen(lambda x, y: grain.random() < 0.45), greyed_mask=False)

PATTERNS = [
    lambda x, y: x % 2 == 0 and y % 2 == 0,
    lambda x, y: x % 4 < 2 and y % 4 < 2,
    lambda x, y: (x + y) % 4 == 0,
    lambda x, y: (x - y) % 4 == 0,
    lambda x, y: y % 3 == 0,
    lambda x, y: x % 3 == 0,
    lambda x, y: (x + y) % 4 == 0 or (x - y) % 4 == 0,
    lambda x, y: x % 4 == 0 or y % 4 == 0,
    lambda x, y: (x + y) % 5 < 2,
]
for number, pattern in enumerate(PATTERNS, 1):
    sample(f"PATTERN_{number}", screen(pattern))
for number, pattern in enumerate(PATTERNS[:7], 1):
    mono_sample(f"PATTERN_{number}", screen(pattern))

# Dots along a screen angle of the user's choosing.
mono_sample("CUSTOM", line([(3, 12.5), (13, 12.5)], OUTLINE) + "".join(circle(3.5 + 3 * i, 11.5 - 2.6 * i, 1.4, BLACK) for i in range(4)))
