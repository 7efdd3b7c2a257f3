#!/usr/bin/env python3
"""Draws the uninstaller's own artwork: icon 128 (vevove.ico) and the removal animation 129
(remove.gif).

The icon holds a 32x32 and a 16x16 image, 32 bits with an AND mask, in the classic icon
format. The animation is 23 frames of 272x60 pixels at 12 frames a second, looping without
end, in the animated format the animation control plays (GIF, 8 colours): a sheet of paper
leaves a folder and drops into a waste bin.

Run it from anywhere; it writes both files beside itself. Only the standard library is used,
and the output is the same on every run.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools", "artwork"))

from lorvane_artwork import Canvas, write_gif, write_ico  # noqa: E402

PALETTE = [
    (192, 192, 192),  # 0 background grey (transparent corner colour)
    (0, 0, 0),        # 1 outline
    (255, 255, 255),  # 2 paper
    (240, 200, 64),   # 3 folder
    (176, 136, 24),   # 4 folder shadow
    (96, 112, 128),   # 5 bin steel
    (128, 128, 128),  # 6 text lines
    (176, 32, 32),    # 7 red
]

WIDTH, HEIGHT, FRAMES, RATE = 272, 60, 23, 12


def folder(canvas, x, y):
    canvas.frame(x, y, x + 20, y + 7, 3)
    canvas.frame(x, y + 6, x + 50, y + 38, 3)
    canvas.rect(x + 1, y + 33, x + 49, y + 37, 4)


def waste_bin(canvas, x, y):
    """A 40x46 bin with its lid, top-left at (x, y)."""
    canvas.frame(x - 3, y, x + 43, y + 6, 5)
    canvas.frame(x + 15, y - 4, x + 25, y + 1, 5)
    canvas.frame(x, y + 6, x + 40, y + 46, 5)
    for rib in range(4):
        canvas.rect(x + 7 + 8 * rib, y + 11, x + 9 + 8 * rib, y + 41, 1)


def paper(canvas, x, y):
    canvas.frame(x, y, x + 16, y + 20, 2)
    for line in range(4):
        canvas.rect(x + 3, y + 4 + 4 * line, x + 13, y + 5 + 4 * line, 6)


def animation_frame(index):
    canvas = Canvas(WIDTH, HEIGHT)
    folder(canvas, 10, 14)
    # The sheet rises out of the folder, arcs over and falls into the bin, which it enters
    # in the last frames (drawn behind the bin's front).
    start, end = 27, WIDTH - 50
    t = index / (FRAMES - 1)
    x = int(start + (end - start) * t)
    y = int(22 - 80 * t * (1 - t) + 26 * t * t)
    paper(canvas, x, max(0, y))
    waste_bin(canvas, WIDTH - 58, 10)
    if index == FRAMES - 1:
        canvas.rect(WIDTH - 44, 20, WIDTH - 30, 24, 7)
    return canvas


def icon_image(size):
    """A steel waste bin with a red cross over it."""
    canvas = Canvas(size, size, fill=255)  # 255: transparent
    s = size / 32

    def r(v):
        return int(round(v * s))
    canvas.frame(r(5), r(6), r(27), r(10), 5)
    canvas.frame(r(7), r(10), r(25), r(30), 5)
    for rib in range(3):
        canvas.rect(r(11 + 5 * rib), r(13), r(12 + 5 * rib), r(27), 1)
    for step in range(r(14)):
        canvas.rect(r(16) + step, r(2) + step, r(16) + step + max(1, r(3)), r(2) + step + 1, 7)
        canvas.rect(r(30) - step - max(1, r(3)), r(2) + step, r(30) - step, r(2) + step + 1, 7)
    return canvas.mapped(lambda colour: None if colour == 255 else PALETTE[colour])


def main():
    with open(os.path.join(HERE, "vevove.ico"), "wb") as f:
        f.write(write_ico([icon_image(32), icon_image(16)]))
    with open(os.path.join(HERE, "remove.gif"), "wb") as f:
        f.write(write_gif([animation_frame(i) for i in range(FRAMES)], PALETTE, RATE))


if __name__ == "__main__":
    main()
