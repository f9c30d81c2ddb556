"""The actors: twelve round pets (heroes, pets and enemies share them), drawn facing left."""
import math

from artlib.armature import Armature
from artlib.paint import Canvas, darker, lighter, regular, rgba, star

# name, body, belly, ears, accent
PETS = [
    ("pet01", "#F4A340", "#FFE3B8", "cat", "#7A3E00"),
    ("pet02", "#7EC8E3", "#E6F7FF", "bunny", "#FF8FB1"),
    ("pet03", "#A97C50", "#F1DEC4", "bear", "#5B3A1E"),
    ("pet04", "#8CD17D", "#E4F7DD", "frog", "#2F7A2F"),
    ("pet05", "#E15759", "#FFD9D2", "horns", "#FFE066"),
    ("pet06", "#B07AA1", "#F3E1EE", "bat", "#4B2A45"),
    ("pet07", "#59A14F", "#D8F0C8", "leaf", "#2E6B2A"),
    ("pet08", "#EDC948", "#FFF5CC", "bird", "#E07B00"),
    ("pet09", "#9C755F", "#EBDDD2", "owl", "#5A3E2E"),
    ("pet10", "#76B7B2", "#DDF3F1", "slime", "#2F6E69"),
    ("pet11", "#4E79A7", "#D5E3F2", "dragon", "#F28E2B"),
    ("pet12", "#3D3D4F", "#F2F2F2", "penguin", "#FFB000"),
]

SIZE = 200  # body canvas


def _ears(c, kind, body, accent, cx, top):
    line = darker(body, 0.45)
    if kind == "cat":
        for dx in (-38, 38):
            c.polygon([(cx + dx - 22, top + 30), (cx + dx - 4, top - 14), (cx + dx + 18, top + 30)],
                      fill=body, outline=line, width=4)
            c.polygon([(cx + dx - 12, top + 26), (cx + dx - 4, top + 4), (cx + dx + 8, top + 26)],
                      fill=rgba(accent))
    elif kind == "bunny":
        for dx, tilt in ((-24, -8), (22, 8)):
            c.rounded((cx + dx - 13 + tilt, top - 38, cx + dx + 13 + tilt, top + 30), 13,
                      fill=body, outline=line, width=4)
            c.rounded((cx + dx - 6 + tilt, top - 30, cx + dx + 6 + tilt, top + 18), 6,
                      fill=rgba(accent))
    elif kind in ("bear", "owl"):
        for dx in (-44, 44):
            c.circle(cx + dx, top + 14, 20, fill=body, outline=line, width=4)
            c.circle(cx + dx, top + 14, 10, fill=rgba(accent))
    elif kind == "horns":
        for dx in (-30, 30):
            c.polygon([(cx + dx - 12, top + 22), (cx + dx + 2 * (1 if dx > 0 else -1), top - 30),
                       (cx + dx + 12, top + 22)], fill=rgba(accent), outline=line, width=3)
    elif kind == "bat":
        for s in (-1, 1):
            c.polygon([(cx + s * 40, top + 30), (cx + s * 80, top - 10), (cx + s * 66, top + 30),
                       (cx + s * 88, top + 40), (cx + s * 56, top + 60)],
                      fill=darker(body, 0.25), outline=line, width=3)
    elif kind == "leaf":
        c.line([(cx, top + 12), (cx + 4, top - 18)], rgba(accent), 5)
        c.ellipse((cx - 2, top - 40, cx + 40, top - 14), fill=rgba("#9BE07A"),
                  outline=rgba(accent), width=3)
    elif kind == "bird":
        for i in range(3):
            c.ellipse((cx - 10 + i * 8, top - 26 + i * 4, cx + 2 + i * 8, top + 14), fill=body,
                      outline=line, width=3)
    elif kind == "dragon":
        for dx in (-30, 26):
            c.polygon([(cx + dx - 9, top + 20), (cx + dx + 4, top - 22), (cx + dx + 11, top + 20)],
                      fill=rgba("#FFF0C8"), outline=line, width=3)
        for i in range(3):
            x = cx + 52 + i * 10
            c.polygon([(x - 8, top + 40 + i * 22), (x + 12, top + 44 + i * 22),
                       (x - 2, top + 60 + i * 22)], fill=rgba(accent))
    elif kind == "slime":
        c.circle(cx - 20, top + 2, 9, fill=lighter(body, 0.3), outline=line, width=3)
    elif kind == "frog":
        for dx in (-34, 14):
            c.circle(cx + dx, top + 14, 22, fill=body, outline=line, width=4)
            c.circle(cx + dx, top + 14, 14, fill=(255, 255, 255, 255))
    elif kind == "penguin":
        c.polygon([(cx - 8, top + 6), (cx + 8, top - 8), (cx + 14, top + 10)], fill=body)


