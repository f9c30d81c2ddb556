"""Pictures of the home ranking, the top 10, the invitations and the player card."""
from artlib.paint import Canvas, darker, font, heart, lighter, regular, rgba, star

M = "menuscene/"
GREEN, GREEN_DARK = rgba("#7EE06A"), rgba("#2E9E3A")
BLUE, BLUE_DARK = rgba("#6CC4FF"), rgba("#1F6FB2")
ORANGE, ORANGE_DARK = rgba("#FFB347"), rgba("#C0661A")
RED, RED_DARK = rgba("#FF6B5B"), rgba("#B02A1E")
GREY, GREY_DARK = rgba("#C9CED6"), rgba("#6F7782")
CREAM = rgba("#FFF4DC")
WHITE = (255, 255, 255, 255)


def _fit(text, size, width):
    while size > 8 and font(size).getlength(text) > width:
        size -= 1
    return size


def round_button(symbol, top, bottom, size=96):
    """A round button with a white symbol drawn by `symbol(canvas, cx, cy, r)`."""
    c = Canvas(size, size)
    r = size / 2 - 3
    edge = darker(bottom, 0.35)
    c.circle(size / 2, size / 2 + 2, r, fill=edge)
    c.circle(size / 2, size / 2 - 1, r - 3, fill=bottom)
    c.circle(size / 2, size / 2 - 4, r - 7, fill=top)
    c.ellipse((size * 0.25, size * 0.12, size * 0.75, size * 0.38), fill=(255, 255, 255, 60))
    symbol(c, size / 2, size / 2 - 3, r - 12)
    return c.image()


def _gear(c, cx, cy, r):
    c.polygon(star(cx, cy, r, r * 0.72, n=8, rotation=0), fill=WHITE)
    c.circle(cx, cy, r * 0.35, fill=GREY_DARK)


def _letter(c, cx, cy, r):
    box = (cx - r, cy - r * 0.65, cx + r, cy + r * 0.65)
    c.rounded(box, 4, fill=WHITE)
    c.line([(box[0] + 3, box[1] + 3), (cx, cy + 2), (box[2] - 3, box[1] + 3)], darker(BLUE, 0.3), 4)


def _paw(c, cx, cy, r):
    c.ellipse((cx - r * 0.55, cy - r * 0.05, cx + r * 0.55, cy + r * 0.8), fill=WHITE)
    for dx, dy in ((-0.7, -0.35), (-0.25, -0.8), (0.25, -0.8), (0.7, -0.35)):
        c.circle(cx + dx * r, cy + dy * r, r * 0.24, fill=WHITE)


def _calendar(c, cx, cy, r):
    c.rounded((cx - r, cy - r * 0.8, cx + r, cy + r * 0.9), 6, fill=WHITE)
    c.rounded((cx - r, cy - r * 0.8, cx + r, cy - r * 0.3), 6, fill=RED)
    c.polygon(regular(cx, cy + r * 0.3, r * 0.42, 5), fill=ORANGE)


def _person_plus(c, cx, cy, r):
    c.circle(cx - r * 0.2, cy - r * 0.35, r * 0.38, fill=WHITE)
    c.ellipse((cx - r * 0.85, cy + r * 0.1, cx + r * 0.45, cy + r * 1.0), fill=WHITE)
    c.line([(cx + r * 0.55, cy - r * 0.2), (cx + r * 1.0, cy - r * 0.2)], WHITE, 6)
    c.line([(cx + r * 0.775, cy - r * 0.45), (cx + r * 0.775, cy + r * 0.05)], WHITE, 6)


def _cross(c, cx, cy, r):
    k = r * 0.6
    c.line([(cx - k, cy - k), (cx + k, cy + k)], WHITE, 9)
    c.line([(cx - k, cy + k), (cx + k, cy - k)], WHITE, 9)


def _glyph(text):
    def draw(c, cx, cy, r):
        c.text((cx, cy + 2), text, int(r * 1.6), WHITE)
    return draw


