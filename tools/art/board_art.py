"""Blocks, special blocks and board overlays (folder "crystrals/")."""
import math

from artlib.paint import Canvas, darker, hexagon, lighter, mix, regular, rgba, star

CELL_W, CELL_H = 128, 111

# Colour-blind-safe hues (after Okabe and Ito), in type-id order, each with its own symbol.
COLOURS = [
    ("violet", rgba("#CC79A7"), "diamond"),
    ("blue", rgba("#0072B2"), "circle"),
    ("green", rgba("#009E73"), "triangle"),
    ("red", rgba("#D55E00"), "square"),
    ("yellow", rgba("#F0E442"), "star"),
]


def hex_cell(c, fill, rim=None, inset=2.0, rim_width=5.0, gloss=True):
    cx, cy = CELL_W / 2, CELL_H / 2
    w, h = CELL_W - 2 * inset, CELL_H - 2 * inset
    rim = rim or darker(fill, 0.35)
    c.polygon(hexagon(cx, cy, w, h), fill=rim)
    c.polygon(hexagon(cx, cy, w - rim_width * 2.3, h - rim_width * 2), fill=fill)
    if gloss:
        top = hexagon(cx, cy - h * 0.18, w - rim_width * 4, h * 0.5)
        c.polygon(top[:4] + [(cx + w * 0.2, cy - h * 0.1), (cx - w * 0.2, cy - h * 0.1)],
                  fill=(255, 255, 255, 46))


def symbol(c, kind, cx, cy, r, fill, outline):
    if kind == "circle":
        c.circle(cx, cy, r * 0.82, fill=outline)
        c.circle(cx, cy, r * 0.82 - 4, fill=fill)
    elif kind == "triangle":
        pts = regular(cx, cy + r * 0.12, r * 1.05, 3)
        c.polygon(pts, fill=fill, outline=outline, width=4)
    elif kind == "square":
        s = r * 0.72
        c.rounded((cx - s, cy - s, cx + s, cy + s), 4, fill=fill, outline=outline, width=4)
    elif kind == "diamond":
        pts = [(cx, cy - r), (cx + r * 0.72, cy), (cx, cy + r), (cx - r * 0.72, cy)]
        c.polygon(pts, fill=fill, outline=outline, width=4)
    elif kind == "star":
        c.polygon(star(cx, cy + 2, r * 1.05, r * 0.45), fill=fill, outline=outline, width=4)


def colour_block(index):
    _, col, kind = COLOURS[index]
    c = Canvas(CELL_W, CELL_H)
    hex_cell(c, col)
    dark_symbol = index == 4  # white would vanish on yellow
    fill = rgba("#5A4300") if dark_symbol else (255, 255, 255, 240)
    outline = rgba("#FFF8C0") if dark_symbol else darker(col, 0.45)
    symbol(c, kind, CELL_W / 2, CELL_H / 2 + 2, 27, fill, outline)
    return c.image()


def tile():
    c = Canvas(CELL_W, CELL_H)
    c.polygon(hexagon(64, 55.5, 124, 107), fill=(255, 255, 255, 70))
    c.polygon(hexagon(64, 55.5, 116, 100), fill=(24, 36, 64, 150))
    return c.image()


def selection_overlay():
    """A bright rim and a light veil: the block's symbol stays readable through it."""
    c = Canvas(CELL_W, CELL_H)
    c.polygon(hexagon(64, 55.5, 122, 105), fill=(255, 255, 255, 70), outline=(255, 255, 255, 245),
              width=9)
    return c.image()


def rampage_tile():
    """A lit cell: a glowing rim around an almost clear middle, so an empty cell never
    passes for a pink block while the blocks fall."""
    c = Canvas(CELL_W, CELL_H)
    c.polygon(hexagon(64, 55.5, 122, 105), fill=(255, 120, 210, 40), outline=(255, 90, 200, 235),
              width=6)
    return c.image()


def dim_mask():
    c = Canvas(CELL_W, CELL_H)
    c.polygon(hexagon(64, 55.5, 126, 109), fill=(10, 12, 28, 170))
    return c.image()


def hint_marker():
    c = Canvas(CELL_W, CELL_H)
    c.polygon(hexagon(64, 55.5, 124, 107), fill=(255, 246, 150, 255))
    c.polygon(hexagon(64, 55.5, 108, 93), fill=(255, 255, 255, 40))
    return c.image()


def clock_face(c, cx, cy, r, ring=rgba("#2B6CB0"), face=(255, 255, 255, 255)):
    c.circle(cx, cy, r, fill=ring)
    c.circle(cx, cy, r * 0.8, fill=face)
    for i in range(12):
        a = math.radians(i * 30)
        c.line([(cx + math.cos(a) * r * 0.62, cy + math.sin(a) * r * 0.62),
                (cx + math.cos(a) * r * 0.72, cy + math.sin(a) * r * 0.72)],
               (60, 60, 80, 255), max(1.5, r * 0.06))
    c.line([(cx, cy), (cx, cy - r * 0.55)], (40, 40, 60, 255), max(2, r * 0.1))
    c.line([(cx, cy), (cx + r * 0.38, cy + r * 0.1)], (40, 40, 60, 255), max(2, r * 0.1))
    c.circle(cx, cy, max(2, r * 0.1), fill=rgba("#D55E00"))


def time_badge():
    c = Canvas(48, 48)
    clock_face(c, 24, 24, 21)
    c.text((36, 38), "+", 18, (255, 255, 255, 255), stroke=2, stroke_fill=rgba("#2B6CB0"))
    return c.image()


