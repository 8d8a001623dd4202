#!/usr/bin/env python3
"""Writes the builder's pictures: icons, the tab image strip, the about
picture and the pointing-hand cursor. The pictures are drawn here as
character maps, one character a pixel; run again after changing one. The
written files are kept in the tree, so the build needs no Python.

  cargomaker.ico     1175  the program: a crate being packed, 32 and 16 pixels
  registry_key.ico   1186  registry item, key only
  registry_text.ico  1183  registry item, string value
  registry_dword.ico 1184  registry item, DWORD value
  registry_bin.ico   1185  registry item, binary value
  ini_item.ico       1182  INI item
  tab_images.bmp     1181  nine tab images of 18 x 16, magenta is transparent
  about.bmp          105   the about box's picture, 48 x 48, 8 bits
  hand.cur           103   a pointing hand, hot spot at the finger tip
"""
import struct

# Colours by character, as (red, green, blue); '.' is transparent.
COLOURS = {
    'k': (0, 0, 0), 'w': (255, 255, 255), 'g': (128, 128, 128), 's': (192, 192, 192),
    'd': (64, 64, 64), 'b': (0, 64, 192), 'B': (96, 160, 255), 'n': (0, 0, 128),
    'r': (200, 0, 0), 'R': (255, 96, 96), 'G': (0, 160, 0), 'L': (128, 224, 128),
    'y': (255, 208, 0), 'Y': (255, 240, 160), 'o': (160, 96, 32), 'O': (208, 152, 80),
    'u': (112, 64, 16), 'c': (0, 160, 176), 'C': (160, 232, 240), 'm': (255, 0, 255),
}
MAGENTA = (255, 0, 255)


def check(name, rows, width, height):
    assert len(rows) == height, (name, len(rows))
    for row in rows:
        assert len(row) == width, (name, row)
        for c in row:
            assert c == '.' or c in COLOURS, (name, c)


def crate(size):
    """The program's picture: a wooden crate with a band and a blue arrow
    going into it, drawn for any size."""
    grid = [['.'] * size for _ in range(size)]
    s = size / 32.0

    def fill(x0, y0, x1, y1, c):
        for y in range(int(round(y0 * s)), int(round(y1 * s))):
            for x in range(int(round(x0 * s)), int(round(x1 * s))):
                grid[y][x] = c

    fill(3, 12, 29, 30, 'u')     # outline
    fill(4, 13, 28, 29, 'O')     # front boards
    for y in (17, 21, 25):
        fill(4, y, 28, y + 1, 'o')  # board joints
    fill(4, 13, 28, 15, 'o')     # rim
    fill(14, 13, 18, 29, 'y')    # band
    fill(13, 13, 14, 29, 'u')
    fill(18, 13, 19, 29, 'u')
    fill(13, 1, 19, 9, 'n')      # arrow shaft
    fill(14, 1, 18, 9, 'B')
    for i in range(6):
        fill(9 + i, 8 + i, 23 - i, 9 + i, 'b')
    return [''.join(row) for row in grid]


ICON16 = {
    'registry_key': [
        '................',
        '......kkkk......',
        '....kkyyyykk....',
        '...kyyYYYYyyk...',
        '...kyYkkkkYyk...',
        '...kyYk..kYyk...',
        '...kyyYkkYyyk...',
        '....kkyyyykk....',
        '......kyyk......',
        '......kyyk......',
        '......kyykkk....',
        '......kyyyyk....',
        '......kyykkk....',
        '......kyyyyk....',
        '......kkkkkk....',
        '................'],
    'registry_text': [
        '................',
        '.kkkkkkkkkkkkk..',
        '.kwwwwwwwwwwwk..',
        '.kwwwwwwwwwwwk..',
        '.kwwrrwwrwwwwk..',
        '.kwwwwrwrwwwwk..',
        '.kwwrrrwrrrwwk..',
        '.kwrwwrwrwwrwk..',
        '.kwwrrrwrrrwwk..',
        '.kwwwwwwwwwwwk..',
        '.kwgggggggggwk..',
        '.kwwwwwwwwwwwk..',
        '.kwgggggggwwwk..',
        '.kwwwwwwwwwwwk..',
        '.kkkkkkkkkkkkk..',
        '................'],
    'registry_dword': [
        '................',
        '.kkkkkkkkkkkkk..',
        '.kwwwwwwwwwwwk..',
        '.kwwwwwwwwwwwk..',
        '.kwbbwwbwwbwwk..',
        '.kbwwbbbwbbwwk..',
        '.kbwwbwbwwbwwk..',
        '.kbwwbwbwwbwwk..',
        '.kwbbwwbwbbbwk..',
        '.kwwwwwwwwwwwk..',
        '.kwgggggggggwk..',
        '.kwwwwwwwwwwwk..',
        '.kwgggggggwwwk..',
        '.kwwwwwwwwwwwk..',
        '.kkkkkkkkkkkkk..',
        '................'],
    'registry_bin': [
        '................',
        '.kkkkkkkkkkkkk..',
        '.kwwwwwwwwwwwk..',
        '.kwwwwwwwwwwwk..',
        '.kwGwwGGwwGwwk..',
        '.kGGwGwwGGGwwk..',
        '.kwGwGwwGwGwwk..',
        '.kwGwGwwGwGwwk..',
        '.kGGGwGGwGGGwk..',
        '.kwwwwwwwwwwwk..',
        '.kwgggggggggwk..',
        '.kwwwwwwwwwwwk..',
        '.kwgggggggwwwk..',
        '.kwwwwwwwwwwwk..',
        '.kkkkkkkkkkkkk..',
        '................'],
    'ini_item': [
        '................',
        '..kkkkkkkkk.....',
        '..kwwwwwwwkk....',
        '..kwwwwwwwkwk...',
        '..kwbbbbbwkkkk..',
        '..kwwwwwwwwwwk..',
        '..kwggwgggwwwk..',
        '..kwggwggggwwk..',
        '..kwwwwwwwwwwk..',
        '..kwbbbbbwwwwk..',
        '..kwwwwwwwwwwk..',
        '..kwggwggggwwk..',
        '..kwggwgggwwwk..',
        '..kwwwwwwwwwwk..',
        '..kkkkkkkkkkkk..',
        '................'],
}