def _pen(c, cx, cy, r):
    c.polygon([(cx - r * 0.8, cy + r * 0.8), (cx - r * 0.55, cy + r * 0.15), (cx + r * 0.45, cy - r * 0.85),
               (cx + r * 0.85, cy - r * 0.45), (cx - r * 0.15, cy + r * 0.55)], fill=WHITE)
    c.polygon([(cx - r * 0.8, cy + r * 0.8), (cx - r * 0.62, cy + r * 0.33), (cx - r * 0.33, cy + r * 0.62)],
              fill=darker(ORANGE, 0.3))


def _heart(c, cx, cy, r):
    c.polygon(heart(cx, cy, r * 1.7), fill=WHITE)


def text_button(w, h, text, top, bottom):
    c = Canvas(w, h)
    edge = darker(bottom, 0.35)
    c.rounded((2, 6, w - 2, h - 2), h * 0.3, fill=edge)
    c.gradient_rect((2, 2, w - 2, h - 8), top, bottom, radius=h * 0.3)
    c.rounded((12, 8, w - 12, h * 0.42), h * 0.2, fill=(255, 255, 255, 60))
    size = _fit(text, int(h * 0.42), w - 30)
    c.text((w / 2, h / 2 - 3), text, size, WHITE, stroke=3, stroke_fill=edge)
    return c.image()


def badge(size=40):
    c = Canvas(size, size)
    c.circle(size / 2, size / 2, size / 2 - 1, fill=WHITE)
    c.circle(size / 2, size / 2, size / 2 - 4, fill=RED)
    c.text((size / 2, size / 2 + 1), "!", int(size * 0.6), WHITE)
    return c.image()


def word(text, w, h, fill, stroke):
    c = Canvas(w, h)
    size = _fit(text, int(h * 0.7), w - 12)
    c.text((w / 2, h / 2), text, size, fill, stroke=4, stroke_fill=stroke)
    return c.image()


def row_background(w, h, fill, edge):
    c = Canvas(w, h)
    c.rounded((2, 2, w - 2, h - 2), 18, fill=edge)
    c.rounded((5, 5, w - 5, h - 7), 15, fill=fill)
    return c.image()


def top10_row(w, h):
    c = Canvas(w, h)
    c.rounded((2, 4, w - 2, h - 2), 20, fill=darker(ORANGE_DARK, 0.2))
    c.gradient_rect((4, 4, w - 4, h - 9), lighter(ORANGE, 0.25), ORANGE, radius=18)
    for i, x in enumerate((60, 110, 160)):
        c.polygon(star(x, h / 2 - 2, 20 - 3 * i, 9 - i), fill=rgba("#FFE66D"), outline=ORANGE_DARK, width=2)
    c.text((w / 2 + 30, h / 2 - 2), "TOP 10 OF ALL PLAYERS", _fit("TOP 10 OF ALL PLAYERS", 34, w - 300),
           WHITE, stroke=3, stroke_fill=ORANGE_DARK)
    c.polygon([(w - 60, h / 2 - 20), (w - 30, h / 2 - 2), (w - 60, h / 2 + 16)], fill=WHITE)
    return c.image()


def default_avatar(size=96):
    c = Canvas(size, size)
    c.circle(size / 2, size / 2, size / 2 - 2, fill=GREY, outline=WHITE, width=4)
    c.circle(size / 2, size * 0.4, size * 0.2, fill=WHITE)
    c.ellipse((size * 0.2, size * 0.62, size * 0.8, size * 1.05), fill=WHITE)
    return c.image()


def star_icon(size, on=True):
    c = Canvas(size, size)
    fill = rgba("#FFD23F") if on else GREY
    c.polygon(star(size / 2, size / 2 + 1, size / 2 - 2, size / 4 - 1), fill=fill, outline=darker(fill, 0.4),
              width=2)
    return c.image()


def hand_bar(size):
    c = Canvas(size, size)
    c.circle(size / 2, size / 2, size / 2 - 2, outline=rgba("#FFC83D"), width=5)
    return c.image()


