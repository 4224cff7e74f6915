#!/usr/bin/env python3
"""Writes the crafted PNG files of the PNG rules' table (cases.txt) into this folder.

Each is small; the bomb inflates to 16 MB from 16 KB. Run it again after changing a case:
  python3 tests/png_cases/make_cases.py
"""
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
SIGNATURE = bytes([137, 80, 78, 71, 13, 10, 26, 10])
# The first colours of the 16-colour editions.
PALETTE = bytes([0, 0, 0, 0, 0, 170, 0, 170, 0, 0, 170, 170])


def chunk(name, data, crc=None):
    if crc is None:
        crc = zlib.crc32(name + data) & 0xFFFFFFFF
    return struct.pack(">I", len(data)) + name + data + struct.pack(">I", crc)


def ihdr(width, height, depth, colour_type, interlace=0):
    return chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, depth, colour_type, 0, 0, interlace))


def rows(width, height, row):
    """Image data: each row filter 0 and the same bytes."""
    return b"".join(b"\0" + row for _ in range(height))


def png(*chunks):
    return SIGNATURE + b"".join(chunks)


def palette_picture(plte=PALETTE, extra=(), data=None, end=True):
    raw = data if data is not None else zlib.compress(rows(4, 2, bytes([2, 1, 3, 0])))
    parts = [ihdr(4, 2, 8, 3), chunk(b"PLTE", plte), *extra, chunk(b"IDAT", raw)]
    if end:
        parts.append(chunk(b"IEND", b""))
    return png(*parts)


def grey16(value):
    return png(ihdr(4, 4, 16, 0), chunk(b"IDAT", zlib.compress(rows(4, 4, struct.pack(">H", value) * 4))),
               chunk(b"IEND", b""))


def grey8(value):
    return png(ihdr(4, 4, 8, 0), chunk(b"IDAT", zlib.compress(rows(4, 4, bytes([value]) * 4))), chunk(b"IEND", b""))


def rgb16(r, g, b):
    data = zlib.compress(rows(2, 2, struct.pack(">HHH", r, g, b) * 2))
    return png(ihdr(2, 2, 16, 2), chunk(b"IDAT", data), chunk(b"IEND", b""))


def rgb_apng(default_in_animation, frame_width=2):
    """A red 2 x 2 RGB image with a green frame after it; the image itself is the animation's first
    frame or, without an fcTL before it, a default image outside the animation."""
    actl = chunk(b"acTL", struct.pack(">II", 1 if not default_in_animation else 2, 0))
    fctl = chunk(b"fcTL", struct.pack(">IIIIIHHBB", 0, frame_width, 2, 0, 0, 1, 10, 0, 0))
    fctl2 = chunk(b"fcTL", struct.pack(">IIIIIHHBB", 1, 2, 2, 0, 0, 1, 10, 0, 0))
    seq = 2 if default_in_animation else 1
    fdat = chunk(b"fdAT", struct.pack(">I", seq) + zlib.compress(rows(2, 2, bytes([0, 170, 0] * 2))))
    red = chunk(b"IDAT", zlib.compress(rows(2, 2, bytes([170, 0, 0] * 2))))
    if default_in_animation:
        return png(ihdr(2, 2, 8, 2), actl, fctl, red, fctl2, fdat, chunk(b"IEND", b""))
    fctl2 = chunk(b"fcTL", struct.pack(">IIIIIHHBB", 0, 2, 2, 0, 0, 1, 10, 0, 0))
    return png(ihdr(2, 2, 8, 2), actl, red, fctl2, fdat, chunk(b"IEND", b""))


def rgb(extra=()):
    data = zlib.compress(rows(2, 2, bytes([170, 0, 0, 0, 170, 0])))
    return png(ihdr(2, 2, 8, 2), *extra, chunk(b"IDAT", data), chunk(b"IEND", b""))


def bomb():
    # 640 x 480 at one byte a pixel needs 308,160 bytes; this inflates to 16 MB.
    return png(ihdr(640, 480, 8, 3), chunk(b"PLTE", PALETTE),
               chunk(b"IDAT", zlib.compress(bytes(16 << 20), 9)), chunk(b"IEND", b""))


