"""Pictures of the item shop, the bullet upgrade and the result screens."""
from artlib.paint import Canvas, darker, lighter, rgba, star
import rank_art
import scene_art
import shop_art

M = "menuscene/"
WHITE = (255, 255, 255, 255)
GREEN, GREEN_DARK = rgba("#7EE06A"), rgba("#2E9E3A")
YELLOW, YELLOW_DARK = rgba("#FFE066"), rgba("#D08A00")
BLUE, BLUE_DARK = rgba("#6CC4FF"), rgba("#1F6FB2")
PURPLE, PURPLE_DARK = rgba("#C792EA"), rgba("#7B3FB0")
CREAM, CREAM_EDGE = rgba("#FFF4DC"), rgba("#C98B4A")


def slot_disabled(size=150):
    """An empty, locked slot of the item grid."""
    c = Canvas(size, size)
    c.rounded((6, 6, size - 6, size - 6), 22, fill=rgba("#8E8578", 200))
    c.rounded((14, 14, size - 14, size - 14), 16, fill=rgba("#B8AF9F", 200))
    cx, cy = size / 2, size / 2 + 6
    c.rounded((cx - 24, cy - 10, cx + 24, cy + 26), 6, fill=rgba("#6F6658"))
    c.arc((cx - 16, cy - 36, cx + 16, cy + 4), 180, 360, rgba("#6F6658"), 8)
    return c.image()


