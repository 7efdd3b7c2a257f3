#!/usr/bin/env python3
"""Draws the backup tool's icon 128 (vostal.ico): a database drum with a green arrow that
carries a copy into a folder. A 32x32 and a 16x16 image, 32 bits with an AND mask.

Run it from anywhere; it writes the file beside itself. Only the standard library is used, and
the output is the same on every run.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools", "artwork"))

from lorvane_artwork import Canvas, write_ico  # noqa: E402

PALETTE = {
    1: (0, 0, 0),         # outline
    2: (96, 128, 176),    # drum
    3: (160, 192, 224),   # drum top
    4: (240, 200, 64),    # folder
    5: (176, 136, 24),    # folder shadow
    6: (32, 160, 64),     # arrow
}


def icon_image(size):
    canvas = Canvas(size, size, fill=0)  # 0: transparent
    s = size / 32

    def r(v):
        return int(round(v * s))
    # The drum, left: a box with a lighter top band and two hoops.
    canvas.frame(r(2), r(4), r(16), r(26), 2)
    canvas.rect(r(3), r(5), r(15), r(9), 3)
    for hoop in (13, 19):
        canvas.rect(r(3), r(hoop), r(15), r(hoop) + 1, 1)
    # The folder, lower right.
    canvas.frame(r(17), r(16), r(24), r(19), 4)
    canvas.frame(r(17), r(18), r(31), r(30), 4)
    canvas.rect(r(18), r(27), r(30), r(29), 5)
    # The arrow from the drum to the folder.
    canvas.rect(r(12), r(10), r(24), r(13), 6)
    for step in range(r(5)):
        canvas.rect(r(24) + step, r(7) + step, r(25) + step, r(16) - step, 6)
    return canvas.mapped(lambda colour: PALETTE.get(colour))


def main():
    with open(os.path.join(HERE, "vostal.ico"), "wb") as f:
        f.write(write_ico([icon_image(32), icon_image(16)]))


if __name__ == "__main__":
    main()