def apng():
    actl = chunk(b"acTL", struct.pack(">II", 2, 0))
    fctl = chunk(b"fcTL", struct.pack(">IIIIIHHBB", 0, 4, 2, 0, 0, 1, 10, 0, 0))
    fctl2 = chunk(b"fcTL", struct.pack(">IIIIIHHBB", 1, 4, 2, 0, 0, 1, 10, 0, 0))
    fdat = chunk(b"fdAT", struct.pack(">I", 2) + zlib.compress(rows(4, 2, bytes([1, 1, 1, 1]))))
    raw = zlib.compress(rows(4, 2, bytes([2, 1, 3, 0])))
    return png(ihdr(4, 2, 8, 3), actl, chunk(b"PLTE", PALETTE), fctl, chunk(b"IDAT", raw), fctl2, fdat,
               chunk(b"IEND", b""))


def with_bad_crc(data, name):
    at = data.index(name) - 4
    length = struct.unpack(">I", data[at:at + 4])[0]
    crc_at = at + 8 + length
    return data[:crc_at] + bytes([data[crc_at] ^ 0xFF]) + data[crc_at + 1:]


def interlaced_palette():
    # Adam7 of 4 x 2: passes 1 (1x1), 2 (none), 3 (1x1: x 4 is beyond), ... built from the pixels.
    pixels = [[2, 1, 3, 0], [2, 1, 3, 0]]
    passes = [(0, 8, 0, 8), (4, 8, 0, 8), (0, 4, 4, 8), (2, 4, 0, 4), (0, 2, 2, 4), (1, 2, 0, 2), (0, 1, 1, 2)]
    raw = b""
    for x0, dx, y0, dy in passes:
        xs, ys = range(x0, 4, dx), range(y0, 2, dy)
        if not xs or not ys:
            continue
        for y in ys:
            raw += b"\0" + bytes(pixels[y][x] for x in xs)
    return png(ihdr(4, 2, 8, 3, 1), chunk(b"PLTE", PALETTE), chunk(b"IDAT", zlib.compress(raw)), chunk(b"IEND", b""))


ADAM7 = [(0, 8, 0, 8), (4, 8, 0, 8), (0, 4, 4, 8), (2, 4, 0, 4), (0, 2, 2, 4), (1, 2, 0, 2), (0, 1, 1, 2)]


def grey16_greys(x, y):
    """Every row and column different: black, dark grey, light grey and white turn by one a row,
    and the top-left pixel rounds up (0x40FF is 65)."""
    return 0x40FF if (x, y) == (0, 0) else (0x0000, 0x5555, 0xAAAA, 0xFFFF)[(x + 2 * y) % 4]


def grey16_picture(interlace):
    """4 x 4 grey at 16 bits, plain or interlaced, of the same pixels."""
    raw = b""
    for x0, dx, y0, dy in ADAM7 if interlace else [(0, 1, 0, 1)]:
        xs, ys = range(x0, 4, dx), range(y0, 4, dy)
        if not xs or not ys:
            continue
        for y in ys:
            raw += b"\0" + b"".join(struct.pack(">H", grey16_greys(x, y)) for x in xs)
    return png(ihdr(4, 4, 16, 0, interlace), chunk(b"IDAT", zlib.compress(raw)), chunk(b"IEND", b""))


