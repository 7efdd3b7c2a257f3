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
import struct

HERE = os.path.dirname(os.path.abspath(__file__))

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


class Canvas:
    def __init__(self, width, height, fill=0):
        self.width, self.height = width, height
        self.px = [[fill] * width for _ in range(height)]

    def rect(self, x0, y0, x1, y1, colour):
        for y in range(max(0, y0), min(self.height, y1)):
            row = self.px[y]
            for x in range(max(0, x0), min(self.width, x1)):
                row[x] = colour

    def frame(self, x0, y0, x1, y1, fill, outline=1):
        self.rect(x0, y0, x1, y1, outline)
        self.rect(x0 + 1, y0 + 1, x1 - 1, y1 - 1, fill)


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


def lzw(pixels, min_size):
    """GIF LZW of a pixel list: codes LSB first, the width growing as the decoder expects."""
    clear, eoi = 1 << min_size, (1 << min_size) + 1
    out, acc, nbits = bytearray(), 0, 0

    def put(code, width):
        nonlocal acc, nbits
        acc |= code << nbits
        nbits += width
        while nbits >= 8:
            out.append(acc & 0xFF)
            acc >>= 8
            nbits -= 8

    def reset():
        return {(i,): i for i in range(clear)}, eoi + 1, min_size + 1

    table, next_code, width = reset()
    put(clear, width)
    word = (pixels[0],)
    for pixel in pixels[1:]:
        grown = word + (pixel,)
        if grown in table:
            word = grown
            continue
        put(table[word], width)
        if next_code < 4096:
            if next_code == 1 << width:
                width += 1
            table[grown] = next_code
            next_code += 1
        else:
            put(clear, width)
            table, next_code, width = reset()
        word = (pixel,)
    put(table[word], width)
    put(eoi, width)
    if nbits:
        out.append(acc & 0xFF)
    return bytes(out)


def sub_blocks(data):
    out = bytearray()
    for i in range(0, len(data), 255):
        piece = data[i:i + 255]
        out += bytes((len(piece),)) + piece
    return bytes(out + b"\x00")


def gif(frames):
    """An animated GIF looping without end, one full frame every 1/RATE s."""
    palette = b"".join(bytes(c) for c in PALETTE) + b"\x00" * 3 * (8 - len(PALETTE))
    out = bytearray(b"GIF89a" + struct.pack("<HHBBB", WIDTH, HEIGHT, 0xF2, 0, 0) + palette)
    out += b"\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00"
    delay = round(100 / RATE)
    for canvas in frames:
        pixels = [p for row in canvas.px for p in row]
        out += b"\x21\xF9\x04" + struct.pack("<BHBB", 0x04, delay, 0, 0)
        out += b"\x2C" + struct.pack("<HHHHB", 0, 0, WIDTH, HEIGHT, 0)
        out += bytes((3,)) + sub_blocks(lzw(pixels, 3))
    return bytes(out + b"\x3B")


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
    with open(os.path.join(HERE, "vevove.ico"), "wb") as f:
        f.write(ico([32, 16]))
    with open(os.path.join(HERE, "remove.gif"), "wb") as f:
        f.write(gif([animation_frame(i) for i in range(FRAMES)]))


if __name__ == "__main__":
    main()
