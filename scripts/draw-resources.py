#!/usr/bin/env python3
"""Draws Zellwart's bitmaps and icons and writes them as PNG files into res/.

Every picture is made from code (shapes and small pixel maps) in the 16 standard VGA
colours, so the files can be rebuilt at any time:

    python3 scripts/draw-resources.py [output folder]

The program's icon is also written in the sizes of the desktop's icon theme, into
hicolor/<size>x<size>/apps/zellwart.png under the output folder.

Only the standard library is used: the PNG files are written with zlib and struct, as
indexed images whose palette holds the 16 colours (and, for icons, one transparent entry).
"""

import os
import struct
import sys
import zlib

# The 16 colours by the letter used for them in the pixel maps below.
PALETTE = {
    "k": (0, 0, 0),  # black
    "m": (128, 0, 0),  # dark red
    "g": (0, 128, 0),  # dark green
    "o": (128, 128, 0),  # olive
    "n": (0, 0, 128),  # navy
    "p": (128, 0, 128),  # purple
    "t": (0, 128, 128),  # teal
    "l": (192, 192, 192),  # light grey
    "d": (128, 128, 128),  # dark grey
    "R": (255, 0, 0),  # red
    "G": (0, 255, 0),  # green
    "Y": (255, 255, 0),  # yellow
    "B": (0, 0, 255),  # blue
    "M": (255, 0, 255),  # magenta
    "C": (0, 255, 255),  # cyan
    "W": (255, 255, 255),  # white
}
CLEAR = "_"  # transparent, icons only
SKIP = "."  # in a pixel map: leave the pixel as it is
ORDER = list(PALETTE) + [CLEAR]


class Canvas:
    def __init__(self, width, height, ground):
        self.width = width
        self.height = height
        self.pixels = [[ground] * width for _ in range(height)]

    def px(self, x, y, c):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.pixels[y][x] = c

    def fill(self, x0, y0, x1, y1, c):
        """Fills the rectangle from (x0, y0) to (x1, y1), both corners included."""
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.px(x, y, c)

    def hline(self, x0, x1, y, c):
        self.fill(x0, y, x1, y, c)

    def vline(self, x, y0, y1, c):
        self.fill(x, y0, x, y1, c)

    def frame(self, x0, y0, x1, y1, c):
        self.hline(x0, x1, y0, c)
        self.hline(x0, x1, y1, c)
        self.vline(x0, y0, y1, c)
        self.vline(x1, y0, y1, c)

    def line(self, x0, y0, x1, y1, c):
        dx, dy = abs(x1 - x0), -abs(y1 - y0)
        sx, sy = (1 if x0 < x1 else -1), (1 if y0 < y1 else -1)
        err = dx + dy
        while True:
            self.px(x0, y0, c)
            if x0 == x1 and y0 == y1:
                return
            e2 = 2 * err
            if e2 >= dy:
                err += dy
                x0 += sx
            if e2 <= dx:
                err += dx
                y0 += sy

    def stamp(self, x, y, pixel_map, recolour=None):
        """Copies a pixel map (rows of colour letters) with its top left corner at (x, y)."""
        for row, text in enumerate(pixel_map.strip("\n").split("\n")):
            for col, c in enumerate(text):
                if c == SKIP:
                    continue
                if recolour:
                    c = recolour.get(c, c)
                self.px(x + col, y + row, c)

    def text(self, x, y, string, c):
        """Writes with the small caption font, one pixel between the letters."""
        for ch in string:
            glyph = FONT[ch].strip("\n").split("\n")
            for row, bits in enumerate(glyph):
                for col, b in enumerate(bits):
                    if b == "#":
                        self.px(x + col, y + row, c)
            x += len(glyph[0]) + 1

    def shifted(self, dx, dy, ground):
        """A copy moved by (dx, dy), the uncovered edge filled with the ground colour."""
        out = Canvas(self.width, self.height, ground)
        for y in range(self.height):
            for x in range(self.width):
                out.px(x + dx, y + dy, self.pixels[y][x])
        return out


