"""Pictures of the scenes and dialogs: backgrounds, bars, buttons, icons, portraits, items."""
import math

from PIL import Image

from artlib.paint import Canvas, darker, heart, hexagon, lighter, mix, regular, rgba, rng, star
import actor_art
import board_art

GOLD, GOLD_DARK = rgba("#FFC83D"), rgba("#B7791F")
WOOD = rgba("#8C6D46")


def _sky(c, w, h, top="#7CC6F2", bottom="#E8F7FF"):
    c.gradient_rect((0, 0, w, h), rgba(top), rgba(bottom))


def cloud(w, h, alpha=255):
    c = Canvas(w, h)
    col = (255, 255, 255, alpha)
    c.ellipse((0, h * 0.35, w * 0.55, h), fill=col)
    c.ellipse((w * 0.25, 0, w * 0.8, h * 0.9), fill=col)
    c.ellipse((w * 0.5, h * 0.3, w, h), fill=col)
    return c


def _paste_block(img, index, x, y, scale, angle):
    b = board_art.colour_block(index)
    b = b.resize((int(b.width * scale), int(b.height * scale)), Image.LANCZOS)
    b = b.rotate(angle, resample=Image.BICUBIC, expand=True)
    img.alpha_composite(b, (int(x - b.width / 2), int(y - b.height / 2)))


def _pet(spec_index, size):
    spec = actor_art.PETS[spec_index]
    im = Image.alpha_composite(actor_art.body(spec), actor_art.eyes(True))
    return im.resize((size, size), Image.LANCZOS)


