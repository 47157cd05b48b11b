#!/usr/bin/env python3
"""Inlines the browser page into one HTML file: the WebAssembly module and the script that starts
it, the page's own scripts and styles, and the window's picture as a PNG. The content policy in its <meta> lets in
exactly these scripts and styles, by their hashes, and nothing from any address.

Usage: assemble_page.py --page DIR --module MODULE.js --wasm MODULE.wasm --picture PICTURE.bmp --output PAGE.html PART...
Each PART has DIR/PART.html, DIR/PART.js and DIR/PART.css, or, when PART is a path with a folder,
PART.html, PART.js and PART.css; DIR/page.html holds the frame, DIR/module_start.js starts the
module, DIR/start.js holds what every part shares, DIR/page.css the styles of the whole page.
"""

import argparse
import base64
import hashlib
import pathlib
import struct
import zlib


def png_from_bmp(bmp):
    """An RGBA PNG of an uncompressed 24-bit BMP, its bottom-left pixel's colour transparent."""
    offset, = struct.unpack_from("<I", bmp, 10)
    width, height, _, bits = struct.unpack_from("<iiHH", bmp, 18)
    assert bits == 24 and height > 0, "a bottom-up 24-bit picture is expected"
    stride = (width * 3 + 3) & ~3
    rows = [bmp[offset + y * stride: offset + y * stride + width * 3] for y in range(height)]
    rows.reverse()
    transparent = rows[-1][0:3]
    raw = bytearray()
    for row in rows:
        raw.append(0)
        for x in range(width):
            b, g, r = row[3 * x: 3 * x + 3]
            raw += bytes((r, g, b, 0 if bytes((b, g, r)) == transparent else 255))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


def source_hash(text):
    return "'sha256-" + base64.b64encode(hashlib.sha256(text.encode()).digest()).decode() + "'"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--page", type=pathlib.Path, required=True)
    parser.add_argument("--module", type=pathlib.Path, required=True)
    parser.add_argument("--wasm", type=pathlib.Path, required=True)
    parser.add_argument("--picture", type=pathlib.Path, required=True)
    parser.add_argument("--output", type=pathlib.Path, required=True)
    parser.add_argument("parts", nargs="+")
    args = parser.parse_args()

    def read(name):
        return (args.page / name).read_text(encoding="utf-8")

    def read_part(part, kind):
        return read(part + kind) if "/" not in part else pathlib.Path(part + kind).read_text(
            encoding="utf-8")

    picture = "data:image/png;base64," + base64.b64encode(
        png_from_bmp(args.picture.read_bytes())).decode()
    markup = "".join(read_part(part, ".html") for part in args.parts).replace("@PICTURE@", picture)
    styles = read("page.css") + "".join(read_part(part, ".css") for part in args.parts)
    # The module's script and its bytes, which module_start.js hands to it, go in the head; what
    # every part shares and the parts' own scripts at the end of the body, after their markup.
    wasm = base64.b64encode(args.wasm.read_bytes()).decode()
    module_scripts = [args.module.read_text(encoding="utf-8"),
                      "const SegmentorWasm = '" + wasm + "';\n" + read("module_start.js")]
    part_scripts = [read("start.js") + "".join(read_part(part, ".js") for part in args.parts)]
    scripts = module_scripts + part_scripts
    for text in scripts + [styles]:
        assert "</" not in text.replace("<\\/", ""), "an inline text must not close its element"

    policy = "; ".join([
        "default-src 'none'",
        "script-src " + " ".join(source_hash(s) for s in scripts) + " 'wasm-unsafe-eval'",
        "style-src " + source_hash(styles),
        "img-src data:",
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