def text_width(string):
    widths = [len(FONT[ch].strip("\n").split("\n")[0]) for ch in string]
    return sum(widths) + len(string) - 1


# Caption font: seven rows, the capital height; lower case letters stand on the same base line.
FONT = {
    "C": """
.###.
#...#
#....
#....
#....
#...#
.###.
""",
    "D": """
###.
#..#
#..#
#..#
#..#
#..#
###.
""",
    "a": """
....
....
.##.
...#
.###
#..#
.###
""",
    # The one letter below the base line.
    "p": """
....
....
###.
#..#
#..#
###.
#...
#...
""",
    "A": """
..#..
.#.#.
#...#
#...#
#####
#...#
#...#""",
    "E": """
####
#...
#...
###.
#...
#...
####""",
    "H": """
#...#
#...#
#...#
#####
#...#
#...#
#...#""",
    "K": """
#...#
#..#.
#.#..
##...
#.#..
#..#.
#...#""",
    "O": """
.###.
#...#
#...#
#...#
#...#
#...#
.###.""",
    "b": """
#...
#...
###.
#..#
#..#
#..#
###.""",
    "c": """
...
...
.##
#..
#..
#..
.##""",
    "e": """
....
....
.##.
#..#
####
#...
.##.""",
    "f": """
.##
#..
###
#..
#..
#..
#..""",
    "h": """
#...
#...
###.
#..#
#..#
#..#
#..#""",
    "i": """
#
.
#
#
#
#
#""",
    "l": """
#
#
#
#
#
#
#""",
    "n": """
....
....
###.
#..#
#..#
#..#
#..#""",
    "r": """
...
...
#.#
##.
#..
#..
#..""",
    "t": """
#..
#..
###
#..
#..
#..
.##""",
}


# ---------------------------------------------------------------------------------------------
# Toolbar pictures, 50 x 30 on light grey.

TOOL_W, TOOL_H = 50, 30


def draw_exit():
    c = Canvas(TOOL_W, TOOL_H, "l")
    # Door frame with the bright doorway.
    c.fill(12, 2, 27, 28, "k")
    c.fill(14, 4, 25, 28, "W")
    c.hline(9, 31, 28, "d")  # threshold
    # The door leaf has swung open towards the viewer, hinged on the left of the frame; its
    # free edge is nearer and so looks taller.
    for i, x in enumerate(range(13, 5, -1)):
        top = 3 - (i + 1) // 3
        bottom = 28 + (i + 1) // 4
        c.vline(x, top, bottom, "k" if i in (0, 7) else "o")
        c.px(x, top, "k")
        c.px(x, bottom, "k")
    c.px(8, 16, "Y")  # door handle
    # The figure steps out of the doorway to the right.
    c.stamp(
        20,
        4,
        """
......nnn.......
.....nnnnn......
.....nnnnn......
......nnn.......
.....nnnnnn.....
....nnnnnnnnn...
...nnnnnnn..nn..
...nn.nnnn...nn.
..nn..nnnn......
..n...nnnn......
......nnnn......
......nnnnn.....
.....nnn.nnn....
.....nn...nnn...
....nnn....nnn..
....nn......nn..
...nnn......nn..
...nn.......nn..
..nnn.......nnn.
.nnn........nnnn""",
    )
    return c


def draw_traffic_light(lit):
    c = Canvas(TOOL_W, TOOL_H, "l")
    c.fill(23, 26, 26, 29, "d")  # post
    # Shades on both sides of every lamp.
    for top in (3, 11, 19):
        c.stamp(15, top, "kkkk\n.kkk\n..kk\n...k")
        c.stamp(31, top, "kkkk\nkkk.\nkk..\nk...")
    c.fill(19, 1, 30, 27, "k")
    for x, y in ((19, 1), (30, 1), (19, 27), (30, 27)):
        c.px(x, y, "l")
    lamp = """
..###..
.#####.
#######
#######
#######
.#####.
..###.."""
    shine = "...\n.W.\n..."
    colours = (("red", "m", "R"), ("yellow", "o", "Y"), ("green", "g", "G"))
    for (name, dark, bright), top in zip(colours, (3, 11, 19)):
        on = name == lit
        c.stamp(21, top, lamp, {"#": bright if on else dark})
        if on:
            c.stamp(21, top, shine)
    return c


