"""Pictures of the pause menu, the item offer and the settings dialog."""
from artlib.paint import Canvas, darker, lighter, rgba
import rank_art
import scene_art

M = "menuscene/"
WHITE = (255, 255, 255, 255)
CREAM = rgba("#FFF4DC")
WOOD = rgba("#8C6D46")
GREEN, GREEN_DARK = rank_art.GREEN, rank_art.GREEN_DARK
BLUE, BLUE_DARK = rank_art.BLUE, rank_art.BLUE_DARK
RED, RED_DARK = rank_art.RED, rank_art.RED_DARK
ORANGE, ORANGE_DARK = rank_art.ORANGE, rank_art.ORANGE_DARK
GREY, GREY_DARK = rank_art.GREY, rank_art.GREY_DARK
SINA, SINA_DARK = rgba("#FF7A5C"), rgba("#C0392B")
QQ, QQ_DARK = rgba("#5DADE2"), rgba("#1F618D")


def panel(w, h):
    """The cream board with a wooden rim that every dialog stands on."""
    c = Canvas(w, h)
    c.rounded((0, 6, w, h), 36, fill=darker(WOOD, 0.3))
    c.rounded((0, 0, w, h - 6), 36, fill=WOOD)
    c.rounded((12, 12, w - 12, h - 18), 28, fill=CREAM)
    return c.image()


def _note(c, cx, cy, r, colour):
    c.circle(cx - r * 0.35, cy + r * 0.45, r * 0.32, fill=colour)
    c.line([(cx - r * 0.05, cy + r * 0.45), (cx - r * 0.05, cy - r * 0.7)], colour, r * 0.16)
    c.line([(cx - r * 0.05, cy - r * 0.7), (cx + r * 0.55, cy - r * 0.45)], colour, r * 0.16)


def _speaker(c, cx, cy, r, colour):
    c.polygon([(cx - r * 0.8, cy - r * 0.3), (cx - r * 0.4, cy - r * 0.3), (cx + r * 0.1, cy - r * 0.75),
               (cx + r * 0.1, cy + r * 0.75), (cx - r * 0.4, cy + r * 0.3), (cx - r * 0.8, cy + r * 0.3)],
              fill=colour)
    c.arc((cx - r * 0.1, cy - r * 0.45, cx + r * 0.5, cy + r * 0.45), -60, 60, colour, r * 0.12)
    c.arc((cx - r * 0.1, cy - r * 0.8, cx + r * 0.85, cy + r * 0.8), -60, 60, colour, r * 0.12)


def sound_switch(symbol, on, size=110):
    """A round switch: its sound symbol lit when on, greyed and struck through when off."""
    c = Canvas(size, size)
    r = size / 2 - 3
    top, bottom = (GREEN, GREEN_DARK) if on else (GREY, GREY_DARK)
    c.circle(size / 2, size / 2 + 2, r, fill=darker(bottom, 0.35))
    c.circle(size / 2, size / 2 - 1, r - 3, fill=bottom)
    c.circle(size / 2, size / 2 - 4, r - 7, fill=top)
    symbol(c, size / 2, size / 2 - 3, r * 0.6, WHITE)
    if not on:
        k = r * 0.55
        c.line([(size / 2 - k, size / 2 - 3 - k), (size / 2 + k, size / 2 - 3 + k)], RED_DARK, 9)
    return c.image()


def smile(size):
    """Friend points: a smiling face."""
    c = Canvas(size, size)
    s = size
    c.circle(s / 2, s / 2, s / 2 - 2, fill=darker(rgba("#FFD23F"), 0.3))
    c.circle(s / 2, s / 2 - 2, s / 2 - 6, fill=rgba("#FFD23F"))
    c.circle(s * 0.36, s * 0.4, s * 0.07, fill=rgba("#6B3E00"))
    c.circle(s * 0.64, s * 0.4, s * 0.07, fill=rgba("#6B3E00"))
    c.arc((s * 0.28, s * 0.38, s * 0.72, s * 0.74), 20, 160, rgba("#6B3E00"), s * 0.06)
    return c.image()


def check_mark(size):
    c = Canvas(size, size)
    c.circle(size / 2, size / 2, size / 2 - 2, fill=WHITE)
    c.circle(size / 2, size / 2, size / 2 - 5, fill=GREEN_DARK)
    c.line([(size * 0.28, size * 0.52), (size * 0.45, size * 0.68), (size * 0.74, size * 0.34)], WHITE,
           size * 0.11)
    return c.image()


def shade(w, h):
    """Laid over a button that cannot be used."""
    c = Canvas(w, h)
    c.rounded((2, 2, w - 2, h - 2), h * 0.3, fill=(30, 30, 40, 150))
    return c.image()


def draw(out):
    b = rank_art.text_button
    out.png(M + "dlg_panel_pause.png", panel(560, 660))
    out.png(M + "dlg_panel_item.png", panel(600, 760))
    out.png(M + "dlg_panel_settings.png", panel(600, 820))
    out.png(M + "dlg_title_pause.png", rank_art.word("PAUSED", 360, 90, WHITE, BLUE_DARK))
    out.png(M + "dlg_title_settings.png", rank_art.word("SETTINGS", 400, 90, WHITE, BLUE_DARK))
    out.png(M + "dlg_btn_resume.png", b(360, 100, "RESUME", GREEN, GREEN_DARK))
    out.png(M + "dlg_btn_endgame.png", b(360, 100, "END GAME", RED, RED_DARK))
    out.png(M + "dlg_btn_buy.png", b(300, 100, "BUY", GREEN, GREEN_DARK))
    out.png(M + "dlg_btn_bind_sina.png", b(360, 90, "BIND SINA WEIBO", SINA, SINA_DARK))
    out.png(M + "dlg_btn_bind_qq.png", b(360, 90, "BIND TENCENT WEIBO", QQ, QQ_DARK))
    out.png(M + "dlg_btn_bind_sina_off.png", b(360, 90, "BIND SINA WEIBO", GREY, GREY_DARK))
    out.png(M + "dlg_btn_bind_qq_off.png", b(360, 90, "BIND TENCENT WEIBO", GREY, GREY_DARK))
    out.png(M + "dlg_btn_logout.png", b(360, 90, "LOG OUT", ORANGE, ORANGE_DARK))
    out.png(M + "dlg_wav_on.png", sound_switch(_speaker, True))
    out.png(M + "dlg_wav_off.png", sound_switch(_speaker, False))
    out.png(M + "dlg_mid_on.png", sound_switch(_note, True))
    out.png(M + "dlg_mid_off.png", sound_switch(_note, False))
    out.png(M + "dlg_word_effects.png", rank_art.word("EFFECTS", 200, 50, WOOD, CREAM))
    out.png(M + "dlg_word_music.png", rank_art.word("MUSIC", 200, 50, WOOD, CREAM))
    out.png(M + "dlg_smile.png", smile(80))
    out.png(M + "dlg_bound.png", check_mark(56))
    out.png(M + "dlg_shade.png", shade(360, 90))
    titles = {9: "COLOUR BANDS", 10: "TIME BONUS", 11: "RAINBOW START", 12: "CONTINUE"}
    for item, text in titles.items():
        out.png(M + "dlg_title_item%02d.png" % item, rank_art.word(text, 480, 90, rgba("#FFE66D"), ORANGE_DARK))
    # The offer shows its item larger than the shop does.
    for item in titles:
        big = scene_art.item_icon(item).resize((160, 160))
        out.png(M + "dlg_item%02d.png" % item, big)