def body(spec):
    """The pet without its eyes (eyes are their own bone so they can blink)."""
    name, colour, belly, ears, accent = spec
    col, bel = rgba(colour), rgba(belly)
    line = darker(col, 0.45)
    c = Canvas(SIZE, SIZE)
    cx, cy = SIZE / 2, SIZE / 2 + 14
    _ears(c, ears, col, accent, cx, cy - 74)
    if ears == "slime":
        c.rounded((cx - 74, cy - 64, cx + 74, cy + 70), 62, fill=col, outline=line, width=5)
    else:
        c.ellipse((cx - 74, cy - 74, cx + 74, cy + 72), fill=col, outline=line, width=5)
    # feet
    for dx in (-34, 30):
        c.ellipse((cx + dx - 20, cy + 54, cx + dx + 20, cy + 80), fill=darker(col, 0.2),
                  outline=line, width=4)
    c.ellipse((cx - 46, cy - 6, cx + 40, cy + 64), fill=bel)
    if ears == "penguin":
        c.ellipse((cx - 56, cy - 58, cx + 40, cy + 30), fill=bel)
        c.polygon([(cx - 64, cy - 10), (cx - 50, cy - 20), (cx - 50, cy - 2)], fill=rgba(accent))
    if ears == "owl":
        c.polygon([(cx - 34, cy - 20), (cx - 22, cy - 6), (cx - 10, cy - 20)], fill=rgba("#FFB000"))
    # mouth, looking left
    if ears in ("bird", "penguin"):
        c.polygon([(cx - 58, cy - 16), (cx - 84, cy - 8), (cx - 58, cy + 2)], fill=rgba(accent),
                  outline=darker(rgba(accent), 0.4), width=2)
    else:
        c.arc((cx - 46, cy - 22, cx - 14, cy + 4), 20, 160, line, 4)
    c.circle(cx - 58, cy - 12, 8, fill=(255, 140, 160, 120))  # cheek
    c.ellipse((cx - 40, cy - 66, cx + 10, cy - 44), fill=(255, 255, 255, 60))
    return c.image()


EYES = [(-46, -34), (-8, -34)]


def eyes(open_):
    c = Canvas(SIZE, SIZE)
    cx, cy = SIZE / 2, SIZE / 2 + 14
    for dx, dy in EYES:
        x, y = cx + dx, cy + dy
        if open_:
            c.ellipse((x - 10, y - 13, x + 10, y + 13), fill=(30, 30, 40, 255))
            c.circle(x - 3, y - 5, 4, fill=(255, 255, 255, 255))
        else:
            c.arc((x - 10, y - 8, x + 10, y + 8), 200, 340, (30, 30, 40, 255), 4)
    return c.image()


def hurt_eyes():
    c = Canvas(SIZE, SIZE)
    cx, cy = SIZE / 2, SIZE / 2 + 14
    for dx, dy in EYES:
        x, y = cx + dx, cy + dy
        c.line([(x - 9, y - 9), (x + 9, y + 9)], (30, 30, 40, 255), 4)
        c.line([(x + 9, y - 9), (x - 9, y + 9)], (30, 30, 40, 255), 4)
    return c.image()


def head_icon(spec):
    """128 x 128 portrait for the head atlas: the pet's face in a round frame."""
    from PIL import Image
    full = Image.alpha_composite(body(spec), eyes(True))
    face = full.crop((10, 4, 190, 184)).resize((112, 112), Image.LANCZOS)
    c = Canvas(128, 128)
    c.circle(64, 64, 62, fill=(255, 255, 255, 255), outline=rgba("#C98A00"), width=4)
    c.circle(64, 64, 56, fill=lighter(rgba(spec[2]), 0.2))
    img = c.image()
    img.alpha_composite(face, (8, 10))
    return img


# The movements the game plays on an actor's body.
MOVEMENTS = ("stand", "attack", "hurt")


def armature(spec):
    """Bones "body" and "eyes"; movements "stand", "attack", "hurt"."""
    name = spec[0]
    a = Armature(name).bone("body", 0).bone("eyes", 1, parent="body")
    b, eo, ec, eh = name + "_body.png", name + "_eyes.png", name + "_blink.png", name + "_hurt.png"
    stand = a.movement("stand", 90, loop=True)
    stand.key("body", 0, b, sy=1.0).key("body", 45, b, sx=1.03, sy=0.97).key("body", 90, b)
    stand.key("eyes", 0, eo, tween=False).key("eyes", 70, ec, tween=False)
    stand.key("eyes", 76, eo, tween=False)
    attack = a.movement("attack", 36)
    attack.key("body", 0, b).key("body", 8, b, x=12, rot=10, sx=0.95, sy=1.05)
    attack.key("body", 16, b, x=-34, rot=-14, sx=1.1, sy=0.92).key("body", 36, b)
    attack.key("eyes", 0, eo, tween=False)
    hurt = a.movement("hurt", 24)
    for i, dx in enumerate((0, 10, -10, 8, -6, 0)):
        hurt.key("body", i * 4, b, x=dx, sx=1 - abs(dx) / 120, sy=1 + abs(dx) / 120,
                 opacity=160 if i % 2 else 255)
    hurt.key("eyes", 0, eh, tween=False).key("eyes", 20, eo, tween=False)
    assert tuple(m.name for m in a.movements) == MOVEMENTS, name
    frames = [(b, body(spec)), (eo, eyes(True)), (ec, eyes(False)), (eh, hurt_eyes())]
    return frames, [a]