def splash():
    w, h = 720, 1280
    c = Canvas(w, h)
    _sky(c, w, h, "#5BB8F0", "#DDF3FF")
    for i in range(14):  # sun rays
        a0, a1 = math.radians(i * 26), math.radians(i * 26 + 11)
        c.polygon([(360, 300), (360 + math.cos(a0) * 1400, 300 + math.sin(a0) * 1400),
                   (360 + math.cos(a1) * 1400, 300 + math.sin(a1) * 1400)],
                  fill=(255, 255, 255, 28))
    c.ellipse((-200, 820, 520, 1400), fill=rgba("#8BD17C"))
    c.ellipse((260, 860, 980, 1420), fill=rgba("#6CC05B"))
    c.rect = None
    c.gradient_rect((0, 1060, w, h), rgba("#5FAE4E"), rgba("#3F8A3A"))
    img = c.image()
    for cx, cy, cw in ((130, 180, 180), (560, 120, 150), (470, 430, 120)):
        img.alpha_composite(cloud(cw, cw // 2, 230).image(), (cx - cw // 2, cy))
    r = rng(11)
    for i in range(9):
        _paste_block(img, i % 5, r.uniform(60, 660), r.uniform(520, 820), r.uniform(0.45, 0.8),
                     r.uniform(-25, 25))
    for idx, x, y, size in ((0, 90, 930, 190), (3, 270, 980, 170), (10, 450, 960, 180),
                            (7, 600, 1000, 150)):
        img.alpha_composite(_pet(idx, size), (x - size // 2, y - size // 2))
    return img.convert("RGB")


def partner_logo(w, h, title, subtitle, colour, background=(255, 255, 255, 255)):
    c = Canvas(w, h, background)
    cx, cy = w / 2, h / 2
    c.polygon(hexagon(cx, cy - 60, 200, 174), fill=colour)
    c.polygon(hexagon(cx, cy - 60, 140, 122), fill=background)
    c.polygon(hexagon(cx, cy - 60, 80, 70), fill=colour)
    c.text((cx, cy + 90), title, 56, darker(colour, 0.3))
    c.text((cx, cy + 150), subtitle, 28, (110, 110, 120, 255), bold=False)
    return c.image()


def mm_logo():
    return partner_logo(720, 1280, "Store Partner", "official distribution",
                        rgba("#009E73")).convert("RGB")


def ct_logo():
    return partner_logo(800, 500, "Network Partner", "official distribution", rgba("#0072B2"),
                        background=(255, 255, 255, 255))


def button(w, h, text, top, bottom, size=None, text_colour=(255, 255, 255, 255)):
    c = Canvas(w, h)
    edge = darker(bottom, 0.35)
    c.rounded((2, 6, w - 2, h - 2), h * 0.3, fill=edge)
    c.gradient_rect((2, 2, w - 2, h - 8), top, bottom, radius=h * 0.3)
    c.rounded((12, 8, w - 12, h * 0.42), h * 0.2, fill=(255, 255, 255, 60))
    if text:
        c.text((w / 2, h / 2 - 3), text, size or int(h * 0.42), text_colour, stroke=3,
               stroke_fill=edge)
    return c.image()


def start_button():
    return button(300, 110, "START", rgba("#7EE06A"), rgba("#2E9E3A"))


def bar_pieces(height, ends_w, mid_w, top, bottom):
    """Left end, middle and right end of a fill bar (the middle is stretched by the game)."""
    pieces = []
    r = height / 2
    total = Canvas(ends_w * 2 + mid_w, height)
    total.gradient_rect((0, 0, ends_w * 2 + mid_w, height), top, bottom, radius=r)
    total.rounded((r * 0.6, 2, ends_w * 2 + mid_w - r * 0.6, height * 0.4), r * 0.3,
                  fill=(255, 255, 255, 80))
    img = total.image()
    pieces.append(img.crop((0, 0, ends_w, height)))
    pieces.append(img.crop((ends_w, 0, ends_w + mid_w, height)))
    pieces.append(img.crop((ends_w + mid_w, 0, ends_w * 2 + mid_w, height)))
    return pieces


def bar_background(w, h, fill=(30, 40, 70, 220), edge=(255, 255, 255, 230)):
    c = Canvas(w, h)
    c.rounded((1, 1, w - 1, h - 1), h / 2, fill=edge)
    c.rounded((4, 4, w - 4, h - 4), h / 2 - 3, fill=fill)
    return c.image()


def heart_icon(full):
    c = Canvas(52, 48)
    pts = heart(26, 25, 46)
    if full:
        c.polygon(pts, fill=rgba("#E8412C"), outline=rgba("#8A1A0E"), width=3)
        c.ellipse((12, 10, 24, 20), fill=(255, 255, 255, 150))
    else:
        c.polygon(pts, fill=(70, 60, 80, 160), outline=(255, 255, 255, 200), width=3)
    return c.image()


def medal(rank):
    cols = {1: ("#FFD23F", "#B7791F"), 2: ("#DDE3EA", "#7F8C99"), 3: ("#E8A063", "#8A4B14")}
    face, rim = rgba(cols[rank][0]), rgba(cols[rank][1])
    c = Canvas(70, 86)
    c.polygon([(18, 0), (32, 0), (40, 34), (26, 34)], fill=rgba("#D55E00"))
    c.polygon([(52, 0), (38, 0), (30, 34), (44, 34)], fill=rgba("#0072B2"))
    c.circle(35, 54, 30, fill=rim)
    c.circle(35, 54, 24, fill=face)
    c.text((35, 55), str(rank), 28, rim)
    return c.image()


def coin(size, label=None):
    c = Canvas(size, size)
    s = size
    c.circle(s / 2, s / 2, s / 2 - 1, fill=GOLD_DARK)
    c.circle(s / 2, s / 2 - s * 0.03, s / 2 - s * 0.08, fill=GOLD)
    c.circle(s / 2, s / 2 - s * 0.03, s / 2 - s * 0.2, outline=lighter(GOLD, 0.5), width=s * 0.04)
    if label:
        c.text((s / 2, s / 2), label, int(s * 0.38), (255, 255, 255, 255), stroke=s * 0.05,
               stroke_fill=GOLD_DARK)
    else:
        c.polygon(star(s / 2, s / 2, s * 0.22, s * 0.1), fill=lighter(GOLD, 0.6))
    return c.image()


def ingot():
    c = Canvas(56, 52)
    for i, (x, y) in enumerate(((16, 30), (40, 30), (28, 18))):
        c.circle(x, y, 15, fill=GOLD_DARK)
        c.circle(x, y - 1, 12, fill=GOLD)
    c.text((28, 38), "10", 20, (255, 255, 255, 255), stroke=3, stroke_fill=GOLD_DARK)
    return c.image()


def diamond(size):
    c = Canvas(size, size)
    s = size
    top = [(s * 0.2, s * 0.35), (s * 0.35, s * 0.15), (s * 0.65, s * 0.15), (s * 0.8, s * 0.35)]
    c.polygon(top + [(s * 0.5, s * 0.9)], fill=rgba("#56B4E9"), outline=rgba("#1F5F8B"),
              width=s * 0.04)
    c.polygon([(s * 0.2, s * 0.35), (s * 0.8, s * 0.35), (s * 0.5, s * 0.9)],
              fill=rgba("#2F8FD0"))
    c.polygon([(s * 0.35, s * 0.15), (s * 0.5, s * 0.35), (s * 0.65, s * 0.15)],
              fill=(255, 255, 255, 140))
    return c.image()


def shadow(w, h, alpha=110):
    c = Canvas(w, h)
    c.ellipse((2, 2, w - 2, h - 2), fill=(0, 0, 0, alpha))
    return c.image()


def man_shadow():
    c = Canvas(200, 200)
    col = (60, 60, 80, 150)
    c.ellipse((26, 40, 174, 186), fill=col)
    c.polygon([(40, 70), (58, 20), (84, 60)], fill=col)
    c.polygon([(160, 70), (142, 20), (116, 60)], fill=col)
    c.text((100, 112), "?", 80, (255, 255, 255, 200))
    return c.image()


def ring_frame(size, width, colour):
    c = Canvas(size, size)
    c.circle(size / 2, size / 2, size / 2 - width / 2 - 1, outline=colour, width=width)
    return c.image()


def disc(size, colour=(255, 255, 255, 255)):
    c = Canvas(size, size)
    c.circle(size / 2, size / 2, size / 2 - 1, fill=colour)
    return c.image()


def goods_button(selected):
    c = Canvas(150, 150)
    fill = rgba("#FFF1C2") if selected else rgba("#F4F6FA")
    edge = rgba("#FF9F1C") if selected else rgba("#A8B4C4")
    c.rounded((4, 4, 146, 146), 26, fill=edge)
    c.rounded((10, 10, 140, 140), 20, fill=fill)
    if selected:
        c.circle(124, 26, 18, fill=rgba("#2E9E3A"), outline=(255, 255, 255, 255), width=3)
        c.line([(115, 26), (122, 33), (133, 19)], (255, 255, 255, 255), 4)
    return c.image()


def friend_head(i):
    r = rng(100 + i)
    c = Canvas(96, 96)
    bg = board_art.COLOURS[i % 5][1]
    c.circle(48, 48, 46, fill=lighter(bg, 0.45), outline=(255, 255, 255, 255), width=4)
    skin = rgba(["#FFE0C2", "#F1C27D", "#C68642", "#8D5524"][i % 4])
    hair = rgba(["#2C1B10", "#6B3E1E", "#D9A441", "#1B1B1B", "#A0522D"][r.randrange(5)])
    c.ellipse((20, 70, 76, 120), fill=darker(bg, 0.1))  # shoulders
    c.circle(48, 46, 22, fill=skin)
    style = i % 3
    if style == 0:
        c.arc((24, 20, 72, 60), 180, 360, hair, 12)
    elif style == 1:
        c.ellipse((24, 18, 72, 40), fill=hair)
    else:
        c.ellipse((22, 18, 74, 44), fill=hair)
        c.ellipse((18, 30, 32, 66), fill=hair)
        c.ellipse((64, 30, 78, 66), fill=hair)
    c.circle(40, 48, 3, fill=(30, 30, 40, 255))
    c.circle(56, 48, 3, fill=(30, 30, 40, 255))
    c.arc((40, 50, 56, 60), 20, 160, (150, 60, 60, 255), 2)
    c.text((76, 80), "%d" % i, 14, (255, 255, 255, 255), stroke=2, stroke_fill=darker(bg, 0.4))
    return c.image()


def item_icon(n):
    """Pictures of the items 1..13, each a glyph on a round tile."""
    c = Canvas(96, 96)
    c.circle(48, 48, 45, fill=rgba("#FFF6DF"), outline=WOOD, width=4)
    cols = [col for _, col, _ in board_art.COLOURS]
    if n == 1:  # rainbow clears two colours
        img = c.image()
        img.alpha_composite(board_art.rainbow_double_frame(0).resize((72, 62), Image.LANCZOS),
                            (12, 17))
        return img
    if n == 2:
        img = c.image()
        from effect_art import nuke
        frames, _ = nuke()
        d = dict(frames)
        tile = Image.alpha_composite(d["nuke_base.png"], Image.new("RGBA", (128, 111)))
        tile.alpha_composite(d["nuke_sign.png"], (19, 10))
        img.alpha_composite(tile.resize((72, 62), Image.LANCZOS), (12, 17))
        return img
    if n in (3, 12):
        board_art.clock_face(c, 42, 52, 26)
        c.text((70, 26), "+5" if n == 3 else "+10", 22, rgba("#D55E00"), stroke=3,
               stroke_fill=(255, 255, 255, 255))
        return c.image()
    if n == 4:
        for i in range(4):
            a = math.radians(i * 90 + 45)
            c.polygon(hexagon(48 + math.cos(a) * 18, 48 + math.sin(a) * 18, 34, 30),
                      fill=cols[i])
        c.text((48, 50), "4", 22, (255, 255, 255, 255), stroke=3, stroke_fill=(40, 40, 60, 255))
        return c.image()
    if n == 5:  # bundle
        c.rounded((20, 40, 76, 80), 6, fill=rgba("#E8412C"), outline=rgba("#7A1408"), width=3)
        c.rounded((16, 28, 80, 44), 4, fill=rgba("#FF6B4F"), outline=rgba("#7A1408"), width=3)
        c.rounded((42, 28, 54, 80), 2, fill=GOLD)
        c.ellipse((28, 12, 48, 30), outline=GOLD, width=5)
        c.ellipse((48, 12, 68, 30), outline=GOLD, width=5)
        return c.image()
    if n == 6:
        c.polygon(star(48, 50, 34, 15), fill=GOLD, outline=GOLD_DARK, width=3)
        return c.image()
    if n == 7:
        from effect_art import brush
        frames, _ = brush()
        img = c.image()
        img.alpha_composite(dict(frames)["brush_tool.png"], (13, -2))
        return img
    if n == 8:
        from effect_art import rage
        frames, _ = rage()
        img = c.image()
        img.alpha_composite(dict(frames)["rage_flame.png"].resize((72, 72)), (12, 10))
        return img
    if n == 9:
        for i, x in enumerate((22, 48, 74)):
            for y in (30, 52, 74):
                c.polygon(hexagon(x, y, 24, 20), fill=cols[(i * 2) % 5])
        return c.image()
    if n == 10:
        img = c.image()
        b = board_art.colour_block(1).resize((66, 57), Image.LANCZOS)
        img.alpha_composite(b, (12, 22))
        img.alpha_composite(board_art.time_badge(), (44, 8))
        return img
    if n == 11:
        img = c.image()
        for i, (x, y) in enumerate(((16, 14), (42, 8), (20, 44), (46, 40), (34, 26))):
            f = board_art.rainbow_frame(i).resize((40, 35), Image.LANCZOS)
            img.alpha_composite(f, (x + 4, y + 12))
        return img
    if n == 13:
        img = c.image()
        base = board_art.hero_base().resize((76, 66), Image.LANCZOS)
        img.alpha_composite(base, (10, 15))
        head = actor_art.head_icon(actor_art.PETS[0]).resize((44, 44), Image.LANCZOS)
        img.alpha_composite(head, (26, 26))
        return img
    raise ValueError(n)


# ---- game scene ----------------------------------------------------------------------------

def game_background():
    w, h = 720, 1280
    c = Canvas(w, h)
    _sky(c, w, 420, "#6EC1F0", "#D8F1FF")
    c.ellipse((-120, 330, 420, 520), fill=rgba("#9ED98C"))
    c.ellipse((300, 320, 860, 520), fill=rgba("#8BD17C"))
    c.gradient_rect((0, 395, w, 440), rgba("#7CC56A"), rgba("#5FAE4E"))
    c.gradient_rect((0, 440, w, h), rgba("#3E5C8A"), rgba("#22335A"))
    for y in range(470, h, 96):
        for x in range(-32, w + 64, 96):
            off = 48 if (y // 96) % 2 else 0
            c.polygon(hexagon(x + off, y, 80, 69), fill=(255, 255, 255, 10))
    img = c.image()
    for cx, cy, cw in ((140, 90, 170), (520, 60, 140), (380, 180, 110)):
        img.alpha_composite(cloud(cw, cw // 2, 220).image(), (cx - cw // 2, cy))
    return img.convert("RGB")


def tree():
    c = Canvas(180, 330)
    c.rounded((76, 170, 106, 330), 8, fill=rgba("#8C5A2B"), outline=rgba("#5C3310"), width=3)
    for x, y, r in ((90, 110, 80), (50, 150, 50), (130, 150, 50), (90, 60, 56)):
        c.circle(x, y, r, fill=rgba("#4CAF50"), outline=rgba("#2E7D32"), width=4)
    for x, y in ((60, 100), (120, 80), (100, 150)):
        c.circle(x, y, 7, fill=rgba("#E8412C"))
    return c.image()


def bush():
    c = Canvas(180, 220)
    c.rounded((20, 150, 160, 220), 20, fill=rgba("#9AA5B1"), outline=rgba("#5E6670"), width=4)
    for x, y, r in ((60, 130, 46), (110, 120, 52), (86, 80, 40)):
        c.circle(x, y, r, fill=rgba("#66BB6A"), outline=rgba("#2E7D32"), width=4)
    for x, y in ((50, 110), (100, 90), (130, 130)):
        c.polygon(star(x, y, 9, 4), fill=rgba("#FFF176"))
    return c.image()


FRAME_W, FRAME_H, FRAME_TOP = 714, 787, 45


def underframe():
    c = Canvas(FRAME_W, FRAME_H)
    c.rounded((0, FRAME_TOP, FRAME_W, FRAME_H), 28, fill=(255, 255, 255, 200))
    c.rounded((6, FRAME_TOP + 6, FRAME_W - 6, FRAME_H - 6), 24, fill=(18, 28, 56, 200))
    return c.image()


def underframe_mask():
    c = Canvas(FRAME_W, FRAME_H)
    c.rounded((4, FRAME_TOP + 4, FRAME_W - 4, FRAME_H - 4), 24, fill=(255, 255, 255, 255))
    return c.image()


def stopwatch():
    c = Canvas(96, 104)
    c.rounded((38, 0, 58, 14), 4, fill=rgba("#5E6670"))
    c.circle(48, 58, 44, fill=rgba("#FF9F1C"), outline=rgba("#8A4B00"), width=4)
    c.circle(48, 58, 34, fill=(255, 255, 255, 255))
    return c.image()


def top_bar():
    c = Canvas(720, 100)
    c.gradient_rect((0, 0, 720, 96), rgba("#3A5FA0"), rgba("#22386A"))
    c.rounded((0, 86, 720, 100), 6, fill=rgba("#FFC83D"))
    for x in range(0, 720, 60):
        c.polygon(hexagon(x + 30, 48, 40, 34), fill=(255, 255, 255, 14))
    return c.image()


def pause_button():
    # Centred 30 px from the top bar's right end: 56 px keep its rim on the screen and clear
    # of the rainbow bar.
    c = Canvas(56, 56)
    c.circle(28, 28, 26, fill=rgba("#FFC83D"), outline=rgba("#8A4B00"), width=4)
    c.rounded((17, 16, 25, 40), 3, fill=rgba("#5A3A00"))
    c.rounded((31, 16, 39, 40), 3, fill=rgba("#5A3A00"))
    return c.image()


def banner(text, w, h, fill, stroke):
    from artlib.paint import font
    size = int(h * 0.55)
    while font(size).getlength(text) + 40 > w:  # keep the outline inside the picture
        size -= 2
    c = Canvas(w, h)
    c.text((w / 2, h / 2), text, size, fill, stroke=10, stroke_fill=stroke)
    c.glow(8, (0, 0, 0, 110))
    return c.image()


def combo_word():
    c = Canvas(200, 70)
    c.text((100, 36), "COMBO", 44, rgba("#FFE66D"), stroke=6, stroke_fill=rgba("#B03060"))
    return c.image()


def guide_head():
    img = Image.new("RGBA", (200, 220), (0, 0, 0, 0))
    pet = _pet(1, 200)
    img.alpha_composite(pet, (0, 20))
    return img


def name_plate():
    c = Canvas(230, 34)
    c.rounded((20, 4, 228, 32), 12, fill=(20, 24, 40, 200), outline=(255, 255, 255, 200), width=2)
    c.circle(16, 17, 15, fill=rgba("#D55E00"), outline=(255, 255, 255, 255), width=2)
    return c.image()


# ---- waiting layer and input box ----------------------------------------------------------------

def wait_panel():
    c = Canvas(400, 300)
    c.rounded((0, 0, 400, 300), 36, fill=(255, 255, 255, 255))
    c.gradient_rect((8, 8, 392, 292), rgba("#7CC6F2"), rgba("#E8F7FF"), radius=30)
    c.gradient_rect((8, 220, 392, 292), rgba("#8BD17C"), rgba("#5FAE4E"), radius=30)
    return c.image()


def wait_stencil():
    c = Canvas(400, 300)
    c.rounded((8, 8, 392, 292), 30, fill=(255, 255, 255, 255))
    return c.image()


def edit_box():
    c = Canvas(120, 60)
    c.rounded((1, 1, 119, 59), 14, fill=rgba("#2E9E3A"))
    c.rounded((5, 5, 115, 55), 11, fill=(255, 255, 255, 255))
    return c.image()