def smile(size=44):
    """The friend-point coin: a smiling face."""
    c = Canvas(size, size)
    r = size / 2 - 2
    c.circle(size / 2, size / 2, r, fill=rgba("#C0392B"))
    c.circle(size / 2, size / 2 - 1, r - 3, fill=rgba("#FF8FA3"))
    c.circle(size * 0.36, size * 0.4, size * 0.06, fill=WHITE)
    c.circle(size * 0.64, size * 0.4, size * 0.06, fill=WHITE)
    c.arc((size * 0.28, size * 0.35, size * 0.72, size * 0.75), 20, 160, WHITE, max(2, size // 14))
    return c.image()


def arrow(w=70, h=50):
    c = Canvas(w, h)
    c.polygon([(4, h * 0.32), (w * 0.55, h * 0.32), (w * 0.55, 4), (w - 4, h / 2), (w * 0.55, h - 4),
               (w * 0.55, h * 0.68), (4, h * 0.68)], fill=darker(GREEN, 0.35))
    c.polygon([(8, h * 0.38), (w * 0.58, h * 0.38), (w * 0.58, 12), (w - 12, h / 2), (w * 0.58, h - 12),
               (w * 0.58, h * 0.62), (8, h * 0.62)], fill=GREEN)
    return c.image()


def power_icon(size=40):
    """A small lightning bolt beside a bullet's power."""
    c = Canvas(size, size)
    s = size
    c.polygon([(s * 0.58, 2), (s * 0.18, s * 0.56), (s * 0.46, s * 0.56), (s * 0.36, s - 2),
               (s * 0.84, s * 0.4), (s * 0.54, s * 0.4)], fill=YELLOW_DARK)
    c.polygon([(s * 0.56, 7), (s * 0.26, s * 0.52), (s * 0.5, s * 0.52), (s * 0.42, s - 9),
               (s * 0.76, s * 0.44), (s * 0.5, s * 0.44)], fill=YELLOW)
    return c.image()


def box(w, h, fill, edge, radius=20):
    c = Canvas(w, h)
    c.rounded((2, 2, w - 2, h - 2), radius, fill=edge)
    c.rounded((6, 6, w - 6, h - 8), radius - 4, fill=fill)
    return c.image()


def card(w=200, h=260):
    """The frame of a defeated enemy's card."""
    c = Canvas(w, h)
    c.rounded((2, 2, w - 2, h - 2), 18, fill=rgba("#8A5A2B"))
    c.rounded((8, 8, w - 8, h - 8), 14, fill=rgba("#FFE9B8"))
    c.rounded((16, 16, w - 16, h - 70), 10, fill=rgba("#9AD0F5"))
    c.ellipse((30, h - 110, w - 30, h - 80), fill=rgba("#6AA84F", 160))
    return c.image()


def card_slot(w=220, h=280):
    """Where the cards land: a dashed outline."""
    c = Canvas(w, h)
    c.rounded((4, 4, w - 4, h - 4), 20, fill=(255, 255, 255, 40))
    for x in range(20, w - 20, 24):
        c.line([(x, 6), (x + 12, 6)], (255, 255, 255, 160), 3)
        c.line([(x, h - 6), (x + 12, h - 6)], (255, 255, 255, 160), 3)
    for y in range(20, h - 20, 24):
        c.line([(6, y), (6, y + 12)], (255, 255, 255, 160), 3)
        c.line([(w - 6, y), (w - 6, y + 12)], (255, 255, 255, 160), 3)
    return c.image()


def share_symbol(c, cx, cy, r):
    for dx, dy in ((-0.55, 0), (0.5, -0.55), (0.5, 0.55)):
        c.circle(cx + dx * r, cy + dy * r, r * 0.28, fill=WHITE)
    c.line([(cx - 0.55 * r, cy), (cx + 0.5 * r, cy - 0.55 * r)], WHITE, 5)
    c.line([(cx - 0.55 * r, cy), (cx + 0.5 * r, cy + 0.55 * r)], WHITE, 5)


def draw(out):
    pictures = {
        "ui_title_items.png": rank_art.word("ITEMS", 360, 80, WHITE, GREEN_DARK),
        "ui_title_new_score.png": rank_art.word("NEW HIGH SCORE!", 480, 90, YELLOW, rgba("#B03A00")),
        "ui_title_level_up.png": rank_art.word("LEVEL UP!", 420, 100, YELLOW, PURPLE_DARK),
        "ui_title_result.png": rank_art.word("RESULT", 360, 90, WHITE, BLUE_DARK),
        "ui_title_bullet.png": rank_art.word("BULLET UPGRADE", 420, 70, WHITE, rgba("#C0661A")),
        "ui_word_max.png": rank_art.word("MAX", 140, 60, YELLOW, rgba("#B03A00")),
        "ui_shop_slot_disable.png": slot_disabled(),
        "ui_icon_smile.png": smile(),
        "ui_arrow.png": arrow(),
        "ui_power_icon.png": power_icon(),
        "ui_bullet_box.png": box(600, 190, rgba("#FFF8E6"), CREAM_EDGE),
        "ui_hero_box.png": box(600, 190, rgba("#E8F4FF"), rgba("#6A9CC9")),
        "ui_result_box.png": box(600, 400, rgba("#FFF8E6"), CREAM_EDGE, 26),
        "ui_desc_box.png": box(600, 110, rgba("#FFFDF6"), rgba("#D9B98A")),
        "ui_btn_start.png": rank_art.text_button(300, 110, "START", GREEN, GREEN_DARK),
        "ui_btn_upgrade.png": rank_art.text_button(200, 80, "UPGRADE", YELLOW, YELLOW_DARK),
        "ui_btn_ranking.png": rank_art.text_button(280, 100, "RANKING", YELLOW, YELLOW_DARK),
        "ui_btn_again.png": rank_art.text_button(280, 100, "PLAY AGAIN", GREEN, GREEN_DARK),
        "ui_btn_share.png": rank_art.text_button(240, 90, "SHARE", BLUE, BLUE_DARK),
        "ui_btn_share_round.png": rank_art.round_button(share_symbol, BLUE, BLUE_DARK, 80),
        "ui_enemy_card.png": card(),
        "ui_card_slot.png": card_slot(),
        "ui_dialog_score.png": shop_art.panel(600, 560, header=rgba("#FFB347")),
        "ui_dialog_level.png": shop_art.panel(600, 560, header=PURPLE),
    }
    for name, image in pictures.items():
        out.png(M + name, image)
    return sorted(pictures)
