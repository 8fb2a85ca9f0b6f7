#!/usr/bin/env python3
"""Draws Kestrum's application icon and writes resources/Kestrum.ico.

The design: a blue rounded square holding a white circular "restart" arrow
around a dot, the program's job of watching programs and starting them again.
Sizes 16, 24, 32 and 48 are stored as 32-bit BMP entries, 256 as PNG.
Run it from anywhere: python3 resources/tools/make_icon.py
"""
import math
import os
import struct
import zlib

SIZES = (16, 24, 32, 48, 256)
TOP = (0x3A, 0x8D, 0xEE)
BOTTOM = (0x17, 0x4E, 0xB0)
WHITE = (0xFF, 0xFF, 0xFF)

MARGIN = 0.04
CORNER = 0.22
CENTER = (0.5, 0.5)
RING_RADIUS = 0.27
RING_WIDTH = 0.095
GAP_FROM = math.radians(25)   # the arc leaves out (GAP_FROM, GAP_TO)
GAP_TO = math.radians(100)
DOT_RADIUS = 0.075


def in_rounded_square(x, y):
    lo, hi = MARGIN, 1.0 - MARGIN
    if x < lo or x > hi or y < lo or y > hi:
        return False
    cx = min(max(x, lo + CORNER), hi - CORNER)
    cy = min(max(y, lo + CORNER), hi - CORNER)
    return (x - cx) ** 2 + (y - cy) ** 2 <= CORNER ** 2


def arrow_triangle():
    theta = GAP_TO
    px = CENTER[0] + RING_RADIUS * math.cos(theta)
    py = CENTER[1] - RING_RADIUS * math.sin(theta)
    # Clockwise tangent in screen coordinates (y grows downwards).
    tx, ty = math.sin(theta), math.cos(theta)
    rx, ry = math.cos(theta), -math.sin(theta)
    half = RING_WIDTH * 1.25
    tip = RING_WIDTH * 1.9
    a = (px + rx * half, py + ry * half)
    b = (px - rx * half, py - ry * half)
    c = (px + tx * tip, py + ty * tip)
    return a, b, c


ARROW = arrow_triangle()


def in_triangle(x, y, tri):
    (ax, ay), (bx, by), (cx, cy) = tri
    d1 = (x - bx) * (ay - by) - (ax - bx) * (y - by)
    d2 = (x - cx) * (by - cy) - (bx - cx) * (y - cy)
    d3 = (x - ax) * (cy - ay) - (cx - ax) * (y - ay)
    neg = d1 < 0 or d2 < 0 or d3 < 0
    pos = d1 > 0 or d2 > 0 or d3 > 0
    return not (neg and pos)


def in_mark(x, y):
    dx, dy = x - CENTER[0], y - CENTER[1]
    d = math.hypot(dx, dy)
    if d <= DOT_RADIUS:
        return True
    if abs(d - RING_RADIUS) <= RING_WIDTH / 2:
        angle = math.atan2(-dy, dx) % (2 * math.pi)
        if not (GAP_FROM < angle < GAP_TO):
            return True
    return in_triangle(x, y, ARROW)


def render(size):
    """Returns rows of (r, g, b, a) tuples, top row first."""
    grid = 4 if size <= 64 else 3
    rows = []
    for j in range(size):
        row = []
        for i in range(size):
            r = g = b = a = 0.0
            for sj in range(grid):
                for si in range(grid):
                    x = (i + (si + 0.5) / grid) / size
                    y = (j + (sj + 0.5) / grid) / size
                    if not in_rounded_square(x, y):
                        continue
                    if in_mark(x, y):
                        colour = WHITE
                    else:
                        t = (y - MARGIN) / (1.0 - 2 * MARGIN)
                        colour = tuple(TOP[k] + (BOTTOM[k] - TOP[k]) * t for k in range(3))
                    r += colour[0]
                    g += colour[1]
                    b += colour[2]
                    a += 1.0
            if a == 0:
                row.append((0, 0, 0, 0))
            else:
                row.append((round(r / a), round(g / a), round(b / a), round(255 * a / grid ** 2)))
        rows.append(row)
    return rows


def png_bytes(rows):
    size = len(rows)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    raw = b"".join(b"\x00" + bytes(v for px in row for v in px) for row in rows)
    ihdr = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr)
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def bmp_bytes(rows):
    size = len(rows)
    mask_stride = ((size + 31) // 32) * 4
    pixels = bytearray()
    mask = bytearray()
    for row in reversed(rows):
        for r, g, b, a in row:
            pixels += bytes((b, g, r, a))
        bits = bytearray(mask_stride)
        for i, px in enumerate(row):
            if px[3] == 0:
                bits[i // 8] |= 0x80 >> (i % 8)
        mask += bits
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0,
                         len(pixels) + len(mask), 0, 0, 0, 0)
    return header + bytes(pixels) + bytes(mask)


def ico_bytes(images):
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    body = b""
    for size, data in images:
        dim = 0 if size >= 256 else size
        out += struct.pack("<BBBBHHII", dim, dim, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
        body += data
    return out + body


def main():
    images = []
    for size in SIZES:
        rows = render(size)
        images.append((size, png_bytes(rows) if size >= 256 else bmp_bytes(rows)))
    target = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "Kestrum.ico")
    with open(os.path.normpath(target), "wb") as f:
        f.write(ico_bytes(images))


if __name__ == "__main__":
    main()
