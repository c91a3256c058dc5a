from resources.common.drawing import *

PAGE = sheet(4, 1, 24, 30)
CONTENT = text_lines(7, 5, 18, 8, fill=INK)


def diagonal_mark(fill):
    return transformed("rotate(-50 16 16)", label(16, 16, "ABC", 13, fill))


def framed(frame):
    return PAGE + frame + label(16, 16, "A", 12, RED)


icon("IDI_WATERMARK_TRANSPARENT", 32, 32, PAGE + diagonal_mark("#f0a9a5") + CONTENT)
icon("IDI_WATERMARK_OVERPRINT", 32, 32, PAGE + CONTENT + diagonal_mark(RED))
icon("IDI_WATERMARK_CIRCLE", 32, 32, framed(circle(16, 16, 8.5, stroke=RED, width=1.3)))
icon("IDI_WATERMARK_RECTANGLE", 32, 32, framed(rect(8, 9, 16, 14, stroke=RED)))
icon("IDI_WATERMARK_NO_FRAME", 32, 32, framed(""))
