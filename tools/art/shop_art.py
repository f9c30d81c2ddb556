"""Pictures of the currency shop and the pet screens: panels, rows, buttons, badges, stages."""
from artlib.paint import Canvas, darker, lighter, rgba, star
import scene_art

CREAM, CREAM_EDGE = rgba("#FFF4DC"), rgba("#C98B4A")
GREEN, ORANGE, BLUE = rgba("#4CB84A"), rgba("#FF9F1C"), rgba("#3A8EDB")
LOCK = rgba("#7A6A58")


def panel(w, h, fill=CREAM, edge=CREAM_EDGE, header=None):
    c = Canvas(w, h)
    c.rounded((2, 2, w - 2, h - 2), 34, fill=darker(edge, 0.2))
    c.rounded((8, 8, w - 8, h - 10), 30, fill=edge)
    c.rounded((16, 16, w - 16, h - 18), 24, fill=fill)
    if header:
        c.rounded((16, 16, w - 16, 120), 24, fill=header)
        c.polygon([(16, 90), (w - 16, 90), (w - 16, 120), (16, 120)], fill=header)
    return c.image()


def button_face(w, h, colour):
    c = Canvas(w, h)
    c.rounded((2, 4, w - 2, h - 2), h * 0.3, fill=darker(colour, 0.35))
    c.gradient_rect((4, 2, w - 4, h - 8), lighter(colour, 0.35), colour, radius=h * 0.28)
    c.rounded((14, 8, w - 14, h * 0.42), h * 0.18, fill=(255, 255, 255, 60))
    return c.image()


def close_button(size=72):
    c = Canvas(size, size)
    s = size
    c.circle(s / 2, s / 2, s / 2 - 2, fill=rgba("#8C1F18"))
    c.circle(s / 2, s / 2 - 2, s / 2 - 6, fill=rgba("#E0483C"))
    w = s * 0.1
    c.line([(s * 0.33, s * 0.31), (s * 0.67, s * 0.65)], (255, 255, 255, 255), w)
    c.line([(s * 0.67, s * 0.31), (s * 0.33, s * 0.65)], (255, 255, 255, 255), w)
    return c.image()


def title_banner(w, h, colour, icon):
    c = Canvas(w, h)
    c.polygon([(0, h * 0.25), (40, h * 0.25), (40, h * 0.95), (0, h * 0.95), (18, h * 0.6)],
              fill=darker(colour, 0.4))
    c.polygon([(w, h * 0.25), (w - 40, h * 0.25), (w - 40, h * 0.95), (w, h * 0.95), (w - 18, h * 0.6)],
              fill=darker(colour, 0.4))
    c.rounded((26, 6, w - 26, h - 14), 20, fill=darker(colour, 0.25))
    c.gradient_rect((30, 8, w - 30, h - 20), lighter(colour, 0.3), colour, radius=18)
    c.paste(icon, 34, (h - 20 - icon.h) / 2 + 4)
    return c.image()


def _icon_canvas(image):
    holder = Canvas(image.width, image.height)
    holder.img.paste(image.resize((image.width * 4, image.height * 4)), (0, 0))
    return holder


def row():
    c = Canvas(610, 140)
    c.rounded((2, 4, 608, 138), 26, fill=rgba("#E0B47E"))
    c.rounded((6, 2, 604, 132), 24, fill=rgba("#FFFBF0"))
    return c.image()


def discount_badge(size=84):
    c = Canvas(size, size)
    s = size
    c.polygon(star(s / 2, s / 2, s / 2 - 2, s * 0.36, n=12), fill=rgba("#D7263D"))
    c.circle(s / 2, s / 2, s * 0.3, fill=rgba("#FF5A5F"))
    c.text((s / 2, s / 2), "%", int(s * 0.38), (255, 255, 255, 255), stroke=2,
           stroke_fill=rgba("#8C1F18"))
    return c.image()


def gift(w=48, h=40):
    c = Canvas(w, h)
    c.rounded((4, 12, w - 4, h - 2), 5, fill=rgba("#D7263D"))
    c.rounded((2, 8, w - 2, 18), 4, fill=rgba("#FF5A5F"))
    c.polygon([(w / 2 - 4, 8), (w / 2 + 4, 8), (w / 2 + 4, h - 2), (w / 2 - 4, h - 2)],
              fill=scene_art.GOLD)
    c.ellipse((w / 2 - 16, 0, w / 2, 11), outline=scene_art.GOLD, width=3.5)
    c.ellipse((w / 2, 0, w / 2 + 16, 11), outline=scene_art.GOLD, width=3.5)
    return c.image()


def money(size=44):
    """The sign of a payment in real money: a green note with a coin."""
    c = Canvas(size, size)
    s = size
    c.rounded((2, s * 0.22, s - 2, s * 0.82), 6, fill=rgba("#2E7D32"))
    c.rounded((5, s * 0.27, s - 5, s * 0.77), 4, fill=rgba("#66BB6A"))
    c.circle(s / 2, s / 2 + 1, s * 0.17, fill=rgba("#E8F5E9"))
    c.circle(s / 2, s / 2 + 1, s * 0.09, fill=rgba("#2E7D32"))
    return c.image()


def star_icon(size=26):
    c = Canvas(size, size)
    s = size
    c.polygon(star(s / 2, s / 2 + 1, s / 2 - 1, s * 0.22), fill=darker(scene_art.GOLD, 0.35))
    c.polygon(star(s / 2, s / 2, s / 2 - 3, s * 0.19), fill=scene_art.GOLD)
    return c.image()


