from resources.common.drawing import *


def information(fill, ink):
    return circle(8, 8, 7, fill, ACCENT) + rect(7, 7, 2, 5, ink) + circle(8, 4.8, 1.15, ink)


icon("IDI_INFO_TIP", 16, 16, information(ACCENT_LIGHT, ACCENT))
icon("IDI_INFO_TIP_OPEN", 16, 16, information(ACCENT, PAPER))
