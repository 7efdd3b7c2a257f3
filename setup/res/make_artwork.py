#!/usr/bin/env python3
"""Draws setup's own artwork: icon 128 (setup.ico) and the copy animation 131 (copy.gif).

The icon holds a 32x32 and a 16x16 image, 32 bits with an AND mask, in the classic icon
format. The animation is 10 frames of 260x40 pixels at 10 frames a second, looping without
end, in the animated format the animation control plays (GIF): a sheet of paper travels from
one folder to the other.

Run it from anywhere; it writes both files beside itself. Only the standard library is used,
and the output is the same on every run.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools", "artwork"))

from lorvane_artwork import Canvas, write_gif, write_ico  # noqa: E402

# ---------------------------------------------------------------- palette and drawing

PALETTE = [
    (192, 192, 192),  # 0 background: transparent in the animation
    (0, 0, 0),        # 1 black outline
    (255, 255, 255),  # 2 white paper
    (240, 200, 64),   # 3 folder yellow
    (176, 136, 24),   # 4 folder shadow
    (0, 128, 128),    # 5 teal
    (128, 128, 128),  # 6 dark grey lines
    (0, 96, 192),     # 7 blue
]


def folder(canvas, x, y):
    """A 44x30 folder with its tab, top-left at (x, y)."""
    canvas.frame(x, y, x + 18, y + 6, 3)
    canvas.frame(x, y + 5, x + 44, y + 30, 3)
    canvas.rect(x + 1, y + 26, x + 43, y + 29, 4)


def paper(canvas, x, y):
    """A 16x20 sheet with four lines of text."""
    canvas.frame(x, y, x + 16, y + 20, 2)
    for line in range(4):
        canvas.rect(x + 3, y + 4 + 4 * line, x + 13, y + 5 + 4 * line, 6)


# ---------------------------------------------------------------- the animation

WIDTH, HEIGHT, FRAMES, RATE = 260, 40, 10, 10


def animation_frame(index):
    canvas = Canvas(WIDTH, HEIGHT)
    folder(canvas, 8, 6)
    folder(canvas, WIDTH - 52, 6)
    # The sheet rises out of the left folder, arcs over and sinks into the right one.
    start, end = 22, WIDTH - 38
    x = start + (end - start) * index // (FRAMES - 1)
    lift = [14, 8, 4, 2, 1, 1, 2, 4, 8, 14][index]
    paper(canvas, x, lift)
    return canvas


# ---------------------------------------------------------------- the icon

def icon_image(size):
    """A teal box with a white sheet and a blue arrow into it, in (r, g, b) or None."""
    canvas = Canvas(size, size, fill=255)  # 255: transparent
    s = size / 32
    def r(v):
        return int(round(v * s))
    canvas.frame(r(3), r(12), r(29), r(30), 5)
    canvas.rect(r(4), r(12), r(28), r(15), 1)
    canvas.frame(r(9), r(2), r(23), r(18), 2)
    canvas.rect(r(14), r(5), r(18), r(13), 7)
    canvas.rect(r(11), r(11), r(21), r(13), 7)
    canvas.rect(r(13), r(13), r(19), r(15), 7)
    return canvas.mapped(lambda colour: None if colour == 255 else PALETTE[colour])


def main():
    with open(os.path.join(HERE, "setup.ico"), "wb") as f:
        f.write(write_ico([icon_image(32), icon_image(16)]))
    with open(os.path.join(HERE, "copy.gif"), "wb") as f:
        # Colour 0 is transparent, so the page shows through the animation.
        frames = [animation_frame(i) for i in range(FRAMES)]
        f.write(write_gif(frames, PALETTE, RATE, transparent=0, colour_bits=3))


if __name__ == "__main__":
    main()