def draw_list():
    c = Canvas(TOOL_W, TOOL_H, "l")
    c.fill(4, 2, 45, 27, "W")
    c.frame(4, 2, 45, 27, "k")
    c.vline(33, 3, 26, "l")  # column rule between date and minutes
    # Lines of text: a date and a number of minutes each.
    lengths = ((21, 7), (18, 5), (21, 8), (17, 6), (20, 7), (19, 5))
    for row, (date, minutes) in enumerate(lengths):
        y = 4 + row * 4
        c.fill(7, y, 7 + date - 1, y + 1, "d")
        c.fill(43 - minutes, y, 42, y + 1, "d")
    return c


def draw_chart():
    c = Canvas(TOOL_W, TOOL_H, "l")
    heights = (5, 9, 13, 16, 20, 24)
    for i, h in enumerate(heights):
        x = 10 + i * 6
        c.fill(x, 26 - h, x + 4, 25, "G")
        c.frame(x, 26 - h, x + 4, 25, "g")
    # Axes with ticks, drawn last so that the bars stand on them.
    c.vline(7, 1, 26, "k")
    c.hline(7, 47, 26, "k")
    for y in (6, 11, 16, 21):
        c.px(6, y, "k")
    for x in range(12, 48, 6):
        c.px(x, 27, "k")
    return c


def draw_settings():
    c = Canvas(TOOL_W, TOOL_H, "l")
    radio = """
...kkk...
.kkWWWkk.
.kWWWWWk.
kWWWWWWWk
kWWWWWWWk
kWWWWWWWk
.kWWWWWk.
.kkWWWkk.
...kkk..."""
    dot = ".RRR.\nRRRRR\nRRRRR\nRRRRR\n.RRR."
    labels = ((9, 12), (15,), (7, 8))
    for row, words in enumerate(labels):
        top = row * 10 + 1
        c.stamp(5, top, radio)
        if row == 0:
            c.stamp(7, top + 2, dot)
        x = 19
        for w in words:
            c.fill(x, top + 3, x + w - 1, top + 5, "k")
            x += w + 3
    return c


# ---------------------------------------------------------------------------------------------
# Status bar separator, 6 x 18: copied at x = -3 and x = width - 3, one row below the top.
# Columns 0 to 2 end the bar on the right: the white right edge of the sunken panel, ground,
# and the bar's grey outer edge. Columns 3 to 5 begin it on the left: the bar's white outer
# edge, ground, and the grey left edge of the panel. Row 0 continues the bar's white top line,
# row 17 its grey bottom line; rows 2 and 15 meet the panel's grey top and white bottom edges.

SEPARATOR = """
WWdWWW
lldWll
dldWld
WldWld
WldWld
WldWld
WldWld
WldWld
WldWld
WldWld
WldWld
WldWld
WldWld
WldWld
WldWld
WldWlW
lldWll
dddWdd"""


def draw_separator():
    c = Canvas(6, 18, "l")
    c.stamp(0, 0, SEPARATOR)
    return c


# ---------------------------------------------------------------------------------------------
# Icons, 32 x 32 on a transparent ground.


ARROW_HEAD = """
....k....
...kYk...
..kYYYk..
.kYYYYYk.
kYYYYYYYk
kkkYYYkkk"""


