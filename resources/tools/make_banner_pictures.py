#!/usr/bin/env python3
"""Draws the banner's pictures and writes resources/banner/524.bmp ... 543.bmp.

Four pictures, each in five sizes (one per DPI step of the banner):
  524-528 the maker's logo: a blue disc with a white broken ring and an
          orange dot, the word ORVANE, an orange rule and SOFTWARE;
  529-533 help: a green disc with a white question mark;
  534-538 homepage: a blue browser window with an orange house;
  539-543 messenger: a blue speech bubble with three white dots.
Every picture is a 24-bit BMP on white, the banner's colour. The shapes are
signed-distance shapes whose coverage of each pixel gives the antialiasing.
Run it from anywhere: python3 resources/tools/make_banner_pictures.py
"""
import math
import os
import struct

WHITE = (0xFF, 0xFF, 0xFF)
BLUE = (0x00, 0x88, 0xFF)        # the banner's link colour
DEEP_BLUE = (0x15, 0x65, 0xC0)
ORANGE = (0xFF, 0x8A, 0x00)
GREEN = (0x00, 0xA8, 0x00)        # the help link's colour
INK = (0x2B, 0x3A, 0x4F)

# (first resource id, design width, design height, pixel sizes by DPI step)
PICTURES = {
    "logo": (524, 209, 70, [(209, 70), (262, 87), (318, 105), (368, 122), (422, 140)]),
    "help": (529, 52, 52, [(52, 52), (64, 64), (80, 80), (96, 96), (112, 112)]),
    "home": (534, 69, 52, [(69, 52), (85, 64), (106, 80), (128, 96), (148, 112)]),
    "messenger": (539, 43, 51, [(43, 51), (54, 64), (68, 80), (82, 96), (96, 112)]),
}


# ---- signed distances (negative inside), in design pixels ------------------

def seg_distance(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    length2 = dx * dx + dy * dy
    t = 0.0 if length2 == 0 else max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / length2))
    return math.hypot(px - ax - t * dx, py - ay - t * dy)


class Shape:
    """A distance function with a bounding box (x0, y0, x1, y1)."""

    def __init__(self, distance, box):
        self.distance = distance
        self.box = box


def disc(cx, cy, r):
    return Shape(lambda x, y: math.hypot(x - cx, y - cy) - r, (cx - r, cy - r, cx + r, cy + r))


def stroke(points, width, closed=False):
    pts = list(points) + ([points[0]] if closed else [])
    half = width / 2
    segs = list(zip(pts, pts[1:]))

    def distance(x, y):
        return min(seg_distance(x, y, a[0], a[1], b[0], b[1]) for a, b in segs) - half

    xs = [p[0] for p in pts]
    ys = [p[1] for p in pts]
    return Shape(distance, (min(xs) - half, min(ys) - half, max(xs) + half, max(ys) + half))


def rounded_rect(x0, y0, x1, y1, radius):
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    hx, hy = (x1 - x0) / 2 - radius, (y1 - y0) / 2 - radius

    def distance(x, y):
        qx, qy = abs(x - cx) - hx, abs(y - cy) - hy
        outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
        return outside + min(max(qx, qy), 0.0) - radius

    return Shape(distance, (x0, y0, x1, y1))


def polygon(points):
    def distance(x, y):
        best = min(seg_distance(x, y, a[0], a[1], b[0], b[1])
                   for a, b in zip(points, points[1:] + points[:1]))
        inside = False
        j = len(points) - 1
        for i in range(len(points)):
            xi, yi = points[i]
            xj, yj = points[j]
            if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                inside = not inside
            j = i
        return -best if inside else best

    xs = [p[0] for p in points]
    ys = [p[1] for p in points]
    return Shape(distance, (min(xs), min(ys), max(xs), max(ys)))


def arc_points(cx, cy, r, start_deg, end_deg, steps=24):
    """Points of an arc, angles counter-clockwise as on paper (y grows down)."""
    out = []
    for k in range(steps + 1):
        a = math.radians(start_deg + (end_deg - start_deg) * k / steps)
        out.append((cx + r * math.cos(a), cy - r * math.sin(a)))
    return out


# ---- a small stroke alphabet: cap height 1, baseline at y = 1 --------------

def glyph(letter):
    """(strokes, advance width) of a capital; each stroke a list of points."""
    if letter == "O":
        ellipse = [(0.42 + 0.42 * math.cos(math.radians(a)), 0.5 - 0.5 * math.sin(math.radians(a)))
                   for a in range(0, 361, 10)]
        return [ellipse], 0.84
    if letter == "R":
        bowl = [(0.0, 0.0), (0.33, 0.0)] + arc_points(0.33, 0.27, 0.27, 90, -90, 12) + [(0.0, 0.54)]
        return [[(0.0, 1.0), (0.0, 0.0)], bowl, [(0.3, 0.54), (0.62, 1.0)]], 0.62
    if letter == "V":
        return [[(0.0, 0.0), (0.35, 1.0), (0.7, 0.0)]], 0.7
    if letter == "A":
        return [[(0.0, 1.0), (0.36, 0.0), (0.72, 1.0)], [(0.13, 0.64), (0.59, 0.64)]], 0.72
    if letter == "N":
        return [[(0.0, 1.0), (0.0, 0.0), (0.62, 1.0), (0.62, 0.0)]], 0.62
    if letter == "E":
        return [[(0.58, 0.0), (0.0, 0.0), (0.0, 1.0), (0.58, 1.0)], [(0.0, 0.5), (0.5, 0.5)]], 0.58
    if letter == "S":
        top = arc_points(0.3, 0.25, 0.25, 20, 270, 16)
        bottom = arc_points(0.3, 0.75, 0.25, 90, -160, 16)
        return [top + bottom], 0.6
    if letter == "F":
        return [[(0.55, 0.0), (0.0, 0.0), (0.0, 1.0)], [(0.0, 0.5), (0.45, 0.5)]], 0.55
    if letter == "T":
        return [[(0.0, 0.0), (0.64, 0.0)], [(0.32, 0.0), (0.32, 1.0)]], 0.64
    if letter == "W":
        return [[(0.0, 0.0), (0.22, 1.0), (0.45, 0.25), (0.68, 1.0), (0.9, 0.0)]], 0.9
    raise ValueError(letter)