# The nine tab images in tab order: 일반, 창, 정보, 단축 아이콘, 기타 화일,
# 레지스트리, INI 화일, 실행, 제거.
TABS = [
    [  # general: a crate
        '..................',
        '..................',
        '........BB........',
        '........BB........',
        '......bbbbbb......',
        '.......bbbb.......',
        '..uuuuuuuuuuuuuu..',
        '..uOOOOOyyOOOOOu..',
        '..uoooooyyooooou..',
        '..uOOOOOyyOOOOOu..',
        '..uOOOOOyyOOOOOu..',
        '..uoooooyyooooou..',
        '..uOOOOOyyOOOOOu..',
        '..uOOOOOyyOOOOOu..',
        '..uuuuuuuuuuuuuu..',
        '..................'],
    [  # window: a small window with a title bar
        '..................',
        '..kkkkkkkkkkkkkk..',
        '..knnnnnnnnnwwsk..',
        '..knnnnnnnnnwwsk..',
        '..kkkkkkkkkkkkkk..',
        '..kwwwwwwwwwwwwk..',
        '..kwBBBwwwwwwwwk..',
        '..kwBBBwggggggwk..',
        '..kwBBBwwwwwwwwk..',
        '..kwBBBwggggwwwk..',
        '..kwBBBwwwwwwwwk..',
        '..kwwwwwwwsssswk..',
        '..kwwwwwwwsddswk..',
        '..kwwwwwwwsssswk..',
        '..kkkkkkkkkkkkkk..',
        '..................'],
    [  # info: a page of text with a blue i
        '..................',
        '...kkkkkkkkkk.....',
        '...kwwwwwwwwkk....',
        '...kwwwbbwwwkwk...',
        '...kwwwbbwwwkkkk..',
        '...kwwwwwwwwwwwk..',
        '...kwwbbbwwwwwwk..',
        '...kwwwbbwwwwwwk..',
        '...kwwwbbwwwwwwk..',
        '...kwwwbbwwwwwwk..',
        '...kwwbbbbwwwwwk..',
        '...kwwwwwwwwwwwk..',
        '...kwggggggggwwk..',
        '...kwwwwwwwwwwwk..',
        '...kkkkkkkkkkkkk..',
        '..................'],
    [  # shortcuts: a picture with the shortcut arrow
        '..................',
        '..kkkkkkkkkkkk....',
        '..kCCCCCCCCCCk....',
        '..kCCCyyCCCCCk....',
        '..kCCyyyyCCCCk....',
        '..kCCCyyCCCCCk....',
        '..kCCCCCCCGCCk....',
        '..kCCCCCCGGGCk....',
        '..kGGGGGGGGGGk....',
        '..kkkkkkkkkkkk....',
        '.......kkkkkkkk...',
        '.......kwwwwwwk...',
        '.......kwwkkkwk...',
        '.......kwwwkkwk...',
        '.......kwwkwkwk...',
        '.......kkkkkkkk...'],
    [  # other files: two pages, one behind the other
        '..................',
        '.kkkkkkkk.........',
        '.kwwwwwwkk........',
        '.kwggggwkwk.......',
        '.kwwwwkkkkkkkk....',
        '.kwgggkwwwwwwkk...',
        '.kwwwwkwwwwwwkwk..',
        '.kwgggkwggggwkkkk.',
        '.kwwwwkwwwwwwwwwk.',
        '.kkkkkkwggggggwwk.',
        '......kwwwwwwwwwk.',
        '......kwggggggwwk.',
        '......kwwwwwwwwwk.',
        '......kwggggwwwwk.',
        '......kkkkkkkkkkk.',
        '..................'],
    [  # registry: four blue blocks
        '..................',
        '..................',
        '..nnnnnn..........',
        '..nBBBBn..........',
        '..nBbbBn..........',
        '..nBbbBnnnnnnn....',
        '..nBBBBnBBBBBn....',
        '..nnnnnnBbbbBn....',
        '..nnnnnnBbbbBn....',
        '..nBBBBnBBBBBn....',
        '..nBbbBnnnnnnnnnn.',
        '..nBbbBn...nBBBBn.',
        '..nBBBBn...nBbbBn.',
        '..nnnnnn...nBBBBn.',
        '...........nnnnnn.',
        '..................'],
    [  # INI files: a page with a section heading and lines
        '..................',
        '...kkkkkkkkk......',
        '...kwwwwwwwkk.....',
        '...kwrwwwrwkwk....',
        '...kwrbbbrwkkkk...',
        '...kwrwwwrwwwwk...',
        '...kwwwwwwwwwwk...',
        '...kwggwggggwwk...',
        '...kwwwwwwwwwwk...',
        '...kwggwgggwwwk...',
        '...kwwwwwwwwwwk...',
        '...kwggwggggwwk...',
        '...kwwwwwwwwwwk...',
        '...kwggwggwwwwk...',
        '...kkkkkkkkkkkk...',
        '..................'],
    [  # run: a green triangle
        '..................',
        '..................',
        '.....dd...........',
        '.....dGd..........',
        '.....dGGd.........',
        '.....dGLGd........',
        '.....dGLGGd.......',
        '.....dGLGGGd......',
        '.....dGLGGGGd.....',
        '.....dGLGGGd......',
        '.....dGLGGd.......',
        '.....dGLGd........',
        '.....dGGd.........',
        '.....dGd..........',
        '.....dd...........',
        '..................'],
    [  # uninstall: a red cross over a crate
        '..................',
        '..rr..........rr..',
        '..rRr........rRr..',
        '...rRr......rRr...',
        '....rRr....rRr....',
        '.....rRr..rRr.....',
        '..uuuurRrrRruuuu..',
        '..uOOOOrRRrOOOOu..',
        '..uOOOOrRRrOOOOu..',
        '..uoooorRrrRroou..',
        '..uOOOrRrOOrRrOu..',
        '..uOOrRrOOOOrRru..',
        '..uOrRrOOOOOOrRr..',
        '..urRrOOOOOOOOrRr.',
        '..uuuuuuuuuuuuuu..',
        '..................'],
]