def draw_zellwart():
    c = Canvas(32, 32, CLEAR)
    # Battery block with its terminals.
    c.fill(1, 17, 30, 30, "C")
    c.frame(1, 17, 30, 30, "p")
    c.fill(8, 14, 12, 16, "k")
    c.fill(20, 14, 24, 16, "R")
    c.hline(8, 12, 23, "p")  # minus sign on the face
    c.hline(20, 24, 23, "p")  # plus sign
    c.vline(22, 21, 25, "p")
    # Three arrows rise from the block's top, the middle one highest.
    for centre, top in ((4, 4), (16, 0), (27, 4)):
        c.stamp(centre - 4, top, ARROW_HEAD)
        for y in range(top + 6, 17):
            c.stamp(centre - 2, y, "kYYYk")
    return c


def fill_polygon(c, points, colour):
    """Fills the polygon (corners in pixels, pixel centres at .5) row by row."""
    for y in range(c.height):
        yc = y + 0.5
        crossings = []
        for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1]):
            if (y0 <= yc < y1) or (y1 <= yc < y0):
                crossings.append(x0 + (yc - y0) * (x1 - x0) / (y1 - y0))
        crossings.sort()
        for left, right in zip(crossings[::2], crossings[1::2]):
            for x in range(int(left + 0.5), int(right + 0.5)):
                c.px(x, y, colour)


def draw_zellwart_large(size):
    """The icon's motif drawn anew at a large size: the same block, terminals, signs and three
    arrows, with the arrows' edges straight at this size instead of the small picture's steps."""
    c = Canvas(size, size, CLEAR)
    u = size / 32  # one pixel of the small picture

    def box(x0, y0, x1, y1, colour):
        c.fill(round(x0 * u), round(y0 * u), round(x1 * u) - 1, round(y1 * u) - 1, colour)

    def polygon(points, colour):
        fill_polygon(c, [(x * u, y * u) for x, y in points], colour)

    # Battery block with its purple frame, terminals and signs.
    box(1, 17, 31, 31, "p")
    box(2, 18, 30, 30, "C")
    box(8, 14, 13, 17, "k")
    box(20, 14, 25, 17, "R")
    box(8, 23, 13, 24, "p")
    box(20, 23, 25, 24, "p")
    box(22, 21, 23, 26, "p")
    # Three arrows rise from the block's top, the middle one highest: a black outline around a
    # yellow arrow.
    for centre, top in ((4.5, 4), (16.5, 0), (27.5, 4)):
        outline = [(centre, top), (centre + 4.5, top + 6), (centre + 2.5, top + 6),
                   (centre + 2.5, 17), (centre - 2.5, 17), (centre - 2.5, top + 6),
                   (centre - 4.5, top + 6)]
        inner = [(centre, top + 1.4), (centre + 3.1, top + 5.3), (centre + 1.5, top + 5.3),
                 (centre + 1.5, 17), (centre - 1.5, 17), (centre - 1.5, top + 5.3),
                 (centre - 3.1, top + 5.3)]
        polygon(outline, "k")
        polygon(inner, "Y")
    return c


def draw_zchart():
    c = Canvas(32, 32, CLEAR)
    heights = (6, 10, 14, 18, 22, 26)
    for i, h in enumerate(heights):
        x = 5 + i * 4
        c.fill(x, 29 - h, x + 2, 28, "t")
    c.vline(2, 1, 29, "k")
    c.hline(2, 30, 29, "k")
    for y in (5, 11, 17, 23):
        c.px(1, y, "k")
    return c


# ---------------------------------------------------------------------------------------------
# Dialog push buttons, 63 x 39: a picture above its caption on the light grey face.

BUTTON_W, BUTTON_H = 63, 39
CAPTION_Y = 25

CHECK = """
...............gg
..............ggg
.............ggg.
............ggg..
...........ggg...
..........ggg....
gg.......ggg.....
ggg.....ggg......
.ggg...ggg.......
..ggg.ggg........
...ggggg.........
....ggg..........
.....g..........."""

CROSS = """
RR.........RR
RRR.......RRR
.RRR.....RRR.
..RRR...RRR..
...RRR.RRR...
....RRRRR....
.....RRR.....
....RRRRR....
...RRR.RRR...
..RRR...RRR..
.RRR.....RRR.
RRR.......RRR
RR.........RR"""