good = palette_picture()
idat_parts = zlib.compress(rows(4, 2, bytes([2, 1, 3, 0])))
CASES = {
    "palette.png": good,
    "palette-interlaced.png": interlaced_palette(),
    "grey16-quarter.png": grey16(0x4040),
    "grey8-quarter.png": grey8(64),
    "rgb-text.png": rgb([chunk(b"tEXt", b"Comment\0drawn by hand")]),
    "apng.png": apng(),
    "grey16-round.png": grey16(0x40FF),
    "rgb16-round.png": rgb16(0x40FF, 0x00FF, 0x7EFF),
    "grey16-plain.png": grey16_picture(0),
    "grey16-interlaced.png": grey16_picture(1),
    "apng-hidden-image.png": rgb_apng(False),
    "apng-wide-frame.png": rgb_apng(True, frame_width=4),
    "rgba.png": png(ihdr(2, 2, 8, 6), chunk(b"IDAT", zlib.compress(rows(2, 2, bytes([170, 0, 170, 255] * 2)))),
                    chunk(b"IEND", b"")),
    "grey-alpha.png": png(ihdr(2, 2, 16, 4), chunk(b"IDAT", zlib.compress(rows(2, 2, bytes([64, 64, 255, 255] * 2)))),
                          chunk(b"IEND", b"")),
    "after-end.png": good + b"anything after the end",
    "crc-image.png": with_bad_crc(good, b"IDAT"),
    "crc-text.png": with_bad_crc(rgb([chunk(b"tEXt", b"Comment\0drawn by hand")]), b"tEXt"),
    "palette-13.png": palette_picture(PALETTE + b"\1"),
    "palette-14.png": palette_picture(PALETTE + b"\1\2"),
    "palette-too-long.png": png(ihdr(4, 2, 1, 3), chunk(b"PLTE", PALETTE[:9]),
                                chunk(b"IDAT", zlib.compress(rows(4, 2, b"\x50"))), chunk(b"IEND", b"")),
    "palette-missing.png": png(ihdr(4, 2, 8, 3), chunk(b"IDAT", idat_parts), chunk(b"IEND", b"")),
    "palette-in-grey.png": png(ihdr(4, 4, 8, 0), chunk(b"PLTE", PALETTE),
                               chunk(b"IDAT", zlib.compress(rows(4, 4, bytes(4)))), chunk(b"IEND", b"")),
    "palette-after-image.png": png(ihdr(4, 2, 8, 3), chunk(b"PLTE", PALETTE), chunk(b"IDAT", idat_parts),
                                   chunk(b"PLTE", PALETTE), chunk(b"IEND", b"")),
    "no-end.png": palette_picture(end=False),
    "cut-short.png": good[:60],
    "bomb.png": bomb(),
    "less-data.png": palette_picture(data=zlib.compress(rows(4, 1, bytes([2, 1, 3, 0])))),
    "junk-after-data.png": palette_picture(data=idat_parts + b"junk"),
    # A zlib header, then a block of the type that does not exist.
    "bad-stream.png": palette_picture(data=b"\x78\x9c\x07" + bytes(12)),
    "stream-cut.png": palette_picture(data=idat_parts[:-6]),
    "larger.png": png(ihdr(800, 600, 8, 3), chunk(b"PLTE", PALETTE),
                      chunk(b"IDAT", zlib.compress(b"".join(b"\0" + bytes(x * 4 // 800 for x in range(800))
                                                            for _ in range(600)), 9)),
                      chunk(b"IEND", b"")),
    "huge-header.png": png(ihdr(100000, 100000, 8, 3), chunk(b"PLTE", PALETTE), chunk(b"IEND", b"")),
    "bad-depth.png": png(ihdr(4, 2, 4, 2), chunk(b"IDAT", idat_parts), chunk(b"IEND", b"")),
    "zero-width.png": png(ihdr(0, 2, 8, 3), chunk(b"PLTE", PALETTE), chunk(b"IDAT", idat_parts), chunk(b"IEND", b"")),
    "header-not-first.png": png(chunk(b"PLTE", PALETTE), ihdr(4, 2, 8, 3), chunk(b"IDAT", idat_parts),
                                chunk(b"IEND", b"")),
    "unknown-critical.png": palette_picture(extra=[chunk(b"ABCD", b"x")]),
    "split-image.png": png(ihdr(4, 2, 8, 3), chunk(b"PLTE", PALETTE), chunk(b"IDAT", idat_parts[:8]),
                           chunk(b"tEXt", b"a\0b"), chunk(b"IDAT", idat_parts[8:]), chunk(b"IEND", b"")),
    "huge-length.png": SIGNATURE + ihdr(4, 2, 8, 3) + struct.pack(">I", 0x80000000) + b"IDAT" + bytes(16),
    "not-png.png": b"this is no picture",
}

if __name__ == "__main__":
    for name, data in CASES.items():
        with open(os.path.join(HERE, name), "wb") as f:
            f.write(data)