def divider(w):
    c = Canvas(w, 6)
    c.rounded((0, 1, w, 5), 2, fill=(140, 110, 80, 160))
    return c.image()


def clock_icon(size):
    c = Canvas(size, size)
    c.circle(size / 2, size / 2, size / 2 - 2, fill=WHITE, outline=BLUE_DARK, width=4)
    c.line([(size / 2, size / 2), (size / 2, size * 0.22)], BLUE_DARK, 4)
    c.line([(size / 2, size / 2), (size * 0.72, size / 2)], BLUE_DARK, 4)
    return c.image()


def draw(out):
    buttons = {
        "rank_btn_settings.png": (_gear, GREY, GREY_DARK),
        "rank_btn_messages.png": (_letter, BLUE, BLUE_DARK),
        "rank_btn_petshop.png": (_paw, ORANGE, ORANGE_DARK),
        "rank_btn_signin.png": (_calendar, GREEN, GREEN_DARK),
        "rank_btn_invite.png": (_person_plus, rgba("#C792EA"), rgba("#7B3FB0")),
        "rank_btn_exit.png": (_cross, RED, RED_DARK),
        "rank_btn_help.png": (_glyph("?"), BLUE, BLUE_DARK),
    }
    for name, (symbol, top, bottom) in buttons.items():
        out.png(M + name, round_button(symbol, top, bottom))
    out.png(M + "rank_btn_close.png", round_button(_cross, RED, RED_DARK, 72))
    out.png(M + "rank_btn_info.png", round_button(_glyph("i"), BLUE, BLUE_DARK, 64))
    out.png(M + "rank_btn_alias.png", round_button(_pen, ORANGE, ORANGE_DARK, 64))
    out.png(M + "rank_btn_heart.png", round_button(_heart, RED, RED_DARK, 64))
    out.png(M + "rank_btn_play.png", text_button(300, 110, "PLAY", GREEN, GREEN_DARK))
    out.png(M + "rank_btn_ok.png", text_button(240, 90, "OK", GREEN, GREEN_DARK))
    out.png(M + "rank_btn_take_pet.png", text_button(300, 90, "TAKE ALONG", ORANGE, ORANGE_DARK))
    out.png(M + "rank_btn_invite_friend.png", text_button(180, 70, "INVITE", GREEN, GREEN_DARK))
    out.png(M + "rank_btn_invited.png", text_button(180, 70, "INVITED", GREY, GREY_DARK))
    out.png(M + "rank_badge.png", badge())
    out.png(M + "rank_title_week.png", word("WEEKLY RANKING", 420, 70, WHITE, BLUE_DARK))
    out.png(M + "title_top10.png", word("TOP 10", 360, 90, rgba("#FFE66D"), ORANGE_DARK))
    out.png(M + "title_lastweek.png", word("LAST WEEK", 360, 90, rgba("#FFE66D"), BLUE_DARK))
    out.png(M + "rank_title_invite.png", word("INVITE FRIENDS", 420, 80, WHITE, rgba("#7B3FB0")))
    out.png(M + "rank_title_player.png", word("PLAYER", 300, 80, WHITE, BLUE_DARK))
    out.png(M + "rank_word_days.png", word("DAYS", 110, 44, WHITE, BLUE_DARK))
    out.png(M + "rank_word_hours.png", word("HOURS", 120, 44, WHITE, BLUE_DARK))
    out.png(M + "rank_clock.png", clock_icon(48))
    out.png(M + "rank_row.png", row_background(660, 110, CREAM, rgba("#C9A46B")))
    out.png(M + "rank_row_own.png", row_background(660, 110, rgba("#FFF0A8"), rgba("#E0A000")))
    out.png(M + "rank_row_top10.png", top10_row(660, 110))
    out.png(M + "rank_default_avatar.png", default_avatar())
    out.png(M + "rank_hand_bar.png", hand_bar(88))
    out.png(M + "rank_star.png", star_icon(44))
    out.png(M + "rank_divider.png", divider(600))
