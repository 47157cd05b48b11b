#!/usr/bin/env python3
"""Draws the menu icon: a red eight-segment "8" with its point lit on a black rounded square with a
grey rim, in the look of the window's own icon. From one set of shapes it writes segmentor.png
(32x32 pixels) and segmentor.svg (the scalable icon, on the same 32-unit grid). Only the standard
library is used, and the output is the same on every run.

Usage: draw_icon.py [FOLDER]   (default: the folder of this script)
"""
import os
import struct
import sys
import zlib

SIZE = 32
SAMPLES = 4  # samples per pixel side, for smooth edges
BACKGROUND = (0, 0, 0)
RIM = (128, 128, 128)
RIM_WIDTH = 1.0
SEGMENT = (255, 0, 0)
CORNER_RADIUS = 5.0

LEFT, RIGHT = 7.0, 21.0
TOP, MIDDLE, BOTTOM = 4.5, 15.5, 26.5
THICKNESS = 3.4
GAP = 0.9
POINT_CENTRE, POINT_RADIUS = (25.6, 26.5), 1.9


def horizontal(y, x0, x1):
    half = THICKNESS / 2
    return [(x0, y), (x0 + half, y - half), (x1 - half, y - half),
            (x1, y), (x1 - half, y + half), (x0 + half, y + half)]


def vertical(x, y0, y1):
    return [(px, py) for (py, px) in horizontal(x, y0, y1)]


BARS = [
    horizontal(TOP, LEFT + GAP, RIGHT - GAP),        # a
    vertical(RIGHT, TOP + GAP, MIDDLE - GAP),        # b
    vertical(RIGHT, MIDDLE + GAP, BOTTOM - GAP),     # c
    horizontal(BOTTOM, LEFT + GAP, RIGHT - GAP),     # d
    vertical(LEFT, MIDDLE + GAP, BOTTOM - GAP),      # e
    vertical(LEFT, TOP + GAP, MIDDLE - GAP),         # f
    horizontal(MIDDLE, LEFT + GAP, RIGHT - GAP),     # g
]


def inside_polygon(x, y, polygon):
    crossings = False
    for (x0, y0), (x1, y1) in zip(polygon, polygon[1:] + polygon[:1]):
        if (y0 > y) != (y1 > y) and x < x0 + (y - y0) * (x1 - x0) / (y1 - y0):
            crossings = not crossings
    return crossings


def inside_rounded_square(x, y, inset):
    low, high, radius = CORNER_RADIUS, SIZE - CORNER_RADIUS, CORNER_RADIUS - inset
    cx = min(max(x, low), high)
    cy = min(max(y, low), high)
    return (x - cx) ** 2 + (y - cy) ** 2 <= radius ** 2


def lit(x, y):
    px, py = POINT_CENTRE
    if (x - px) ** 2 + (y - py) ** 2 <= POINT_RADIUS ** 2:
        return True
    return any(inside_polygon(x, y, bar) for bar in BARS)


def sample_colour(x, y):
    """The colour at one point, or None outside the icon's rounded square."""
    if not inside_rounded_square(x, y, 0.0):
        return None
    if not inside_rounded_square(x, y, RIM_WIDTH):
        return RIM
    return SEGMENT if lit(x, y) else BACKGROUND


def pixel(column, row):
    colours = [sample_colour(column + (sx + 0.5) / SAMPLES, row + (sy + 0.5) / SAMPLES)
               for sy in range(SAMPLES) for sx in range(SAMPLES)]
    covered = [colour for colour in colours if colour is not None]
    if not covered:
        return (0, 0, 0, 0)
    mean = [round(sum(channel) / len(covered)) for channel in zip(*covered)]
    return (*mean, round(255 * len(covered) / len(colours)))


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))


def png(rows):
    raw = b"".join(b"\0" + bytes(value for rgba in row for value in rgba) for row in rows)
    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def hex_colour(colour):
    return "#%02x%02x%02x" % colour


def svg():
    # The rim is a stroke centred on a square inset by half its width, so that its outer edge and
    # corner radius match the PNG's rounded square.
    inset = RIM_WIDTH / 2
    lines = [
        '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
        % (SIZE, SIZE, SIZE, SIZE),
        '  <rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="%s" stroke="%s" '
        'stroke-width="%g"/>' % (inset, inset, SIZE - 2 * inset, SIZE - 2 * inset,
                                 CORNER_RADIUS - inset, hex_colour(BACKGROUND), hex_colour(RIM),
                                 RIM_WIDTH),
    ]
    for bar in BARS:
        points = " ".join("%g,%g" % (round(x, 2), round(y, 2)) for x, y in bar)
        lines.append('  <polygon points="%s" fill="%s"/>' % (points, hex_colour(SEGMENT)))
    lines.append('  <circle cx="%g" cy="%g" r="%g" fill="%s"/>'
                 % (*POINT_CENTRE, POINT_RADIUS, hex_colour(SEGMENT)))
    lines.append("</svg>")
    return "\n".join(lines) + "\n"


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
    rows = [[pixel(column, row) for column in range(SIZE)] for row in range(SIZE)]
    with open(os.path.join(folder, "segmentor.png"), "wb") as file:
        file.write(png(rows))
    with open(os.path.join(folder, "segmentor.svg"), "w", encoding="ascii") as file:
        file.write(svg())


if __name__ == "__main__":
    main()