def pet_card(w=200, h=220):
    c = Canvas(w, h)
    c.rounded((2, 2, w - 2, h - 2), 22, fill=rgba("#7A4E2D"))
    c.gradient_rect((7, 7, w - 7, h - 7), rgba("#FFF1C9"), rgba("#F2C879"), radius=18)
    c.ellipse((w * 0.2, h * 0.62, w * 0.8, h * 0.76), fill=(120, 80, 40, 70))
    c.rounded((10, h - 52, w - 10, h - 8), 14, fill=(90, 50, 20, 200))
    return c.image()


def pet_frame(w=240, h=240):
    c = Canvas(w, h)
    c.circle(w / 2, h / 2, w / 2 - 2, fill=rgba("#FFE7A8"))
    c.circle(w / 2, h / 2, w / 2 - 14, fill=rgba("#FFF6DA"))
    return c.image()


def _podium(c, cx, base, open_, plus):
    top = rgba("#8FD16A") if open_ else rgba("#B9B1A6")
    side = darker(top, 0.35)
    c.ellipse((cx - 92, base - 40, cx + 92, base + 40), fill=side)
    c.polygon([(cx - 92, base - 10), (cx + 92, base - 10), (cx + 92, base + 2), (cx - 92, base + 2)],
              fill=side)
    c.ellipse((cx - 92, base - 56, cx + 92, base + 14), fill=top)
    c.ellipse((cx - 70, base - 46, cx + 70, base + 2), fill=lighter(top, 0.25))
    if not open_:
        y = base - 110
        c.rounded((cx - 30, y - 6, cx + 30, y + 44), 8, fill=LOCK)
        c.arc((cx - 20, y - 34, cx + 20, y + 6), 180, 360, LOCK, 8)
        c.circle(cx, y + 17, 7, fill=rgba("#3D342B"))
        if plus:
            c.circle(cx + 36, y - 20, 20, fill=GREEN, outline=(255, 255, 255, 255), width=3)
            c.line([(cx + 26, y - 20), (cx + 46, y - 20)], (255, 255, 255, 255), 5)
            c.line([(cx + 36, y - 30), (cx + 36, y - 10)], (255, 255, 255, 255), 5)


def stage(unlocked, w=640, h=250):
    c = Canvas(w, h)
    c.rounded((0, 0, w, h), 30, fill=rgba("#3F7FBF", 120))
    c.rounded((6, 6, w - 6, h - 6), 26, fill=rgba("#BFE3FF", 150))
    for k in range(3):
        _podium(c, w / 6 + k * w / 3, h - 50, k < unlocked, k == unlocked)
    return c.image()


def attack_badge(w=130, h=40):
    c = Canvas(w, h)
    c.rounded((2, 2, w - 2, h - 2), h / 2 - 2, fill=rgba("#8C1F18"))
    c.rounded((5, 4, w - 5, h - 5), h / 2 - 4, fill=rgba("#E0483C"))
    # a small sword
    c.line([(14, h - 12), (34, 12)], (255, 255, 255, 255), 5)
    c.line([(16, 22), (30, 28)], scene_art.GOLD, 4)
    return c.image()


def lottery_glow(size=560):
    c = Canvas(size, size)
    s = size
    for i in range(16):
        pts = star(s / 2, s / 2, s / 2 - 4, s * 0.12, n=16, rotation=-90 + i * 0.1)
        c.polygon(pts, fill=(255, 236, 150, 18))
    for r, a in ((s * 0.46, 40), (s * 0.36, 70), (s * 0.26, 110)):
        c.circle(s / 2, s / 2, r, fill=(255, 246, 200, a))
    return c.image()


def lottery_panel(w=680, h=1120):
    c = Canvas(w, h)
    c.rounded((2, 2, w - 2, h - 2), 40, fill=rgba("#1B1340"))
    c.gradient_rect((10, 10, w - 10, h - 10), rgba("#4B2C83"), rgba("#1E2A5A"), radius=34)
    for i, (x, y) in enumerate(((80, 140), (600, 220), (120, 980), (560, 1060), (340, 60), (640, 400))):
        r = 5 + i % 3 * 3
        c.polygon(star(x, y, r * 2, r * 0.7, n=4), fill=(255, 240, 180, 160))
    return c.image()


def write(out):
    """Writes the shop pictures into "menuscene/"."""
    m = "menuscene/"
    coin = _icon_canvas(scene_art.coin(60))
    gem = _icon_canvas(scene_art.diamond(64))
    pictures = {
        "ui_shop_panel.png": panel(660, 1060),
        "ui_pet_panel.png": panel(680, 1060, fill=rgba("#FFF0D6"), edge=rgba("#B86B3A")),
        "ui_info_panel.png": panel(620, 700),
        "ui_equip_panel.png": panel(640, 560),
        "ui_buy_panel.png": panel(560, 440),
        "ui_title_goldshop.png": title_banner(420, 96, ORANGE, coin),
        "ui_title_diamondshop.png": title_banner(420, 96, BLUE, gem),
        "ui_shop_close.png": close_button(),
        "ui_shop_row.png": row(),
        "ui_discount.png": discount_badge(),
        "ui_song.png": gift(),
        "ui_rmb.png": money(),
        "ui_shop_btn_green.png": button_face(200, 90, GREEN),
        "ui_btn_orange.png": button_face(280, 120, ORANGE),
        "ui_shop_btn_blue.png": button_face(170, 70, BLUE),
        "ui_star.png": star_icon(),
        "ui_pet_card.png": pet_card(),
        "ui_pet_frame.png": pet_frame(),
        "ui_attack_badge.png": attack_badge(),
        "ui_lottery_glow.png": lottery_glow(),
        "ui_lottery_panel.png": lottery_panel(),
    }
    for k in (1, 2, 3):
        pictures["ui_stage%d_bg.png" % k] = stage(k)
    for name, image in pictures.items():
        out.png(m + name, image)
    return sorted(pictures)
