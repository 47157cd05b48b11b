#!/usr/bin/env python3
"""Draws the program's icon: a red eight-segment "8" with its point lit on a black rounded square
with a grey rim, in the look of the window's own icon. From one set of shapes on a 32-unit grid it
writes segmentor.png (32x32 pixels) and segmentor.svg (the scalable icon) for Linux desktops, and
windows/segmentor.ico for the Windows programs, their installer's shortcut and Apps & features:
the same drawing at every size Windows asks for at the screen scalings it offers (16, 20, 24, 32,
40, 48, 64 and 256 pixels), each image drawn at its own size rather than scaled from another, so
that none is blurred. Only the standard library is used, and the output is the same on every run.

Usage: draw_icon.py [FOLDER]   (default: the folder of this script; the .ico goes to its windows/)
"""
import os
import struct
import sys
import zlib

SIZE = 32  # the grid the shapes are drawn on, and the size of the Linux icon
WINDOWS_SIZES = (16, 20, 24, 32, 40, 48, 64, 256)
# Windows takes the largest image as PNG; the others are bitmaps, which every reader of icons
# knows.
PNG_FROM = 256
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


def bounds(polygon):
    xs = [x for x, _ in polygon]
    ys = [y for _, y in polygon]
    return min(xs), min(ys), max(xs), max(ys)


BAR_BOUNDS = [bounds(bar) for bar in BARS]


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
    return any(x0 <= x <= x1 and y0 <= y <= y1 and inside_polygon(x, y, bar)
               for bar, (x0, y0, x1, y1) in zip(BARS, BAR_BOUNDS))


def sample_colour(x, y):
    """The colour at one point of the grid, or None outside the icon's rounded square."""
    if not inside_rounded_square(x, y, 0.0):
        return None
    if not inside_rounded_square(x, y, RIM_WIDTH):
        return RIM
    return SEGMENT if lit(x, y) else BACKGROUND


def pixel(column, row, size):
    """The pixel's colour and coverage, as red, green, blue and alpha, in an image of size pixels."""
    scale = SIZE / size
    colours = [sample_colour((column + (sx + 0.5) / SAMPLES) * scale,
                             (row + (sy + 0.5) / SAMPLES) * scale)
               for sy in range(SAMPLES) for sx in range(SAMPLES)]
    covered = [colour for colour in colours if colour is not None]
    if not covered:
        return (0, 0, 0, 0)
    mean = [round(sum(channel) / len(covered)) for channel in zip(*covered)]
    return (*mean, round(255 * len(covered) / len(colours)))


def draw(size):
    """The icon as rows of (red, green, blue, alpha) pixels, top row first."""
    return [[pixel(column, row, size) for column in range(size)] for row in range(size)]


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))


def png(rows):
    raw = b"".join(b"\0" + bytes(value for rgba in row for value in rgba) for row in rows)
    header = struct.pack(">IIBBBBB", len(rows[0]), len(rows), 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def icon_bitmap(rows):
    """An image of an ICO file as a bitmap: its header, whose height counts the colour rows and
    the mask rows together, then the colours as blue, green, red and alpha, then a mask of one bit
    a pixel, set where the pixel is wholly transparent; both run from the bottom row up, and each
    mask row is padded to four bytes."""
    size = len(rows)
    colours = b"".join(bytes((b, g, r, a)) for row in reversed(rows) for r, g, b, a in row)
    mask_row_bytes = (size + 31) // 32 * 4
    mask = bytearray()
    for row in reversed(rows):
        bits = 0
        for _, _, _, alpha in row:
            bits = (bits << 1) | (alpha == 0)
        bits <<= mask_row_bytes * 8 - size
        mask += bits.to_bytes(mask_row_bytes, "big")
    header = struct.pack("<IiiHHIIiiII", 40, size, 2 * size, 1, 32, 0, len(colours) + len(mask),
                         0, 0, 0, 0)
    return header + colours + bytes(mask)


def ico(images):
    """An ICO file of the images, each a list of rows, smallest first. A size of 256 is written as
    0 in the directory, which has one byte for it."""
    blobs = [png(rows) if len(rows) >= PNG_FROM else icon_bitmap(rows) for rows in images]
    directory = struct.pack("<HHH", 0, 1, len(images))
    offset = len(directory) + 16 * len(images)
    for rows, blob in zip(images, blobs):
        size = len(rows) % 256
        directory += struct.pack("<BBBBHHII", size, size, 0, 0, 1, 32, len(blob), offset)
        offset += len(blob)
    return directory + b"".join(blobs)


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
    with open(os.path.join(folder, "segmentor.png"), "wb") as file:
        file.write(png(draw(SIZE)))
    with open(os.path.join(folder, "segmentor.svg"), "w", encoding="ascii") as file:
        file.write(svg())
    os.makedirs(os.path.join(folder, "windows"), exist_ok=True)
    with open(os.path.join(folder, "windows", "segmentor.ico"), "wb") as file:
        file.write(ico([draw(size) for size in WINDOWS_SIZES]))


if __name__ == "__main__":
    main()