QUESTION = """
..BBBBB..
.BBBBBBB.
BBB...BBB
BBB...BBB
......BBB
.....BBB.
....BBB..
...BBB...
...BBB...
.........
...BBB...
...BBB..."""


def draw_eraser():
    """An eraser block seen from the front, above and the right: white rubber in a red sleeve."""
    length, depth, thick, rubber = 20, 7, 4, 8
    c = Canvas(length + depth + 1, depth + thick + 1, SKIP)
    for y in range(depth):  # top face, leaning back to the right
        x0 = depth - y
        for x in range(x0, x0 + length):
            c.px(x, y, "W" if x - x0 < rubber else "R")
    c.fill(0, depth, rubber - 1, depth + thick - 1, "d")  # front face
    c.fill(rubber, depth, length - 1, depth + thick - 1, "m")
    for d in range(1, depth + 1):  # right end face
        c.vline(length - 1 + d, depth - d, depth - d + thick - 1, "m")
    # Outlines and the edges between the faces.
    c.line(depth, 0, depth + length, 0, "k")
    c.line(depth, 0, 0, depth, "k")
    c.line(depth + length, 0, length, depth, "k")
    c.line(depth + length, 0, depth + length, thick, "k")
    c.line(depth + length, thick, length, depth + thick, "k")
    c.frame(0, depth, length, depth + thick, "k")
    c.line(rubber + depth, 0, rubber, depth, "k")
    c.vline(rubber, depth, depth + thick, "k")
    return "\n".join("".join(row) for row in c.pixels)


ERASER = draw_eraser()


def button_face(symbol, caption, state):
    """One state of a push button: 'normal', 'pressed' or 'focused'."""
    content = Canvas(BUTTON_W, BUTTON_H, "l")
    rows = symbol.strip("\n").split("\n")
    sx = (BUTTON_W - len(rows[0])) // 2
    sy = (CAPTION_Y - 2 - len(rows)) // 2 + 2
    content.stamp(sx, sy, symbol)
    width = text_width(caption)
    tx = (BUTTON_W - width) // 2
    content.text(tx, CAPTION_Y, caption, "k")
    if state == "focused":
        # Dotted focus frame around the caption, two pixels clear of it.
        x0, y0, x1, y1 = tx - 3, CAPTION_Y - 3, tx + width + 2, CAPTION_Y + 9
        for x in range(x0, x1 + 1):
            if (x - x0) % 2 == 0:
                content.px(x, y0, "k")
                content.px(x, y1, "k")
        for y in range(y0, y1 + 1):
            if (y - y0) % 2 == 0:
                content.px(x0, y, "k")
                content.px(x1, y, "k")
    c = content.shifted(1, 1, "l") if state == "pressed" else content
    w, h = BUTTON_W - 1, BUTTON_H - 1
    c.frame(0, 0, w, h, "k")
    for x, y in ((0, 0), (w, 0), (0, h), (w, h)):
        c.px(x, y, "l")  # rounded corners
    if state == "pressed":
        c.hline(1, w - 1, 1, "d")
        c.vline(1, 1, h - 1, "d")
        c.hline(2, w - 1, 2, "d")
        c.vline(2, 2, h - 1, "d")
        c.hline(3, w - 1, h - 1, "W")
        c.vline(w - 1, 3, h - 1, "W")
    else:
        c.hline(1, w - 2, 1, "W")
        c.vline(1, 1, h - 2, "W")
        c.hline(1, w - 1, h - 1, "d")
        c.vline(w - 1, 1, h - 1, "d")
        c.hline(2, w - 2, h - 2, "d")
        c.vline(w - 2, 2, h - 2, "d")
    return c


BUTTONS = {
    "OKBUTTON": (CHECK, "OK"),
    "CANCELBUTTON": (CROSS, "Abbrechen"),
    "HELPBUTTON": (QUESTION, "Hilfe"),
}

