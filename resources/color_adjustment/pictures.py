import math

from resources.common.drawing import *

# ---- The map: a cell for each square of its grid, redder to the right and yellower upwards.


def tint(red, yellow):
    shifts = (red + yellow / 2, (yellow - red) / 2, -yellow - red / 2)
    return "#" + "".join(f"{max(0, min(255, round(196 + 84 * shift))):02x}" for shift in shifts)


bitmap("IDB_COLOR_MAP", 176, 176,
       "".join(rect(11 * x, 11 * y, 11, 11, tint(x / 7.5 - 1, 1 - y / 7.5)) for x in range(16) for y in range(16)))

# ---- The samples. Each scene fills a square of 100, of which a picture shows the middle. Their tones keep clear of
# black and white, where an adjustment would not show.


def shade(name, top, bottom):
    return (f'<linearGradient id="{name}" x2="0" y2="1"><stop stop-color="{top}"/>'
            f'<stop offset="1" stop-color="{bottom}"/></linearGradient>')


def ellipse(x, y, across, down, fill):
    return f'<ellipse cx="{x}" cy="{y}" rx="{across}" ry="{down}" fill="{fill}"/>'


def tree(x, y, size):
    crown = [(x - size * 0.4, y), (x, y - size), (x + size * 0.4, y)]
    return rect(x - 1, y, 2, size * 0.4, "#6b4a32") + polygon(crown, "#2c6b45")


LANDSCAPE = (shade("sky", "#5b9bd8", "#d3e4ee") + rect(0, 0, 100, 62, "url(#sky)") + circle(72, 33, 6, "#f6d96b") +
             ellipse(30, 18, 12, 4, "#eef2f6") + ellipse(37, 15, 8, 4, "#eef2f6") +
             polygon([(42, 62), (68, 42), (100, 62)], "#8d97a8") + polygon([(0, 62), (36, 30), (72, 62)], "#737f93") +
             polygon([(27, 38), (36, 30), (45, 38), (39, 37), (36, 40), (32, 37)], "#eef2f6") +
             shade("lake", "#8cbcdc", "#3f7fb4") + rect(0, 60, 100, 40, "url(#lake)") +
             path("M0 66Q30 62 52 78T100 86V100H0Z", "#6fa84f") + path("M0 88Q45 78 100 96V100H0Z", "#8fbc54") +
             tree(24, 70, 18) + tree(35, 74, 13) + rect(56, 82, 14, 9, "#e8dcc4") +
             polygon([(54, 82), (63, 75), (72, 82)], "#bf4a3c") + rect(61, 85, 4, 6, "#6b4a32"))

PORTRAIT = (shade("wall", "#c9d2da", "#8fa0b0") + rect(0, 0, 100, 100, "url(#wall)") +
            path("M27 72V40Q27 13 50 13T73 40V72Z", "#5c3d2b") + path("M14 100Q14 72 50 70T86 100Z", "#c24a4f") +
            path("M42 58V72Q50 82 58 72V58Z", "#d3a07c") + ellipse(50, 43, 17, 21, "#e6b692") +
            path("M31 42Q30 18 50 18T69 42Q62 36 57 26Q47 37 31 42Z", "#5c3d2b") +
            ellipse(40, 51, 4, 2.5, "#e49f88") + ellipse(60, 51, 4, 2.5, "#e49f88") + circle(43, 44, 1.7, INK) +
            circle(57, 44, 1.7, INK) + path("M44 55Q50 60 56 55", stroke="#b2504c", width=1.6))

STILL_LIFE = (shade("cloth", "#ddd5c4", "#b9ad96") + rect(0, 0, 100, 100, "url(#cloth)") +
              rect(0, 74, 100, 26, "#93653f") + ellipse(50, 88, 30, 4, "#775033") +
              path("M56 56Q74 46 72 22Q86 44 66 62Z", "#e9cb45") + circle(36, 52, 13, "#c8413a") +
              path("M36 40q1-7 8-7q-1 7-8 7", "#4c8b3f") + circle(32, 47, 3, "#de7a70") +
              circle(56, 54, 11, "#e8902f") +
              "".join(circle(x, y, 4, "#6d4790", "#573677", 0.6)
                      for x, y in ((50, 40), (57, 39), (54, 33), (62, 44), (68, 55), (74, 56), (71, 49))) +
              path("M18 59H82Q80 80 60 84V88H40V84Q20 80 18 59Z", "#3f74b0") + rect(18, 58, 64, 4, "#7fa6d0", radius=2))


def scene(drawing):
    return lambda width, height: (f'<svg width="{width}" height="{height}" viewBox="0 0 100 100" '
                                  f'preserveAspectRatio="xMidYMid slice">{drawing}</svg>')


def chart(width, height):
    bars = ((RED, 0.45), (AMBER, 0.7), (GREEN, 0.55), (ACCENT, 0.85), (MAGENTA, 0.65), (OUTLINE, 0.35))
    pitch = (width - 8) // len(bars)
    left = (width - pitch * len(bars) + 2) // 2
    tall = [(fill, round((height - 4) * share)) for fill, share in bars]
    return rect(0, 0, width, height, PAPER_BACK) + rect(3, height - 3, width - 6, 1, INK) + "".join(
        rect(left + i * pitch, height - 3 - size, pitch - 2, size, fill) for i, (fill, size) in enumerate(tall))


