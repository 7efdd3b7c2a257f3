#!/usr/bin/env python3
"""Draws the demo product's artwork: the side picture, the splash, the background and the icon.

side.png (230x500, shown at 115x250 beside every wizard page), splash.png (480x300, stretched
over half the screen), background.png (640x480, stretched over the whole screen behind the
wizard) and lorvane.ico (32x32 and 16x16, 32 bits with an AND mask). The pictures show a
warehouse of shelves and crates under the product's mark; setup draws the Chinese texts itself.

Run it from anywhere; it writes the files beside itself. Only the standard library is used,
and the output is the same on every run.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools", "artwork"))

from lorvane_artwork import Canvas, write_ico, write_png  # noqa: E402

NAVY = (16, 40, 88)
TEAL = (0, 128, 128)
SKY = (120, 184, 224)
WHITE = (255, 255, 255)
CRATE = (200, 140, 60)
CRATE_DARK = (140, 90, 30)
SHELF = (90, 90, 100)
GOLD = (240, 200, 64)
BLACK = (0, 0, 0)

# A 5x7 face for the few capitals the pictures spell.
GLYPHS = {
    "L": ["1....", "1....", "1....", "1....", "1....", "1....", "11111"],
    "O": [".111.", "1...1", "1...1", "1...1", "1...1", "1...1", ".111."],
    "R": ["1111.", "1...1", "1...1", "1111.", "1.1..", "1..1.", "1...1"],
    "V": ["1...1", "1...1", "1...1", "1...1", "1...1", ".1.1.", "..1.."],
    "A": [".111.", "1...1", "1...1", "11111", "1...1", "1...1", "1...1"],
    "N": ["1...1", "11..1", "1.1.1", "1..11", "1...1", "1...1", "1...1"],
    "E": ["11111", "1....", "1....", "1111.", "1....", "1....", "11111"],
    " ": [".....", ".....", ".....", ".....", ".....", ".....", "....."],
}


def gradient(canvas, top, bottom):
    """Fills the canvas row by row from the top colour to the bottom one."""
    for y in range(canvas.height):
        t = y / max(1, canvas.height - 1)
        colour = tuple(int(a + (b - a) * t) for a, b in zip(top, bottom))
        canvas.rect(0, y, canvas.width, y + 1, colour)


def text(canvas, x, y, word, scale, colour):
    """The word in GLYPHS' capitals, each dot a scale x scale square."""
    for k, ch in enumerate(word):
        for row, bits in enumerate(GLYPHS[ch]):
            for col, bit in enumerate(bits):
                if bit == "1":
                    gx = x + (k * 6 + col) * scale
                    gy = y + row * scale
                    canvas.rect(gx, gy, gx + scale, gy + scale, colour)


def crate(canvas, x, y, w, h):
    canvas.rect(x, y, x + w, y + h, CRATE_DARK)
    canvas.rect(x + 2, y + 2, x + w - 2, y + h - 2, CRATE)
    canvas.rect(x + 2, y + h // 2 - 1, x + w - 2, y + h // 2 + 1, CRATE_DARK)
    canvas.rect(x + w // 2 - 1, y + 2, x + w // 2 + 1, y + h - 2, CRATE_DARK)


def shelves(canvas, x0, x1, y_top, rows, row_height, seed):
    """Shelf boards with crates of varying width standing on them."""
    state = seed
    for r in range(rows):
        floor = y_top + (r + 1) * row_height
        canvas.rect(x0, floor, x1, floor + 4, SHELF)
        x = x0 + 4
        while True:
            state = (state * 1103515245 + 12345) & 0x7FFFFFFF
            w = row_height // 2 + state % (row_height // 2)
            h = row_height * 2 // 3 - (state >> 8) % (row_height // 4)
            if x + w > x1 - 4:
                break
            crate(canvas, x, floor - h, w, h)
            x += w + 3 + (state >> 16) % 6
    canvas.rect(x0, y_top, x0 + 5, y_top + rows * row_height + 4, SHELF)
    canvas.rect(x1 - 5, y_top, x1, y_top + rows * row_height + 4, SHELF)


def mark(canvas, x, y, size):
    """The product's mark: a gold square holding a white L."""
    canvas.rect(x, y, x + size, y + size, GOLD)
    s = size // 8
    canvas.rect(x + 2 * s, y + s, x + 4 * s, y + 7 * s, WHITE)
    canvas.rect(x + 2 * s, y + 5 * s, x + 6 * s, y + 7 * s, WHITE)


def side():
    c = Canvas(230, 500, BLACK)
    gradient(c, NAVY, TEAL)
    mark(c, 67, 40, 96)
    text(c, 31, 160, "LORVANE", 4, WHITE)
    shelves(c, 10, 220, 230, 4, 62, seed=7)
    return c


def splash():
    c = Canvas(480, 300, BLACK)
    gradient(c, SKY, NAVY)
    mark(c, 30, 30, 72)
    text(c, 120, 44, "LORVANE", 7, WHITE)
    shelves(c, 20, 460, 130, 2, 70, seed=3)
    return c


def background():
    c = Canvas(640, 480, BLACK)
    gradient(c, NAVY, (8, 16, 40))
    for k in range(-480, 640, 40):  # faint diagonal stripes
        for y in range(480):
            for dx in range(6):
                x = k + y + dx
                if 0 <= x < 640:
                    c.px[y][x] = tuple(min(255, v + 14) for v in c.px[y][x])
    shelves(c, 40, 600, 300, 2, 80, seed=11)
    return c


def icon_image(size):
    """The mark on a transparent ground, in (r, g, b) or None."""
    s = size / 32
    canvas = Canvas(size, size, None)
    for y in range(size):
        for x in range(size):
            u, v = x / s, y / s
            if 2 <= u < 30 and 2 <= v < 30:
                white = (9 <= u < 15 and 6 <= v < 26) or (9 <= u < 23 and 20 <= v < 26)
                edge = u < 3 or u >= 29 or v < 3 or v >= 29
                canvas.put(x, y, WHITE if white else CRATE_DARK if edge else GOLD)
    return canvas


def main():
    for name, canvas in (("side.png", side()), ("splash.png", splash()),
                         ("background.png", background())):
        with open(os.path.join(HERE, name), "wb") as f:
            f.write(write_png(canvas))
    with open(os.path.join(HERE, "lorvane.ico"), "wb") as f:
        f.write(write_ico([icon_image(32), icon_image(16)]))


if __name__ == "__main__":
    main()
