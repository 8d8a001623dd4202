#!/usr/bin/env python3
"""Writes the runtime's icons as 16-colour .ico files (small: the image has
65,536 bytes in all). Run again after changing a picture; the .ico files are
kept in the tree so the build needs no Python.

  install.ico     a box with an arrow into it (install pages, main window)
  uninstall.ico   the box with a red cross (uninstall pages)
  stage_mark.ico  a check mark (done stages of the uninstall page)
Their resource numbers are in resource_ids.h.
"""
import struct

# The 16 colours of the standard palette, each as (blue, green, red).
PALETTE = [(0, 0, 0), (0, 0, 128), (0, 128, 0), (0, 128, 128), (128, 0, 0), (128, 0, 128),
           (128, 128, 0), (192, 192, 192), (128, 128, 128), (0, 0, 255), (0, 255, 0),
           (0, 255, 255), (255, 0, 0), (255, 0, 255), (255, 255, 0), (255, 255, 255)]
T = None  # transparent


def box_picture(size, mark):
    rows = [[T] * size for _ in range(size)]
    s = size / 32.0

    def fill(x0, y0, x1, y1, c):
        for y in range(int(y0 * s), int(y1 * s)):
            for x in range(int(x0 * s), int(x1 * s)):
                rows[y][x] = c

    fill(4, 14, 28, 30, 0)      # box outline
    fill(5, 15, 27, 29, 6)      # box front
    fill(5, 15, 27, 17, 14)     # lid edge
    if mark == 'arrow':
        fill(13, 2, 19, 16, 0)
        fill(14, 2, 18, 16, 12)  # blue arrow
        for i in range(7):
            fill(9 + i, 12 + i, 23 - i, 13 + i, 12)
    else:
        for i in range(16):
            fill(8 + i, 4 + i * 0.75, 11 + i, 7 + i * 0.75, 9)  # red cross
            fill(21 - i, 4 + i * 0.75, 24 - i, 7 + i * 0.75, 9)
    return rows


def check_picture(size):
    rows = [[T] * size for _ in range(size)]
    points = [(2, 8), (3, 9), (4, 10), (5, 11), (6, 10), (7, 9), (8, 8), (9, 7), (10, 6),
              (11, 5), (12, 4), (13, 3)]
    for x, y in points:
        for dy in range(3):
            rows[y + dy - 1][x] = 2
    return rows


def icon_image(rows):
    size = len(rows)
    xor = bytearray()
    mask = bytearray()
    for row in reversed(rows):  # bottom-up
        line = bytearray()
        for x in range(0, size, 2):
            a, b = row[x], row[x + 1]
            line.append(((a or 0) << 4) | (b or 0))
        xor += line
        bits = bytearray((size + 31) // 32 * 4)
        for x in range(size):
            if row[x] is None:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bits
    header = struct.pack('<IiiHHIIiiII', 40, size, size * 2, 1, 4, 0, len(xor) + len(mask), 0, 0,
                         16, 0)
    palette = b''.join(struct.pack('<BBBB', b, g, r, 0) for (b, g, r) in PALETTE)
    return header + palette + bytes(xor) + bytes(mask)


def write_icon(path, pictures):
    images = [icon_image(p) for p in pictures]
    out = struct.pack('<HHH', 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for picture, image in zip(pictures, images):
        size = len(picture)
        out += struct.pack('<BBBBHHII', size, size, 16, 0, 1, 4, len(image), offset)
        offset += len(image)
    out += b''.join(images)
    with open(path, 'wb') as f:
        f.write(out)


write_icon('install.ico', [box_picture(32, 'arrow')])
write_icon('uninstall.ico', [box_picture(32, 'cross')])
write_icon('stage_mark.ico', [check_picture(16)])