def words(width, height):
    lines = (("Report", ACCENT), ("Sales up", RED), ("Outlook", GREEN), ("Notes", INK), ("Plans", MAGENTA))
    size = width / 5.4
    count = max(1, min(len(lines), int(height / (size * 1.1))))
    return rect(0, 0, width, height, "#f1efe8") + "".join(
        label(width / 2, height * (i + 0.5) / count, text, size, fill) for i, (text, fill) in enumerate(lines[:count]))


def stacked(*parts):
    """The kinds of object that the adjustment applies to, one below the other."""
    def draw(width, height):
        share = math.ceil(height / len(parts))
        return "".join(transformed(f"translate(0 {i * share})", part(width, share)) for i, part in enumerate(parts))
    return draw


def in_grey(drawing):
    return ('<filter id="mono" color-interpolation-filters="sRGB"><feColorMatrix type="saturate" values="0"/></filter>'
            f'<g filter="url(#mono)">{drawing}</g>')


photograph = scene(LANDSCAPE)
SAMPLES = {
    "IMAGE": photograph,
    "GRAPHICS": chart,
    "TEXT": words,
    "IMAGE_GRAPHICS": stacked(photograph, chart),
    "IMAGE_TEXT": stacked(photograph, words),
    "GRAPHICS_TEXT": stacked(chart, words),
    "DOCUMENT": stacked(photograph, chart, words),
    "LANDSCAPE": photograph,
    "PORTRAIT": scene(PORTRAIT),
    "STILL_LIFE": scene(STILL_LIFE),
}
for name, draw in SAMPLES.items():
    for prefix, width, height in (("IDB_SAMPLE_", 92, 120), ("IDB_THUMB_", 61, 61)):
        bitmap(prefix + name, width, height, draw(width, height))
        bitmap(prefix + name + "_GRAY", width, height, in_grey(draw(width, height)))

# ---- Icons. Windows loads them at 32 pixels, of which a direction button shows the middle.


def two_states(name, drawing):
    icon(name, 32, 32, drawing)
    icon(name + "_GREYED", 32, 32, greyed(drawing))


ARROW = [(16, 8), (23, 16), (19, 16), (19, 23), (13, 23), (13, 16), (9, 16)]
DIRECTIONS = (("UP", YELLOW), ("UP_RIGHT", "#f28a22"), ("RIGHT", RED), ("DOWN_RIGHT", "#a449c9"), ("DOWN", "#3d4fd9"),
              ("DOWN_LEFT", "#2a8fea"), ("LEFT", "#2cd0dc"), ("UP_LEFT", "#56bf4a"))
for turn, (name, fill) in enumerate(DIRECTIONS):
    two_states("IDI_ADJUST_" + name, transformed(f"rotate({45 * turn} 16 16)", polygon(ARROW, fill, INK, 0.8)))


def sun(fill, ray):
    return circle(16, 16, 4.5, fill) + "".join(
        transformed(f"rotate({45 * i} 16 16)", line([(16, 9), (16, 9 - ray)], fill, 1.5)) for i in range(8))


def halves(light, dark):
    return circle(16, 16, 8, light) + path("M16 8A8 8 0 0 1 16 24Z", dark) + circle(16, 16, 8, stroke=OUTLINE)


two_states("IDI_ADJUST_DARKER", sun(INK, 0.5))
two_states("IDI_ADJUST_LIGHTER", sun(AMBER, 3))
two_states("IDI_ADJUST_SOFTER", halves(FAINT, "#9aa3b0"))
two_states("IDI_ADJUST_HARDER", halves(PAPER, BLACK))

# ---- Cursors

OPEN_HAND = path("M11 25L6 18Q5 15 8 15.5L11 18V9Q12.5 6.5 14 9V15V7Q15.5 4.5 17 7V15V8Q18.5 5.5 20 8V16V11"
                 "Q21.5 8.5 23 11V20L21 25Z", PAPER, BLACK)
CLOSED_HAND = path("M11 25L7.5 20Q7 16 11 16.5V13Q12.5 10.5 14 13V15V12Q15.5 9.5 17 12V15V12.5"
                   "Q18.5 10 20 12.5V15.5V14Q21.5 11.5 23 14V20L21 25Z", PAPER, BLACK)
BARRED = circle(25, 7, 5, PAPER, RED, 1.5) + line([(22, 4), (28, 10)], RED, 1.5)
cursor("IDCUR_THUMB_GRAB", 32, 32, OPEN_HAND, hot_spot=(16, 16))
cursor("IDCUR_THUMB_DRAG", 32, 32, CLOSED_HAND, hot_spot=(16, 16))
cursor("IDCUR_THUMB_OUTSIDE", 32, 32, CLOSED_HAND + BARRED, hot_spot=(16, 16))
