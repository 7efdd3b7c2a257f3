#!/usr/bin/env python3
"""Draws setup's own artwork: icon 128 (setup.ico) and the copy animation 131 (copy.avi).

The icon holds a 32x32 and a 16x16 image, 32 bits with an AND mask, in the classic icon
format. The animation is 10 frames of 260x40 pixels, 8-bit run-length coded (BI_RLE8) in an
AVI file at 10 frames a second: a sheet of paper travels from one folder to the other.

Run it from anywhere; it writes both files beside itself. Only the standard library is used,
and the output is the same on every run.
"""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))

# ---------------------------------------------------------------- palette and drawing

PALETTE = [
    (192, 192, 192),  # 0 dialog grey (the page background)
    (0, 0, 0),        # 1 black outline
    (255, 255, 255),  # 2 white paper
    (240, 200, 64),   # 3 folder yellow
    (176, 136, 24),   # 4 folder shadow
    (0, 128, 128),    # 5 teal
    (128, 128, 128),  # 6 dark grey lines
    (0, 96, 192),     # 7 blue
]


class Canvas:
    def __init__(self, width, height, fill=0):
        self.width, self.height = width, height
        self.px = [[fill] * width for _ in range(height)]

    def rect(self, x0, y0, x1, y1, colour):
        """Fills [x0, x1) x [y0, y1), clipped."""
        for y in range(max(0, y0), min(self.height, y1)):
            row = self.px[y]
            for x in range(max(0, x0), min(self.width, x1)):
                row[x] = colour

    def frame(self, x0, y0, x1, y1, fill, outline=1):
        self.rect(x0, y0, x1, y1, outline)
        self.rect(x0 + 1, y0 + 1, x1 - 1, y1 - 1, fill)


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


def rle8(canvas):
    """BI_RLE8 of a bottom-up image: encoded runs, end of line after each row, end of bitmap."""
    out = bytearray()
    for y in range(canvas.height - 1, -1, -1):
        row = canvas.px[y]
        x = 0
        while x < len(row):
            run = 1
            while x + run < len(row) and run < 255 and row[x + run] == row[x]:
                run += 1
            out += bytes((run, row[x]))
            x += run
        out += b"\x00\x01" if y == 0 else b"\x00\x00"
    return bytes(out)


def chunk(fourcc, data):
    body = fourcc + struct.pack("<I", len(data)) + data
    return body + (b"\x00" if len(data) % 2 else b"")


def list_chunk(kind, data):
    return chunk(b"LIST", kind + data)


def avi(frames):
    biggest = max(len(f) for f in frames)
    avih = struct.pack("<10I4I", 1000000 // RATE, biggest * RATE, 0, 0x10, len(frames), 0, 1,
                       biggest, WIDTH, HEIGHT, 0, 0, 0, 0)
    strh = (b"vids" + b"RLE " +
            struct.pack("<IHHIIIIIIiI", 0, 0, 0, 0, 1, RATE, 0, len(frames), biggest, -1, 0) +
            struct.pack("<4h", 0, 0, WIDTH, HEIGHT))
    palette = b"".join(bytes((b, g, r, 0)) for r, g, b in PALETTE)
    palette += b"\x00" * (4 * 256 - len(palette))
    strf = struct.pack("<IiiHHIIiiII", 40, WIDTH, HEIGHT, 1, 8, 1, biggest, 0, 0, 256, 0) + palette
    hdrl = list_chunk(b"hdrl", chunk(b"avih", avih) +
                      list_chunk(b"strl", chunk(b"strh", strh) + chunk(b"strf", strf)))
    movi_data = b""
    index = b""
    for data in frames:
        # Offsets in idx1 count from the "movi" word of the LIST.
        index += b"00dc" + struct.pack("<III", 0x10, 4 + len(movi_data), len(data))
        movi_data += chunk(b"00dc", data)
    body = b"AVI " + hdrl + list_chunk(b"movi", movi_data) + chunk(b"idx1", index)
    return b"RIFF" + struct.pack("<I", len(body)) + body


# ---------------------------------------------------------------- the icon

def icon_image(size):
    """A teal box with a white sheet and a blue arrow into it, as BGRA rows, top row first."""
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
    return canvas


def ico(sizes):
    images = []
    for size in sizes:
        canvas = icon_image(size)
        pixels = bytearray()
        mask = bytearray()
        stride = ((size + 31) // 32) * 4
        for y in range(size - 1, -1, -1):
            bits = bytearray(stride)
            for x, colour in enumerate(canvas.px[y]):
                if colour == 255:
                    pixels += b"\x00\x00\x00\x00"
                    bits[x // 8] |= 0x80 >> (x % 8)
                else:
                    red, green, blue = PALETTE[colour]
                    pixels += bytes((blue, green, red, 255))
            mask += bits
        header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0,
                             len(pixels) + len(mask), 0, 0, 0, 0)
        images.append(header + bytes(pixels) + bytes(mask))
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for size, data in zip(sizes, images):
        out += struct.pack("<BBBBHHII", size, size, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    return out + b"".join(images)


def main():
    with open(os.path.join(HERE, "setup.ico"), "wb") as f:
        f.write(ico([32, 16]))
    with open(os.path.join(HERE, "copy.avi"), "wb") as f:
        f.write(avi([rle8(animation_frame(i)) for i in range(FRAMES)]))


if __name__ == "__main__":
    main()