HAND = [  # 32 x 32; 'k' black, 'w' white, '.' transparent; hot spot (10, 1)
    '.........kk.....................',
    '........kwwk....................',
    '........kwwk....................',
    '........kwwk....................',
    '........kwwk....................',
    '........kwwkkk..................',
    '........kwwkwwkkk...............',
    '........kwwkwwkwwkk.............',
    '.....kk.kwwkwwkwwkwk............',
    '....kwwkkwwwwwwwwkwwk...........',
    '....kwwwkwwwwwwwwwwwk...........',
    '.....kwwkwwwwwwwwwwwk...........',
    '.....kwwwwwwwwwwwwwwk...........',
    '......kwwwwwwwwwwwwwk...........',
    '......kwwwwwwwwwwwwk............',
    '.......kwwwwwwwwwwwk............',
    '.......kwwwwwwwwwwk.............',
    '........kwwwwwwwwwk.............',
    '........kwwwwwwwwwk.............',
    '........kkkkkkkkkkk.............',
    '................................',
    '................................',
    '................................',
    '................................',
    '................................',
    '................................',
    '................................',
    '................................',
    '................................',
    '................................',
    '................................',
    '................................',
]
HAND_HOT_SPOT = (9, 0)


def bgr(c):
    r, g, b = COLOURS[c]
    return bytes((b, g, r))