# The same buttons in English, found by the platform under the name with "_EN" while the
# program speaks English; OK reads the same in both.
BUTTONS_ENGLISH = {
    "CANCELBUTTON_EN": (CROSS, "Cancel"),
    "HELPBUTTON_EN": (QUESTION, "Help"),
}

# The list dialog's delete button, by the resource numbers of its three states.
DELETE_BUTTON = {2103: "normal", 4103: "pressed", 6103: "focused"}


# ---------------------------------------------------------------------------------------------
# PNG output.


def png_chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def write_png(path, canvas):
    """Writes an indexed PNG whose palette holds the 16 colours and, if used, transparency."""
    used = {c for row in canvas.pixels for c in row}
    unknown = used - set(ORDER)
    if unknown:
        raise ValueError(f"{path}: unknown colours {sorted(unknown)}")
    palette = b"".join(bytes(PALETTE[c]) for c in PALETTE)
    chunks = [
        png_chunk(b"IHDR", struct.pack(">IIBBBBB", canvas.width, canvas.height, 8, 3, 0, 0, 0))
    ]
    if CLEAR in used:
        chunks.append(png_chunk(b"PLTE", palette + bytes(3)))
        chunks.append(png_chunk(b"tRNS", bytes([255] * len(PALETTE) + [0])))
    else:
        chunks.append(png_chunk(b"PLTE", palette))
    raw = b"".join(b"\0" + bytes(ORDER.index(c) for c in row) for row in canvas.pixels)
    chunks.append(png_chunk(b"IDAT", zlib.compress(raw, 9)))
    chunks.append(png_chunk(b"IEND", b""))
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + b"".join(chunks))


def pictures():
    yield "EXIT", draw_exit()
    yield "START", draw_traffic_light("green")
    yield "STOP", draw_traffic_light("red")
    yield "LIST", draw_list()
    yield "CHART", draw_chart()
    yield "SETTINGS", draw_settings()
    yield "STATUSBARSEPARATOR", draw_separator()
    yield "ZELLWART", draw_zellwart()
    yield "ZCHART", draw_zchart()
    for name, (symbol, caption) in BUTTONS.items():
        yield name, button_face(symbol, caption, "normal")
        yield name + "_PRESSED", button_face(symbol, caption, "pressed")
        yield name + "_FOCUSED", button_face(symbol, caption, "focused")
    for name, (symbol, caption) in BUTTONS_ENGLISH.items():
        stem = name[: -len("_EN")]
        yield name, button_face(symbol, caption, "normal")
        yield stem + "_PRESSED_EN", button_face(symbol, caption, "pressed")
        yield stem + "_FOCUSED_EN", button_face(symbol, caption, "focused")
    for number, state in DELETE_BUTTON.items():
        yield str(number), button_face(ERASER, "Entf", state)
        yield f"{number}_EN", button_face(ERASER, "Del", state)


# The program's icon in the desktop's icon theme, at the sizes menus and docks ask for.
THEME_ICON_SIZES = (16, 32, 48, 64, 128, 256)


def scaled(canvas, size):
    """The picture at size x size, each pixel taken from the nearest one of the original, so
    that edges stay hard instead of being blurred."""
    out = Canvas(size, size, CLEAR)
    for y in range(size):
        sy = (2 * y + 1) * canvas.height // (2 * size)
        for x in range(size):
            out.pixels[y][x] = canvas.pixels[sy][(2 * x + 1) * canvas.width // (2 * size)]
    return out


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "res")
    for name, canvas in pictures():
        write_png(os.path.join(out, name + ".png"), canvas)
    icon = draw_zellwart()
    for size in THEME_ICON_SIZES:
        folder = os.path.join(out, "hicolor", f"{size}x{size}", "apps")
        os.makedirs(folder, exist_ok=True)
        # Small sizes take the 32-pixel picture; from 64 pixels on it is drawn at its size.
        picture = draw_zellwart_large(size) if size >= 64 else scaled(icon, size)
        write_png(os.path.join(folder, "zellwart.png"), picture)


if __name__ == "__main__":
    main()
