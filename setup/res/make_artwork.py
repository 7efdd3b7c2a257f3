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
import struct

HERE = os.path.dirname(os.path.abspath(__file__))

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


class BitWriter:
    """Codes packed least significant bit first, as GIF stores them."""

    def __init__(self):
        self.out = bytearray()
        self.acc = 0
        self.bits = 0

    def write(self, code, size):
        self.acc |= code << self.bits
        self.bits += size
        while self.bits >= 8:
            self.out.append(self.acc & 0xFF)
            self.acc >>= 8
            self.bits -= 8

    def finish(self):
        if self.bits:
            self.out.append(self.acc & 0xFF)
        return bytes(self.out)


def lzw(indices, min_size):
    """GIF's variable-width LZW: a clear code first, widths growing with the table."""
    clear, end = 1 << min_size, (1 << min_size) + 1
    writer = BitWriter()

    def reset():
        return {(i,): i for i in range(clear)}, end + 1, min_size + 1

    table, next_code, size = reset()
    writer.write(clear, size)
    word = ()
    for index in indices:
        longer = word + (index,)
        if longer in table:
            word = longer
            continue
        writer.write(table[word], size)
        table[longer] = next_code
        next_code += 1
        if next_code > (1 << size) and size < 12:
            size += 1
        if next_code == 4096:
            writer.write(clear, size)
            table, next_code, size = reset()
        word = (index,)
    writer.write(table[word], size)
    writer.write(end, size)
    return writer.finish()


def sub_blocks(data):
    out = bytearray()
    for start in range(0, len(data), 255):
        piece = data[start:start + 255]
        out += bytes((len(piece),)) + piece
    return bytes(out) + b"\x00"


def gif(frames):
    """An endlessly looping GIF89a of the frames, RATE frames a second."""
    depth = 3  # 8 colours
    colours = PALETTE + [(0, 0, 0)] * ((1 << depth) - len(PALETTE))
    out = bytearray(b"GIF89a")
    out += struct.pack("<HHBBB", WIDTH, HEIGHT, 0x80 | ((depth - 1) << 4) | (depth - 1), 0, 0)
    out += b"".join(bytes(c) for c in colours)
    out += b"\x21\xff\x0bNETSCAPE2.0\x03\x01\x00\x00\x00"
    delay = 100 // RATE  # hundredths of a second
    for canvas in frames:
        # Colour 0 is transparent, so the page shows through; each frame starts from a
        # cleared canvas (disposal 2).
        out += b"\x21\xf9\x04" + struct.pack("<BHB", 0x09, delay, 0) + b"\x00"
        out += b"\x2c" + struct.pack("<HHHHB", 0, 0, WIDTH, HEIGHT, 0)
        pixels = [p for row in canvas.px for p in row]
        out += bytes((depth,)) + sub_blocks(lzw(pixels, depth))
    out += b"\x3b"
    return bytes(out)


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
    with open(os.path.join(HERE, "copy.gif"), "wb") as f:
        f.write(gif([animation_frame(i) for i in range(FRAMES)]))


if __name__ == "__main__":
    main()
