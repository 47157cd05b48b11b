#!/usr/bin/env python3
"""Inlines the browser page into one HTML file: the WebAssembly module, deflated, and the script that
starts it, the page's own scripts and styles, each minified by MINIFIER (esbuild), and the window's
picture drawn as SVG in the markup, where @PICTURE@ stands, its size for the styles as
--picture-width and --picture-height. The
content policy in its <meta> lets in exactly these scripts and styles, by their hashes, and nothing
from any address.

Usage: assemble_page.py --page DIR --module MODULE.js --wasm MODULE.wasm --picture PICTURE.bmp
    --minifier MINIFIER --output PAGE.html PART...
Each PART has DIR/PART.html, DIR/PART.js and DIR/PART.css, or, when PART is a path with a folder,
PART.html, PART.js and PART.css; DIR/page.html holds the frame, DIR/module_start.js starts the
module, DIR/start.js holds what every part shares, DIR/page.css the styles of the whole page.
"""

import argparse
import base64
import hashlib
import pathlib
import struct
import subprocess
import zlib


def bmp_rows(bmp):
    """The rows of an uncompressed 24-bit BMP from the top, each a list of (r, g, b)."""
    offset, = struct.unpack_from("<I", bmp, 10)
    width, height, _, bits = struct.unpack_from("<iiHH", bmp, 18)
    assert bits == 24 and height > 0, "a bottom-up 24-bit picture is expected"
    stride = (width * 3 + 3) & ~3
    rows = []
    for y in reversed(range(height)):
        line = bmp[offset + y * stride: offset + y * stride + width * 3]
        rows.append([(line[3 * x + 2], line[3 * x + 1], line[3 * x]) for x in range(width)])
    return rows


def svg_from_bmp(bmp):
    """The picture as SVG, a rectangle for each block of pixels of one colour, so that it stays
    sharp at any size; pixels of its bottom-left pixel's colour are left out, as the window leaves
    them transparent. The rectangles of one colour make one path: the browser lays out and draws
    each element of the picture on its own, and the page's first drawing waits for it. Returns the
    SVG text, the width and the height."""
    rows = bmp_rows(bmp)
    width, height = len(rows[0]), len(rows)
    transparent = rows[-1][0]
    # Runs of one colour along each row, then runs of the same run down the rows.
    open_runs, rects = {}, []
    for y, row in enumerate(rows + [[transparent] * width]):
        runs, x = set(), 0
        while x < width:
            end = x
            while end < width and row[end] == row[x]:
                end += 1
            if row[x] != transparent:
                runs.add((x, end, row[x]))
            x = end
        for run in list(open_runs):
            if run not in runs:
                rects.append((run, open_runs.pop(run), y))
        for run in runs:
            open_runs.setdefault(run, y)
    paths = {}
    for (x0, x1, colour), top, bottom in sorted(rects, key=lambda r: (r[1], r[0])):
        paths.setdefault(colour, []).append(
            "M%d %dh%dv%dh%dz" % (x0, top, x1 - x0, bottom - top, x0 - x1))
    shapes = "".join('<path fill="#%02x%02x%02x" d="%s"/>' % (*colour, "".join(steps))
                     for colour, steps in paths.items())
    svg = ('<svg width="%d" height="%d" viewBox="0 0 %d %d" shape-rendering="crispEdges" '
           'aria-hidden="true">%s</svg>' % (width, height, width, height, shapes))
    return svg, width, height


def deflated(data):
    """The bytes as a raw deflate stream, which the browser's DecompressionStream inflates."""
    packer = zlib.compressobj(9, zlib.DEFLATED, -15, 9)
    return packer.compress(data) + packer.flush()


def minified(minifier, text, loader):
    """The script or style sheet as esbuild minifies it: names local to a function shortened,
    comments and spaces gone; the names at the top, which the page's scripts share, kept."""
    return subprocess.run([str(minifier), "--minify", "--loader=" + loader, "--log-level=warning"],
                          input=text, stdout=subprocess.PIPE, check=True,
                          text=True, encoding="utf-8").stdout


def source_hash(text):
    return "'sha256-" + base64.b64encode(hashlib.sha256(text.encode()).digest()).decode() + "'"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--page", type=pathlib.Path, required=True)
    parser.add_argument("--module", type=pathlib.Path, required=True)
    parser.add_argument("--wasm", type=pathlib.Path, required=True)
    parser.add_argument("--picture", type=pathlib.Path, required=True)
    parser.add_argument("--minifier", type=pathlib.Path, required=True)
    parser.add_argument("--output", type=pathlib.Path, required=True)
    parser.add_argument("parts", nargs="+")
    args = parser.parse_args()

    def read(name):
        return (args.page / name).read_text(encoding="utf-8")

    def read_part(part, kind):
        return read(part + kind) if "/" not in part else pathlib.Path(part + kind).read_text(
            encoding="utf-8")

    picture, picture_width, picture_height = svg_from_bmp(args.picture.read_bytes())
    markup = "".join(read_part(part, ".html") for part in args.parts).replace("@PICTURE@", picture)
    styles = minified(args.minifier,
                      ":root{--picture-width:%d;--picture-height:%d}" % (picture_width, picture_height) +
                      read("page.css") + "".join(read_part(part, ".css") for part in args.parts),
                      "css")
    # The module's script and its bytes, which module_start.js hands to it, go in the head; what
    # every part shares and the parts' own scripts at the end of the body, after their markup.
    wasm = base64.b64encode(deflated(args.wasm.read_bytes())).decode()
    module_scripts = [minified(args.minifier, args.module.read_text(encoding="utf-8"), "js"),
                      "const SegmentorWasm='" + wasm + "';" +
                      minified(args.minifier, read("module_start.js"), "js")]
    part_scripts = [minified(args.minifier, read("start.js") +
                             "".join(read_part(part, ".js") for part in args.parts), "js")]
    scripts = module_scripts + part_scripts
    for text in scripts + [styles]:
        assert "</" not in text.replace("<\\/", ""), "an inline text must not close its element"

    policy = "; ".join([
        "default-src 'none'",
        "script-src " + " ".join(source_hash(s) for s in scripts) + " 'wasm-unsafe-eval'",
        "style-src " + source_hash(styles),
        "base-uri 'none'",
        "form-action 'none'",
    ])
    page = read("page.html")
    def elements(texts):
        return "".join("<script>" + text + "</script>" for text in texts)

    for name, value in [("@POLICY@", policy), ("@STYLES@", styles), ("@PARTS@", markup),
                        ("@MODULE_SCRIPTS@", elements(module_scripts)),
                        ("@SCRIPTS@", elements(part_scripts))]:
        assert page.count(name) == 1, name
        page = page.replace(name, value)
    args.output.write_text(page, encoding="utf-8")


if __name__ == "__main__":
    main()
