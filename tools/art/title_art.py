"""Pictures of the title screen, its login and nickname dialogs, the menu's top bar, the
heart bar and the heart shop. The game's name on the logo is the text of key "game_name"
in Resources/text.xml, so the logo and the window title always agree."""
import os
import xml.etree.ElementTree as ET

from artlib.paint import Canvas, darker, heart, hexagon, lighter, rgba, star
import board_art
import scene_art

HERE = os.path.dirname(os.path.abspath(__file__))
TEXTS = os.path.join(HERE, "..", "..", "Resources", "text.xml")
INK = rgba("#2A4D8F")


def game_name():
    root = ET.parse(TEXTS).getroot()
    node = root.find("game_name")
    if node is None or not (node.text or "").strip():
        raise SystemExit("text.xml has no game_name")
    return node.text.strip()


def logo(name):
    c = Canvas(600, 260)
    for i, x in enumerate((70, 150, 450, 530)):
        col = board_art.COLOURS[(i + 1) % 5][1]
        c.polygon(hexagon(x, 60 + (i % 2) * 26, 90, 78), fill=col, outline=(255, 255, 255, 255),
                  width=5)
    size = 108 if len(name) <= 8 else 92
    c.text((300, 150), name, size, (255, 255, 255, 255), stroke=14, stroke_fill=INK)
    c.text((300, 150), name, size, rgba("#FFD23F"), stroke=0)
    c.text((300, 232), "match  chain  play", 26, (255, 255, 255, 255), stroke=4, stroke_fill=INK)
    c.glow(4, (0, 0, 0, 90))
    return c.image()


def dialog_panel(w, h, band=True):
    """A cream card with a wooden rim and, unless asked otherwise, a title band."""
    c = Canvas(w, h)
    c.rounded((4, 10, w - 4, h - 2), 40, fill=(0, 0, 0, 70))
    c.rounded((0, 0, w - 4, h - 10), 40, fill=darker(scene_art.WOOD, 0.15))
    c.rounded((10, 10, w - 14, h - 20), 32, fill=rgba("#FFF4DC"))
    if band:
        c.gradient_rect((10, 10, w - 14, 110), rgba("#FFD98A"), rgba("#F5B94A"), radius=32)
        c.rounded((10, 80, w - 14, 110), 0, fill=rgba("#FFF4DC"))
    return c.image()


def wide_button(w, h, top, bottom, glyph=None):
    c = Canvas(w, h)
    edge = darker(bottom, 0.35)
    c.rounded((2, 6, w - 2, h - 2), h * 0.3, fill=edge)
    c.gradient_rect((2, 2, w - 2, h - 8), top, bottom, radius=h * 0.3)
    c.rounded((12, 8, w - 12, h * 0.42), h * 0.2, fill=(255, 255, 255, 60))
    cx, cy, r = h * 0.55, h / 2 - 3, h * 0.3
    if glyph == "bubble":  # a speech bubble: a social network
        c.ellipse((cx - r, cy - r * 0.8, cx + r, cy + r * 0.7), fill=(255, 255, 255, 235))
        c.polygon([(cx - r * 0.4, cy + r * 0.5), (cx - r * 0.8, cy + r * 1.05),
                   (cx + r * 0.1, cy + r * 0.6)], fill=(255, 255, 255, 235))
        for dx in (-0.45, 0, 0.45):
            c.circle(cx + dx * r, cy - r * 0.05, r * 0.13, fill=edge)
    elif glyph == "guest":  # a person
        c.circle(cx, cy - r * 0.45, r * 0.42, fill=(255, 255, 255, 235))
        c.ellipse((cx - r * 0.8, cy + r * 0.05, cx + r * 0.8, cy + r * 1.2), fill=(255, 255, 255, 235))
    return c.image()


def round_button(size, top, bottom, mark):
    c = Canvas(size, size)
    edge = darker(bottom, 0.35)
    c.circle(size / 2, size / 2 + 2, size / 2 - 1, fill=edge)
    c.gradient_rect((2, 1, size - 2, size - 4), top, bottom, radius=size / 2)
    w = max(3, size * 0.13)
    m = size * 0.3
    if mark == "x":
        c.line([(m, m), (size - m, size - m - 2)], (255, 255, 255, 255), w)
        c.line([(size - m, m), (m, size - m - 2)], (255, 255, 255, 255), w)
    else:
        c.line([(size / 2, m - 1), (size / 2, size - m - 1)], (255, 255, 255, 255), w)
        c.line([(m, size / 2 - 1), (size - m, size / 2 - 1)], (255, 255, 255, 255), w)
    return c.image()


