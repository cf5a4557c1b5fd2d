#!/usr/bin/env python3
"""Writes the pictures of the use button, one per kind of use: a white sign on a coloured disc
(a tap for a plain use, a drop for washing what is held, a bin, a toilet, two drops for washing
the hands). Run it from the project root: python3 assets/resources/use_icons.py
"""
import pathlib
import struct
import zlib

HERE = pathlib.Path(__file__).resolve().parent / "use_icons"
SIZE = 64
WHITE = (255, 255, 255, 255)
CLEAR = (0, 0, 0, 0)


def disc(x, y, cx, cy, r):
    return (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def box(x, y, x0, y0, x1, y1):
    return x0 <= x <= x1 and y0 <= y <= y1


def drop(x, y, cx, cy, r):
    """A water drop: a round bottom under a point, y growing downwards."""
    if disc(x, y, cx, cy, r):
        return True
    top = cy - 2.2 * r
    return top <= y <= cy and abs(x - cx) <= r * (y - top) / (cy - top)


SIGNS = {
    "use": lambda x, y: (disc(x, y, 32, 32, 16) and not disc(x, y, 32, 32, 11)) or disc(x, y, 32, 32, 6),
    "wash_item": lambda x, y: drop(x, y, 32, 38, 12),
    "bin": lambda x, y: box(x, y, 18, 16, 46, 20) or box(x, y, 28, 12, 36, 16) or
    (box(x, y, 21, 23, 43, 50) and not any(box(x, y, c - 1, 27, c + 1, 46) for c in (27, 32, 37))),
    "toilet": lambda x, y: box(x, y, 20, 14, 30, 34) or (y >= 30 and ((x - 36) / 14) ** 2 + ((y - 34) / 8) ** 2 <= 1)
    or box(x, y, 30, 40, 40, 50),
    "wash_hands": lambda x, y: drop(x, y, 24, 40, 8) or drop(x, y, 41, 34, 8),
}
COLOURS = {"use": (60, 160, 90), "wash_item": (50, 120, 210), "bin": (110, 110, 120), "toilet": (40, 150, 150),
           "wash_hands": (90, 170, 230)}


def pixel(sign, colour, x, y):
    if not disc(x, y, 31.5, 31.5, 31):
        return CLEAR
    return WHITE if sign(x, y) else colour + (255,)


def png(path, rows):
    raw = b"".join(b"\x00" + b"".join(bytes(p) for p in row) for row in rows)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    path.write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0))
                     + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def main():
    HERE.mkdir(exist_ok=True)
    for name, sign in SIGNS.items():
        png(HERE / f"{name}.png", [[pixel(sign, COLOURS[name], x, y) for x in range(SIZE)] for y in range(SIZE)])


if __name__ == "__main__":
    main()