def icon_image(rows):
    """A 24-bit icon image with its transparency mask."""
    size = len(rows)
    colour = bytearray()
    mask = bytearray()
    stride = (size * 3 + 3) // 4 * 4
    for row in reversed(rows):  # bottom-up
        line = bytearray()
        for c in row:
            line += b'\0\0\0' if c == '.' else bgr(c)
        colour += line + b'\0' * (stride - len(line))
        bits = bytearray((size + 31) // 32 * 4)
        for x, c in enumerate(row):
            if c == '.':
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bits
    header = struct.pack('<IiiHHIIiiII', 40, size, size * 2, 1, 24, 0,
                         len(colour) + len(mask), 0, 0, 0, 0)
    return header + bytes(colour) + bytes(mask)


def write_icon(path, pictures):
    images = [icon_image(p) for p in pictures]
    out = struct.pack('<HHH', 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for picture, image in zip(pictures, images):
        size = len(picture)
        out += struct.pack('<BBBBHHII', size, size, 0, 0, 1, 24, len(image), offset)
        offset += len(image)
    with open(path, 'wb') as f:
        f.write(out + b''.join(images))


def write_bitmap(path, rows, background):
    """A 24-bit bottom-up bitmap file; '.' takes the background colour."""
    height, width = len(rows), len(rows[0])
    stride = (width * 3 + 3) // 4 * 4
    pixels = bytearray()
    for row in reversed(rows):
        line = bytearray()
        for c in row:
            r, g, b = background if c == '.' else COLOURS[c]
            line += bytes((b, g, r))
        pixels += line + b'\0' * (stride - len(line))
    info = struct.pack('<IiiHHIIiiII', 40, width, height, 1, 24, 0, len(pixels), 2835, 2835, 0,
                       0)
    head = struct.pack('<2sIHHI', b'BM', 14 + len(info) + len(pixels), 0, 0, 14 + len(info))
    with open(path, 'wb') as f:
        f.write(head + info + bytes(pixels))


def write_palette_bitmap(path, rows, background):
    """An 8-bit bottom-up bitmap file with a colour table of the colours used;
    '.' takes the background colour, first in the table, so the about box
    can have the system map it to the dialog's colour."""
    height, width = len(rows), len(rows[0])
    table = [background] + sorted({COLOURS[c] for row in rows for c in row if c != '.'})
    index = {colour: i for i, colour in enumerate(table)}
    stride = (width + 3) // 4 * 4
    pixels = bytearray()
    for row in reversed(rows):
        line = bytes(index[background if c == '.' else COLOURS[c]] for c in row)
        pixels += line + b'\0' * (stride - len(line))
    colours = b''.join(struct.pack('<BBBB', b, g, r, 0) for (r, g, b) in table)
    info = struct.pack('<IiiHHIIiiII', 40, width, height, 1, 8, 0, len(pixels), 2835, 2835,
                       len(table), 0)
    offset = 14 + len(info) + len(colours)
    head = struct.pack('<2sIHHI', b'BM', offset + len(pixels), 0, 0, offset)
    with open(path, 'wb') as f:
        f.write(head + info + colours + bytes(pixels))


def write_cursor(path, rows, hot_spot):
    """A monochrome cursor: white, black and transparent pixels."""
    size = len(rows)
    xor = bytearray()
    mask = bytearray()
    for row in reversed(rows):
        x_bits = bytearray(size // 8)
        m_bits = bytearray(size // 8)
        for x, c in enumerate(row):
            if c == '.':
                m_bits[x // 8] |= 0x80 >> (x % 8)
            elif c == 'w':
                x_bits[x // 8] |= 0x80 >> (x % 8)
        xor += x_bits
        mask += m_bits
    header = struct.pack('<IiiHHIIiiII', 40, size, size * 2, 1, 1, 0, len(xor) + len(mask), 0, 0,
                         2, 0)
    palette = struct.pack('<BBBBBBBB', 0, 0, 0, 0, 255, 255, 255, 0)
    image = header + palette + bytes(xor) + bytes(mask)
    out = struct.pack('<HHH', 0, 2, 1)
    out += struct.pack('<BBBBHHII', size, size, 2, 0, hot_spot[0], hot_spot[1], len(image), 22)
    with open(path, 'wb') as f:
        f.write(out + image)


def main():
    write_icon('cargomaker.ico', [crate(32), crate(16)])
    for name, rows in ICON16.items():
        check(name, rows, 16, 16)
        write_icon(name + '.ico', [rows])
    for i, rows in enumerate(TABS):
        check('tab %d' % i, rows, 18, 16)
    strip = [''.join(TABS[i][y] for i in range(len(TABS))) for y in range(16)]
    write_bitmap('tab_images.bmp', strip, MAGENTA)
    # Light grey, which the about box maps to the colour of its face.
    write_palette_bitmap('about.bmp', crate(48), (192, 192, 192))
    check('hand', HAND, 32, 32)
    write_cursor('hand.cur', HAND, HAND_HOT_SPOT)


if __name__ == '__main__':
    main()