def name_field(w, h):
    c = Canvas(w, h)
    c.rounded((0, 0, w, h), h * 0.3, fill=rgba("#2E9E3A"))
    c.rounded((5, 5, w - 5, h - 5), h * 0.26, fill=(255, 255, 255, 255))
    # a pencil at the right end says "tap to type"
    x, y = w - 50, h / 2
    c.polygon([(x - 16, y + 14), (x + 10, y - 12), (x + 18, y - 4), (x - 8, y + 22)],
              fill=rgba("#F5B94A"), outline=darker(rgba("#F5B94A"), 0.4), width=2)
    c.polygon([(x - 16, y + 14), (x - 8, y + 22), (x - 20, y + 26)], fill=(80, 60, 40, 255))
    return c.image()


def top_bar_strip():
    c = Canvas(720, 100)
    c.gradient_rect((0, 0, 720, 96), rgba("#3B6FB6"), rgba("#244C86"))
    c.rounded((0, 90, 720, 100), 0, fill=(0, 0, 0, 60))
    c.rounded((0, 0, 720, 6), 0, fill=(255, 255, 255, 50))
    return c.image()


def pill(w, h):
    c = Canvas(w, h)
    c.rounded((0, 0, w, h), h / 2, fill=(255, 255, 255, 200))
    c.rounded((3, 3, w - 3, h - 3), h / 2 - 3, fill=(18, 30, 60, 220))
    return c.image()


def level_badge():
    c = Canvas(84, 84)
    c.polygon(star(42, 44, 40, 28, n=8), fill=darker(scene_art.GOLD, 0.3))
    c.polygon(star(42, 42, 38, 27, n=8), fill=scene_art.GOLD)
    c.circle(42, 42, 22, fill=lighter(scene_art.GOLD, 0.35))
    return c.image()


def big_heart(size):
    c = Canvas(size, size)
    c.polygon(heart(size / 2, size / 2 + 2, size * 0.9), fill=rgba("#E8412C"),
              outline=rgba("#8A1A0E"), width=4)
    c.ellipse((size * 0.22, size * 0.2, size * 0.45, size * 0.4), fill=(255, 255, 255, 150))
    return c.image()


def energy_background(w, h):
    c = Canvas(w, h)
    c.rounded((0, 0, w, h), h / 2, fill=(255, 255, 255, 220))
    c.rounded((4, 4, w - 4, h - 4), h / 2 - 4, fill=(90, 30, 50, 215))
    return c.image()


def write(out):
    m = "menuscene/"
    out.png(m + "logo.png", logo(game_name()))
    out.png(m + "ui_dialog_login.png", dialog_panel(600, 640))
    out.png(m + "ui_dialog_nick.png", dialog_panel(600, 520))
    out.png(m + "ui_dialog_heart.png", dialog_panel(600, 600))
    # The message and question dialog every screen uses.
    out.png(m + "ui_dialog_confirm.png", dialog_panel(564, 430, band=False))
    out.png(m + "ui_login_weibo.png", wide_button(460, 100, rgba("#FF7A6B"), rgba("#D5382A"), "bubble"))
    out.png(m + "ui_login_qq.png", wide_button(460, 100, rgba("#6FC3FF"), rgba("#1F7AC8"), "bubble"))
    out.png(m + "ui_login_guest.png", wide_button(460, 100, rgba("#9BE07A"), rgba("#3E9E2E"), "guest"))
    out.png(m + "ui_btn_green.png", wide_button(300, 96, rgba("#9BE07A"), rgba("#3E9E2E")))
    out.png(m + "ui_btn_blue.png", wide_button(300, 96, rgba("#6FC3FF"), rgba("#1F7AC8")))
    out.png(m + "ui_btn_close.png", round_button(64, rgba("#FF8A7A"), rgba("#C8281A"), "x"))
    out.png(m + "ui_btn_plus.png", round_button(40, rgba("#9BE07A"), rgba("#2E9E3A"), "+"))
    out.png(m + "ui_nick_field.png", name_field(480, 90))
    out.png(m + "ui_topbar_bg.png", top_bar_strip())
    out.png(m + "ui_topbar_pill_gold.png", pill(200, 50))
    out.png(m + "ui_topbar_pill_diamond.png", pill(170, 50))
    out.png(m + "ui_topbar_track.png", pill(228, 28))
    out.png(m + "ui_level_badge.png", level_badge())
    out.png(m + "ui_top_coin.png", scene_art.coin(40))
    out.png(m + "ui_top_diamond.png", scene_art.diamond(40))
    out.png(m + "ui_energy_bg.png", energy_background(420, 70))
    out.png(m + "ui_heart_big.png", big_heart(110))
