"""What a pictures.py draws with: the three kinds of picture, the palette, and the shapes that areas share.

A drawing is SVG text in pixel coordinates; shapes are joined with +. Whole coordinates give crisp edges.
"""
import dataclasses
import inspect
import pathlib
import re

# One flat style: paper white and ink grey, with blue for what is chosen or changes.
PAPER = "#ffffff"
PAPER_BACK = "#e4e8ee"
INK = "#3c4654"
OUTLINE = "#7a8594"
FAINT = "#c3cad4"
ACCENT = "#1a6fd0"
ACCENT_LIGHT = "#cfe3fa"
RED = "#d9453d"
AMBER = "#f2a922"
GREEN = "#2f9e5b"
CYAN = "#19aee5"
MAGENTA = "#e0338f"
YELLOW = "#f7d51d"
BLACK = "#1e2228"

# The background that the driver leaves out when it draws a bitmap.
KEY = "#ff00ff"


@dataclasses.dataclass(frozen=True)
class Picture:
    kind: str
    name: str
    width: int
    height: int
    drawing: str
    background: str = PAPER
    depth: int = 32
    is_mask: bool = False
    hot_spot: tuple = (0, 0)


PICTURES = []


def icon(name, width, height, drawing):
    """An icon with soft edges, at its own size and at one and a half times and twice that for dense screens."""
    PICTURES.append(Picture("ICON", name, width, height, drawing))


def cursor(name, width, height, drawing, hot_spot):
    PICTURES.append(Picture("CURSOR", name, width, height, drawing, hot_spot=hot_spot))


def bitmap(name, width, height, drawing, background=PAPER, depth=24):
    """A bitmap of 1, 8 or 24 bits a pixel. On the background KEY its outline is hard, so that no fringe shows."""
    PICTURES.append(Picture("BITMAP", name, width, height, drawing, background, depth))


def mask(name, width, height, drawing):
    """A one-bit bitmap that is black where the drawing is and white around it."""
    PICTURES.append(Picture("BITMAP", name, width, height, drawing, depth=1, is_mask=True))


def masked_choice(name, width, height, drawing):
    """The four bitmaps of a list's choice: NAME, NAME_MASK, NAME_GREYED and NAME_GREYED_MASK."""
    for state, form in (("", drawing), ("_GREYED", greyed(drawing))):
        bitmap(name + state, width, height, form)
        mask(f"{name}{state}_MASK", width, height, drawing)


def svg_file(name):
    """The drawing in a file beside the calling pictures.py."""
    text = (pathlib.Path(inspect.stack()[1].filename).parent / name).read_text()
    return re.search(r"<svg[^>]*>(.*)</svg>", text, re.DOTALL)[1]


def _paint(fill, stroke, width):
    return f'fill="{fill or "none"}" stroke="{stroke or "none"}" stroke-width="{width}"'


def _points(points):
    return " ".join(f"{x},{y}" for x, y in points)


def rect(x, y, width, height, fill=None, stroke=None, radius=0):
    """The outline lies inside the rectangle."""
    inset = 0.5 if stroke else 0
    return (f'<rect x="{x + inset}" y="{y + inset}" width="{width - 2 * inset}" height="{height - 2 * inset}" '
            f'rx="{radius}" {_paint(fill, stroke, 1)}/>')


def circle(x, y, radius, fill=None, stroke=None, width=1):
    return f'<circle cx="{x}" cy="{y}" r="{radius}" {_paint(fill, stroke, width)}/>'


def polygon(points, fill=None, stroke=None, width=1):
    return f'<polygon points="{_points(points)}" {_paint(fill, stroke, width)} stroke-linejoin="round"/>'


def line(points, stroke=INK, width=1, dashes=None):
    dashed = f'stroke-dasharray="{dashes}"' if dashes else 'stroke-linecap="round"'
    return f'<polyline points="{_points(points)}" {_paint(None, stroke, width)} stroke-linejoin="round" {dashed}/>'


def path(commands, fill=None, stroke=None, width=1):
    return f'<path d="{commands}" {_paint(fill, stroke, width)} stroke-linejoin="round" stroke-linecap="round"/>'


def label(x, y, text, size, fill=INK):
    """Bold text centred on a point."""
    return (f'<text x="{x}" y="{y + size * 0.36}" font-family="Liberation Sans" font-weight="bold" '
            f'font-size="{size}" text-anchor="middle" fill="{fill}">{text}</text>')


def transformed(transform, drawing):
    """`transform` as in SVG: "translate(4 0) rotate(90 16 16)"."""
    return f'<g transform="{transform}">{drawing}</g>'


def greyed(drawing):
    """The form that a disabled control shows."""
    return f'<g filter="url(#greyed)">{drawing}</g>'


def sheet(x, y, width, height, fill=PAPER):
    return rect(x, y, width, height, fill, OUTLINE)


def text_lines(x, y, width, count, pitch=3, fill=FAINT):
    """Stands for printed text; the last line is shorter."""
    return "".join(rect(x, y + i * pitch, width if i < count - 1 else round(width * 0.6), 1, fill) for i in range(count))
