#!/usr/bin/env python3
"""Draws Quarnel's window icon, quarnel.ico (32x32 and 16x16, 32 bits with an AND mask): a
database drum with a link ring through it, in the demo's teal and gold.

Run it from anywhere; it writes the icon beside itself. Only the standard library is used, and
the output is the same on every run.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools", "artwork"))

from lorvane_artwork import Canvas, write_ico  # noqa: E402

TEAL = (0, 128, 128)
TEAL_DARK = (0, 64, 64)
TEAL_LIGHT = (96, 192, 192)
GOLD = (240, 200, 64)
GOLD_DARK = (160, 120, 20)


def icon_image(size):
    """The drum and the ring on a transparent ground, in (r, g, b) or None."""
    s = size / 32
    canvas = Canvas(size, size, None)
    for y in range(size):
        for x in range(size):
            u, v = (x + 0.5) / s, (y + 0.5) / s
            colour = None
            # The drum: a body between two ellipses, the top one lighter.
            dx = (u - 13) / 10
            if abs(dx) <= 1:
                half = 3 * (1 - dx * dx) ** 0.5
                if 6 - half <= v <= 6 + half:
                    colour = TEAL_LIGHT if abs(v - 6) < half - 0.8 else TEAL_DARK
                elif 6 < v <= 24 + half:
                    colour = TEAL if abs(dx) < 0.9 else TEAL_DARK
                    for band in (12, 18):
                        if abs(v - band - half) < 0.7:
                            colour = TEAL_DARK
            # The ring, over the drum's lower right.
            r = ((u - 23) ** 2 + (v - 22) ** 2) ** 0.5
            if 4.5 <= r <= 8:
                colour = GOLD if 5.3 <= r <= 7.2 else GOLD_DARK
            canvas.put(x, y, colour)
    return canvas


def main():
    with open(os.path.join(HERE, "quarnel.ico"), "wb") as f:
        f.write(write_ico([icon_image(32), icon_image(16)]))


if __name__ == "__main__":
    main()