def word(text, x, top, cap, width, gap):
    """Shapes of a word; returns (shapes, right edge)."""
    shapes = []
    for letter in text:
        strokes, advance = glyph(letter)
        for s in strokes:
            shapes.append(stroke([(x + px * cap, top + py * cap) for px, py in s], width))
        x += advance * cap + gap
    return shapes, x - gap


# ---- the four designs, as layers of (colour, shapes) ------------------------

def logo_layers():
    ring = arc_points(32, 35, 16, 80, 380, 30)
    dot_angle = math.radians(50)
    text, right = word("ORVANE", 71, 10, 25, 4.6, 5.0)
    small, _ = word("SOFTWARE", 71, 46, 10, 1.8, 4.9)
    return [
        (DEEP_BLUE, [disc(32, 35, 28)]),
        (WHITE, [stroke(ring, 6)]),
        (ORANGE, [disc(32 + 16 * math.cos(dot_angle), 35 - 16 * math.sin(dot_angle), 5.5)]),
        (INK, text),
        (ORANGE, [stroke([(71, 41.5), (right, 41.5)], 1.6)]),
        (INK, small),
    ]


def help_layers():
    hook = arc_points(26, 19.5, 8.5, 160, -50, 20) + [(26, 30.5)]
    return [
        (GREEN, [disc(26, 26, 24)]),
        (WHITE, [stroke(hook, 5.5), disc(26, 39.5, 3.3)]),
    ]


def home_layers():
    return [
        (BLUE, [rounded_rect(3, 4, 66, 48, 6)]),
        (WHITE, [rounded_rect(7, 14, 62, 44, 3), disc(12, 9, 2), disc(18, 9, 2), disc(24, 9, 2)]),
        (ORANGE, [polygon([(34.5, 17), (48, 29), (21, 29)]), rounded_rect(25, 28, 44, 41, 0.5)]),
        (WHITE, [rounded_rect(32, 33, 37, 41.5, 0.5)]),
    ]


def messenger_layers():
    return [
        (BLUE, [rounded_rect(2, 3, 41, 36, 10), polygon([(9, 33), (21, 33), (7, 47)])]),
        (WHITE, [disc(12, 19.5, 3.2), disc(21.5, 19.5, 3.2), disc(31, 19.5, 3.2)]),
    ]


DESIGNS = {"logo": logo_layers, "help": help_layers, "home": home_layers, "messenger": messenger_layers}


# ---- rendering ---------------------------------------------------------------

def render(layers, design_w, design_h, width, height):
    """Rows of (r, g, b), top row first."""
    scale = min(width / design_w, height / design_h)
    off_x = (width - design_w * scale) / 2
    off_y = (height - design_h * scale) / 2
    pixels = [[list(WHITE) for _ in range(width)] for _ in range(height)]
    for colour, shapes in layers:
        for shape in shapes:
            x0, y0, x1, y1 = shape.box
            i0 = max(0, int(math.floor(x0 * scale + off_x)) - 1)
            i1 = min(width, int(math.ceil(x1 * scale + off_x)) + 2)
            j0 = max(0, int(math.floor(y0 * scale + off_y)) - 1)
            j1 = min(height, int(math.ceil(y1 * scale + off_y)) + 2)
            for j in range(j0, j1):
                y = (j + 0.5 - off_y) / scale
                row = pixels[j]
                for i in range(i0, i1):
                    x = (i + 0.5 - off_x) / scale
                    cover = 0.5 - shape.distance(x, y) * scale
                    if cover <= 0:
                        continue
                    cover = min(cover, 1.0)
                    px = row[i]
                    for k in range(3):
                        px[k] += (colour[k] - px[k]) * cover
    return [[tuple(int(round(v)) for v in px) for px in row] for row in pixels]


def bmp_bytes(rows):
    height, width = len(rows), len(rows[0])
    stride = (width * 3 + 3) & ~3
    data = bytearray()
    for row in reversed(rows):  # bottom-up
        line = bytearray()
        for r, g, b in row:
            line += bytes((b, g, r))
        line += bytes(stride - len(line))
        data += line
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    header = struct.pack("<2sIHHI", b"BM", 14 + len(info) + len(data), 0, 0, 14 + len(info))
    return header + info + bytes(data)


def main():
    folder = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "banner"))
    os.makedirs(folder, exist_ok=True)
    for name, (first_id, design_w, design_h, sizes) in PICTURES.items():
        layers = DESIGNS[name]()
        for step, (width, height) in enumerate(sizes):
            rows = render(layers, design_w, design_h, width, height)
            with open(os.path.join(folder, "%d.bmp" % (first_id + step)), "wb") as f:
                f.write(bmp_bytes(rows))


if __name__ == "__main__":
    main()
