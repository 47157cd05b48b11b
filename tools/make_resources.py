#!/usr/bin/env python3
"""Draws the window's built-in picture and the program icon and writes them into ui/resources.
The Windows programs carry the icon that packaging/draw_icon.py draws at each of their sizes.

The picture is a 107 x 101 uncompressed 24-bit BMP: a red seven-segment "8." on black. Black is
its transparent colour, so its bottom-left pixel and its whole last column stay black.
The icon is a 32 x 32 PNG in the standard 16-colour palette, with one more palette entry, fully
transparent, standing for the mask that makes its rounded corners transparent. Qt reads PNG with
its own built-in reader, so loading the icon needs no image plug-in.

Run it from anywhere; it needs nothing beyond the Python standard library.
"""

import pathlib
import struct
import zlib

ROOT = pathlib.Path(__file__).resolve().parent.parent
RESOURCES = ROOT / "ui" / "resources"

# The standard 16-colour palette as (red, green, blue), in its usual index order.
PALETTE16 = [
    (0x00, 0x00, 0x00), (0x80, 0x00, 0x00), (0x00, 0x80, 0x00), (0x80, 0x80, 0x00),
    (0x00, 0x00, 0x80), (0x80, 0x00, 0x80), (0x00, 0x80, 0x80), (0xC0, 0xC0, 0xC0),
    (0x80, 0x80, 0x80), (0xFF, 0x00, 0x00), (0x00, 0xFF, 0x00), (0xFF, 0xFF, 0x00),
    (0x00, 0x00, 0xFF), (0xFF, 0x00, 0xFF), (0x00, 0xFF, 0xFF), (0xFF, 0xFF, 0xFF),
]
BLACK, GREY, RED = 0, 8, 9


def digit_bars(left, top, length, thickness):
    """The eight segments a..g and the point of a digit as (x0, y0, x1, y1), ends exclusive."""
    right = left + thickness + length
    middle = top + thickness + length
    bottom = middle + thickness + length
    return [
        (left + thickness, top, right, top + thickness),  # a
        (right, top + thickness, right + thickness, middle),  # b
        (right, middle + thickness, right + thickness, bottom),  # c
        (left + thickness, bottom, right, bottom + thickness),  # d
        (left, middle + thickness, left + thickness, bottom),  # e
        (left, top + thickness, left + thickness, middle),  # f
        (left + thickness, middle, right, middle + thickness),  # g
        (right + 2 * thickness, bottom, right + 3 * thickness, bottom + thickness),  # h
    ]


def fill(canvas, box, value):
    x0, y0, x1, y1 = box
    for y in range(y0, y1):
        for x in range(x0, x1):
            canvas[y][x] = value


def draw_picture():
    width, height = 107, 101
    red, dark_red = (0xFF, 0x00, 0x00), (0x50, 0x00, 0x00)
    canvas = [[(0, 0, 0)] * width for _ in range(height)]
    for bar in digit_bars(left=18, top=4, length=33, thickness=9):
        x0, y0, x1, y1 = bar
        fill(canvas, bar, dark_red)
        fill(canvas, (x0 + 1, y0 + 1, x1 - 1, y1 - 1), red)
    assert canvas[height - 1][0] == (0, 0, 0)
    assert all(row[width - 1] == (0, 0, 0) for row in canvas)
    return width, height, canvas


def bmp_bytes(width, height, canvas):
    stride = (width * 3 + 3) & ~3
    pixels = bytearray()
    for row in reversed(canvas):
        line = b"".join(bytes((b, g, r)) for r, g, b in row)
        pixels += line + b"\0" * (stride - len(line))
    header_size = 14 + 40
    file_header = struct.pack("<2sIHHI", b"BM", header_size + len(pixels), 0, 0, header_size)
    info_header = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(pixels), 3780,
                              3780, 0, 0)
    return file_header + info_header + bytes(pixels)


def draw_icon():
    size = 32
    radius = 5
    canvas = [[BLACK] * size for _ in range(size)]
    opaque = [[True] * size for _ in range(size)]
    for y in range(size):
        for x in range(size):
            dx = max(radius - x, x - (size - 1 - radius), 0)
            dy = max(radius - y, y - (size - 1 - radius), 0)
            if dx * dx + dy * dy > radius * radius:
                opaque[y][x] = False
    for bar in digit_bars(left=7, top=3, length=9, thickness=3):
        fill(canvas, bar, RED)
    for y in range(size):
        for x in range(size):
            neighbours = [(x - 1, y), (x + 1, y), (x, y - 1), (x, y + 1)]
            if opaque[y][x] and any(not (0 <= nx < size and 0 <= ny < size) or not opaque[ny][nx]
                                    for nx, ny in neighbours):
                canvas[y][x] = GREY
    return size, canvas, opaque


def png_chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def png_bytes(size, canvas, opaque):
    """An 8-bit indexed PNG: the 16 palette colours, then entry 16 for the masked pixels. Four bits
    a pixel would leave no entry for the mask, as black is both a colour and the masked value."""
    masked = len(PALETTE16)
    rows = bytearray()
    for y in range(size):
        rows.append(0)  # no filter
        rows += bytes(canvas[y][x] if opaque[y][x] else masked for x in range(size))
    header = struct.pack(">IIBBBBB", size, size, 8, 3, 0, 0, 0)
    palette = b"".join(bytes(colour) for colour in PALETTE16) + bytes(3)
    alpha = bytes([0xFF] * len(PALETTE16) + [0])
    return (b"\x89PNG\r\n\x1a\n" + png_chunk(b"IHDR", header) + png_chunk(b"PLTE", palette) +
            png_chunk(b"tRNS", alpha) + png_chunk(b"IDAT", zlib.compress(bytes(rows), 9)) +
            png_chunk(b"IEND", b""))


def main():
    RESOURCES.mkdir(parents=True, exist_ok=True)
    (RESOURCES / "picture.bmp").write_bytes(bmp_bytes(*draw_picture()))
    icon = draw_icon()
    (RESOURCES / "mainicon.png").write_bytes(png_bytes(*icon))


if __name__ == "__main__":
    main()