def time_bomb():
    c = Canvas(CELL_W, CELL_H)
    hex_cell(c, rgba("#8FC7F0"), rim=rgba("#2B6CB0"))
    clock_face(c, 64, 58, 38)
    c.text((98, 86), "+", 30, (255, 255, 255, 255), stroke=3, stroke_fill=rgba("#2B6CB0"))
    return c.image()


def hero_base():
    c = Canvas(CELL_W, CELL_H)
    hex_cell(c, rgba("#FFD766"), rim=rgba("#C98A00"))
    for i in range(6):
        a = math.radians(i * 60 + 30)
        c.circle(64 + math.cos(a) * 42, 55.5 + math.sin(a) * 36, 4, fill=(255, 255, 255, 200))
    c.circle(64, 55.5, 36, fill=(255, 244, 200, 255), outline=rgba("#C98A00"), width=3)
    return c.image()


def metal_block():
    c = Canvas(CELL_W, CELL_H)
    hex_cell(c, rgba("#A7B0BA"), rim=rgba("#4A525C"))
    c.polygon(hexagon(64, 55.5, 80, 68), fill=rgba("#8A949F"), outline=rgba("#5E6670"), width=3)
    for x, y in [(36, 34), (92, 34), (36, 78), (92, 78), (22, 56), (106, 56)]:
        c.circle(x, y, 5, fill=rgba("#E6EBF0"), outline=rgba("#4A525C"), width=2)
    c.line([(48, 44), (80, 68)], (70, 78, 88, 255), 6)
    c.line([(80, 44), (48, 68)], (70, 78, 88, 255), 6)
    return c.image()


def luck_block():
    c = Canvas(CELL_W, CELL_H)
    hex_cell(c, rgba("#7BD389"), rim=rgba("#1F7A3A"))
    leaf = rgba("#1E9E4A")
    for i in range(4):
        a = math.radians(45 + i * 90)
        lx, ly = 64 + math.cos(a) * 16, 54 + math.sin(a) * 16
        c.circle(lx, ly, 16, fill=leaf, outline=rgba("#0F5A28"), width=2.5)
    c.line([(64, 58), (74, 92)], rgba("#0F5A28"), 5)
    c.circle(64, 54, 7, fill=rgba("#FFE45C"))
    c.polygon(star(100, 24, 11, 4.5), fill=(255, 255, 255, 255))
    return c.image()


def indicator_ring():
    c = Canvas(150, 150)
    c.circle(75, 75, 70, outline=(255, 236, 120, 255), width=8)
    c.circle(75, 75, 60, outline=(255, 255, 255, 160), width=3)
    c.glow(6, (255, 220, 90, 200))
    return c.image()


def sparkle():
    c = Canvas(48, 48)
    c.polygon(star(24, 24, 22, 4, n=4, rotation=0), fill=(255, 255, 255, 255))
    c.polygon(star(24, 24, 12, 3, n=4, rotation=45), fill=(255, 250, 200, 220))
    c.glow(3, (255, 240, 160, 160))
    return c.image()


def trace_segment():
    w, h = 26, 130
    c = Canvas(w, h)
    c.rounded((3, 3, w - 3, h - 3), 10, fill=(255, 255, 255, 110))
    c.rounded((8, 6, w - 8, h - 6), 5, fill=(255, 255, 255, 255))
    return c.image()


def hand():
    c = Canvas(110, 130)
    skin, line = rgba("#FFE0C2"), rgba("#8A5A3C")
    c.rounded((26, 50, 92, 122), 22, fill=skin, outline=line, width=4)
    c.rounded((26, 6, 50, 80), 12, fill=skin, outline=line, width=4)  # pointing finger
    for x in (50, 66, 80):
        c.rounded((x, 44, x + 18, 74), 9, fill=skin, outline=line, width=3)
    c.rounded((8, 70, 36, 96), 12, fill=skin, outline=line, width=3)  # thumb
    c.rounded((30, 108, 90, 126), 6, fill=rgba("#56B4E9"), outline=line, width=3)
    return c.image()


def rainbow_ring(c, phase=0.0, inset=2):
    """Five-colour rim: the whole board in one block."""
    cx, cy = CELL_W / 2, CELL_H / 2
    outer = hexagon(cx, cy, CELL_W - 2 * inset, CELL_H - 2 * inset)
    c.polygon(outer, fill=(255, 255, 255, 255))
    for i in range(6):
        col = COLOURS[int(i + phase) % 5][1]
        p0, p1 = outer[i], outer[(i + 1) % 6]
        c.polygon([(cx, cy), p0, p1], fill=col)
    c.polygon(hexagon(cx, cy, CELL_W - 30, CELL_H - 26), fill=(255, 255, 255, 255))


def rainbow_frame(index):
    _, col, kind = COLOURS[index]
    c = Canvas(CELL_W, CELL_H)
    rainbow_ring(c)
    c.circle(64, 55.5, 33, fill=col, outline=darker(col, 0.35), width=3)
    dark_symbol = index == 4
    symbol(c, kind, 64, 57, 20, rgba("#5A4300") if dark_symbol else (255, 255, 255, 240),
           rgba("#FFF8C0") if dark_symbol else darker(col, 0.45))
    c.ellipse((44, 28, 70, 42), fill=(255, 255, 255, 90))
    return c.image()


def rainbow_double_frame(step):
    c = Canvas(CELL_W, CELL_H)
    rainbow_ring(c, phase=step)
    for i in range(5):
        a = math.radians(step * 72 + i * 72 - 90)
        col = COLOURS[i][1]
        c.circle(64 + math.cos(a) * 20, 55.5 + math.sin(a) * 18, 13, fill=col,
                 outline=(255, 255, 255, 255), width=2)
    c.circle(64, 55.5, 14, fill=(255, 255, 255, 255), outline=rgba("#444466"), width=2)
    c.text((64, 56), "2", 18, rgba("#333355"))
    return c.image()
