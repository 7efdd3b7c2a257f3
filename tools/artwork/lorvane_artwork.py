"""Pixel canvas and the picture formats the artwork scripts write: GIF, ICO and PNG.

The drawing scripts (setup/res, vevove/res, backup-tool/res, link-tool/res, demo/pictures)
import this module by adding its folder to sys.path. Only the standard library is used, and the
output depends only on the pixels, so every run writes the same bytes.
"""
import struct
import zlib


class Canvas:
    """Rows of pixel values, top row first: palette indices, (r, g, b) tuples or None (a
    transparent pixel of an icon), whichever the drawing uses."""

    def __init__(self, width, height, fill=0):
        self.width, self.height = width, height
        self.px = [[fill] * width for _ in range(height)]

    def put(self, x, y, value):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.px[y][x] = value

    def rect(self, x0, y0, x1, y1, value):
        """Fills [x0, x1) x [y0, y1), clipped."""
        x0, x1 = max(0, x0), min(self.width, x1)
        if x0 >= x1:
            return
        for y in range(max(0, y0), min(self.height, y1)):
            self.px[y][x0:x1] = [value] * (x1 - x0)

    def frame(self, x0, y0, x1, y1, fill, outline=1):
        """A filled box with a one-pixel border; outline 1 is the indexed pictures' black."""
        self.rect(x0, y0, x1, y1, outline)
        self.rect(x0 + 1, y0 + 1, x1 - 1, y1 - 1, fill)

    def mapped(self, colour):
        """A copy with every pixel value v replaced by colour(v)."""
        copy = Canvas(self.width, self.height)
        copy.px = [[colour(v) for v in row] for row in self.px]
        return copy


# ---------------------------------------------------------------- GIF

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
    """GIF's variable-width LZW: a clear code first, widths growing with the table, and a
    clear code again once the 12-bit table is full."""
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
    """The data as GIF sub-blocks of at most 255 bytes, closed by an empty one."""
    out = bytearray()
    for start in range(0, len(data), 255):
        piece = data[start:start + 255]
        out += bytes((len(piece),)) + piece
    return bytes(out) + b"\x00"


def write_gif(frames, palette, rate, transparent=None, colour_bits=8):
    """An endlessly looping GIF89a of the frames (canvases of palette indices, all the size
    of the first), rate frames a second.

    palette holds at most 256 (r, g, b) colours. With transparent set, that index lets the
    page show through and each frame starts from a cleared canvas (disposal 2); without it
    each frame is drawn over the last (disposal 1). colour_bits is the header's colour
    resolution, the bits per primary of the original colours (1 to 8)."""
    width, height = frames[0].width, frames[0].height
    depth = max(1, (len(palette) - 1).bit_length())
    colours = list(palette) + [(0, 0, 0)] * ((1 << depth) - len(palette))
    out = bytearray(b"GIF89a")
    packed = 0x80 | ((colour_bits - 1) << 4) | (depth - 1)
    out += struct.pack("<HHBBB", width, height, packed, 0, 0)
    out += b"".join(bytes(c) for c in colours)
    out += b"\x21\xff\x0bNETSCAPE2.0\x03\x01\x00\x00\x00"
    delay = round(100 / rate)  # hundredths of a second
    if transparent is None:
        control, key = 1 << 2, 0
    else:
        control, key = (2 << 2) | 1, transparent
    min_size = max(2, depth)
    for canvas in frames:
        out += b"\x21\xf9\x04" + struct.pack("<BHB", control, delay, key) + b"\x00"
        out += b"\x2c" + struct.pack("<HHHHB", 0, 0, width, height, 0)
        pixels = [p for row in canvas.px for p in row]
        out += bytes((min_size,)) + sub_blocks(lzw(pixels, min_size))
    out += b"\x3b"
    return bytes(out)


# ---------------------------------------------------------------- ICO

def write_ico(images):
    """A classic icon of square canvases whose pixels are (r, g, b) or None (transparent):
    32 bits a pixel with an AND mask, one directory entry an image, in the order given."""
    bitmaps = []
    for canvas in images:
        size = canvas.width
        pixels = bytearray()
        mask = bytearray()
        stride = ((size + 31) // 32) * 4
        for y in range(size - 1, -1, -1):
            bits = bytearray(stride)
            for x, colour in enumerate(canvas.px[y]):
                if colour is None:
                    pixels += b"\x00\x00\x00\x00"
                    bits[x // 8] |= 0x80 >> (x % 8)
                else:
                    red, green, blue = colour
                    pixels += bytes((blue, green, red, 255))
            mask += bits
        header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0,
                             len(pixels) + len(mask), 0, 0, 0, 0)
        bitmaps.append((size, header + bytes(pixels) + bytes(mask)))
    out = struct.pack("<HHH", 0, 1, len(bitmaps))
    offset = 6 + 16 * len(bitmaps)
    for size, data in bitmaps:
        out += struct.pack("<BBBBHHII", size, size, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    return out + b"".join(data for _, data in bitmaps)


# ---------------------------------------------------------------- PNG

def write_png(canvas):
    """An 8-bit RGB PNG of a canvas whose pixels are (r, g, b)."""
    raw = b"".join(b"\x00" + b"".join(bytes(c) for c in row) for row in canvas.px)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    header = struct.pack(">IIBBBBB", canvas.width, canvas.height, 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))
