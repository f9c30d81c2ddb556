"""Pictures of the inbox, the daily sign-in calendar and the luck wheel.

Words are not drawn here: the screens write their captions from the text table.
"""
import math

from PIL import Image, ImageDraw

from artlib.paint import SS, Canvas, darker, font, heart, lighter, mix, rgba, star
import scene_art

CREAM = rgba("#FBEFD5")
CREAM_DARK = rgba("#E9D3A6")
BROWN = rgba("#7A4E2A")
GREEN_TOP, GREEN_BOTTOM = rgba("#8EE07A"), rgba("#2E9E3A")
GREY_TOP, GREY_BOTTOM = rgba("#C9CDD2"), rgba("#7D858E")
RED = rgba("#E8412C")
BLUE = rgba("#56B4E9")

# Wheel sectors, centred on 18 + 36 k degrees counted anticlockwise from the pointer at the
# top: the dial turned clockwise by that angle shows the sector under the pointer. The game's
# stop angles pick these sectors; the two wheels share the layout.
FIRST_WHEEL = [5, 20, 4, 5, 2, 10, 2, 4, 2, 4]
SECOND_WHEEL = [3, 10, 2, 3, 1, 5, 1, 2, 1, 2]
SECTOR_COLOURS = ["#E69F00", "#56B4E9", "#009E73", "#F0E442", "#0072B2", "#D55E00", "#CC79A7",
                  "#9B5DE5", "#7EE06A", "#FF8FD8"]


def window(w, h):
    """The frame of a full-screen panel: a wooden rim around a cream page."""
    c = Canvas(w, h)
    c.rounded((0, 6, w, h), 36, fill=darker(BROWN, 0.3))
    c.rounded((0, 0, w, h - 6), 36, fill=BROWN)
    c.rounded((14, 14, w - 14, h - 20), 26, fill=CREAM)
    c.rounded((14, 14, w - 14, 120), 26, fill=rgba("#F2B05E"))
    c.rounded((14, 90, w - 14, 124), 0, fill=rgba("#F2B05E"))
    return c.image()


def tab(selected):
    w, h = 150, 72
    c = Canvas(w, h)
    if selected:
        c.rounded((2, 2, w - 2, h + 20), 22, fill=CREAM, outline=BROWN, width=4)
    else:
        c.rounded((6, 8, w - 6, h + 20), 20, fill=rgba("#D9A066"), outline=darker(BROWN, 0.1),
                  width=3)
    return c.image()


def close_button():
    c = Canvas(80, 80)
    c.circle(40, 42, 36, fill=darker(RED, 0.35))
    c.circle(40, 38, 34, fill=RED, outline=(255, 255, 255, 255), width=4)
    for a, b in (((26, 24), (54, 52)), ((54, 24), (26, 52))):
        c.line([a, b], (255, 255, 255, 255), 8)
    return c.image()


def wide_button(w, h, grey=False):
    top, bottom = (GREY_TOP, GREY_BOTTOM) if grey else (GREEN_TOP, GREEN_BOTTOM)
    return scene_art.button(w, h, "", top, bottom)


def badge():
    c = Canvas(44, 44)
    c.circle(22, 22, 20, fill=RED, outline=(255, 255, 255, 255), width=3)
    return c.image()


def list_background(w, h):
    c = Canvas(w, h)
    c.rounded((0, 0, w, h), 22, fill=CREAM_DARK)
    c.rounded((6, 6, w - 6, h - 6), 18, fill=rgba("#FFF8EA"))
    return c.image()


def divider(w):
    c = Canvas(w, 4)
    c.rounded((0, 0, w, 4), 2, fill=mix(CREAM_DARK, BROWN, 0.3))
    return c.image()


def default_avatar():
    c = Canvas(96, 96)
    c.circle(48, 48, 46, fill=rgba("#C8D6E5"), outline=(255, 255, 255, 255), width=4)
    c.circle(48, 40, 18, fill=rgba("#8395A7"))
    c.ellipse((20, 62, 76, 110), fill=rgba("#8395A7"))
    return c.image()


def icon(kind):
    s = 44
    c = Canvas(s, s)
    if kind == "heart":
        c.polygon(heart(22, 23, 40), fill=RED, outline=darker(RED, 0.4), width=2)
    elif kind == "gold":
        return scene_art.coin(s)
    elif kind == "diamond":
        return scene_art.diamond(s)
    elif kind == "face":
        c.circle(22, 22, 20, fill=rgba("#FFD23F"), outline=darker(rgba("#FFD23F"), 0.4), width=2)
        c.circle(15, 18, 3, fill=(40, 30, 20, 255))
        c.circle(29, 18, 3, fill=(40, 30, 20, 255))
        c.arc((12, 16, 32, 34), 20, 160, (40, 30, 20, 255), 3)
    elif kind == "pet":
        paw = rgba("#9B5DE5")
        c.ellipse((11, 20, 33, 40), fill=paw)
        for x, y in ((9, 13), (18, 7), (27, 7), (36, 13)):
            c.circle(x, y + 2, 5, fill=paw)
    elif kind == "give":
        box = rgba("#009E73")
        c.rounded((5, 18, 39, 41), 4, fill=box)
        c.rounded((3, 12, 41, 20), 3, fill=lighter(box, 0.2))
        c.rounded((19, 12, 25, 41), 0, fill=rgba("#F0E442"))
        c.ellipse((10, 3, 22, 14), outline=rgba("#F0E442"), width=3)
        c.ellipse((22, 3, 34, 14), outline=rgba("#F0E442"), width=3)
    return c.image()


def day_cell(selected):
    s = 112
    c = Canvas(s, s)
    if selected:
        c.rounded((0, 0, s, s), 18, fill=rgba("#FFB347"), outline=rgba("#E07B00"), width=4)
        c.rounded((8, 8, s - 8, s - 8), 12, fill=rgba("#FFE3A8"))
    else:
        c.rounded((2, 2, s - 2, s - 2), 18, fill=CREAM_DARK, outline=mix(CREAM_DARK, BROWN, 0.4),
                  width=3)
        c.rounded((9, 9, s - 9, s - 9), 12, fill=rgba("#FFF8EA"))
    return c.image()


def checked():
    c = Canvas(60, 60)
    c.circle(30, 30, 27, fill=rgba("#2E9E3A"), outline=(255, 255, 255, 255), width=4)
    c.line([(17, 31), (26, 41), (44, 20)], (255, 255, 255, 255), 7)
    return c.image()


def _sector_label(img, cx, cy, radius, angle_ccw, text, size):
    """The label of a sector, upright along the sector's radius (supersampled coordinates)."""
    f = font(size * SS)
    box = ImageDraw.Draw(img).textbbox((0, 0), text, font=f, stroke_width=3 * SS)
    tw, th = box[2] - box[0] + 8, box[3] - box[1] + 8
    label = Image.new("RGBA", (tw, th), (0, 0, 0, 0))
    ImageDraw.Draw(label).text((tw / 2, th / 2), text, font=f, fill=(255, 255, 255, 255),
                               anchor="mm", stroke_width=3 * SS, stroke_fill=(60, 40, 20, 255))
    # Upright when the sector is under the pointer: turned by the sector's own angle.
    label = label.rotate(angle_ccw, resample=Image.BICUBIC, expand=True)
    a = math.radians(-90 - angle_ccw)
    x = cx * SS + math.cos(a) * radius * SS - label.width / 2
    y = cy * SS + math.sin(a) * radius * SS - label.height / 2
    img.alpha_composite(label, (int(x), int(y)))


def dial(values):
    s = 520
    r = s / 2 - 6
    c = Canvas(s, s)
    cx = cy = s / 2
    c.circle(cx, cy, r + 4, fill=BROWN)
    for k in range(10):
        # PIL angles run clockwise from +x (y down); anticlockwise from the top is -90 - a.
        a0, a1 = -90 - (36 * k + 36), -90 - 36 * k
        pts = [(cx, cy)] + [(cx + r * math.cos(math.radians(a0 + (a1 - a0) * t / 24)),
                             cy + r * math.sin(math.radians(a0 + (a1 - a0) * t / 24)))
                            for t in range(25)]
        col = rgba(SECTOR_COLOURS[k])
        c.polygon(pts, fill=col, outline=lighter(col, 0.5), width=2)
    for k in range(10):
        _sector_label(c.img, cx, cy, r * 0.68, 18 + 36 * k, "x%d" % values[k], 40)
    for k in range(20):
        a = math.radians(k * 18)
        c.circle(cx + (r + 1) * math.cos(a), cy + (r + 1) * math.sin(a), 5,
                 fill=(255, 240, 190, 255))
    return c.image()


def pointer():
    c = Canvas(70, 100)
    c.polygon([(6, 8), (64, 8), (35, 96)], fill=RED, outline=(255, 255, 255, 255), width=4)
    c.circle(35, 22, 9, fill=(255, 255, 255, 230))
    return c.image()


def hub():
    c = Canvas(150, 150)
    c.circle(75, 75, 72, fill=BROWN)
    c.circle(75, 75, 64, fill=rgba("#FFD23F"), outline=rgba("#B7791F"), width=4)
    return c.image()


def cover(w, h):
    c = Canvas(w, h)
    c.rounded((2, 2, w - 2, h - 8), h * 0.3, fill=(90, 90, 100, 170))
    return c.image()


def unknown(w, h):
    """Stands where a result will show: a question mark on a plate."""
    c = Canvas(w, h)
    c.rounded((0, 0, w, h), h / 2, fill=mix(CREAM_DARK, BROWN, 0.25))
    c.text((w / 2, h / 2), "?", int(h * 0.7), (255, 255, 255, 255), stroke=3,
           stroke_fill=BROWN)
    return c.image()


def pictures():
    """(file name in "menuscene/", picture) of every picture of these screens."""
    out = [
        ("msg_window.png", window(680, 1120)),
        ("msg_tab.png", tab(False)),
        ("msg_tab_on.png", tab(True)),
        ("msg_close.png", close_button()),
        ("msg_button.png", wide_button(240, 88)),
        ("msg_button_grey.png", wide_button(240, 88, grey=True)),
        ("msg_button_small.png", wide_button(150, 64)),
        ("msg_badge.png", badge()),
        ("msg_list_bg.png", list_background(620, 800)),
        ("msg_divider.png", divider(580)),
        ("msg_avatar_default.png", default_avatar()),
        ("signin_cell.png", day_cell(False)),
        ("signin_cell_on.png", day_cell(True)),
        ("signin_checked.png", checked()),
        ("signin_grid_bg.png", list_background(620, 580)),
        ("signin_desc_bg.png", list_background(620, 190)),
        ("wheel_pan_1.png", dial(FIRST_WHEEL)),
        ("wheel_pan_2.png", dial(SECOND_WHEEL)),
        ("wheel_pointer.png", pointer()),
        ("wheel_hub.png", hub()),
        ("wheel_cover.png", cover(240, 88)),
        ("wheel_unknown.png", unknown(150, 60)),
    ]
    for kind in ("heart", "gold", "diamond", "face", "pet", "give"):
        out.append(("msg_icon_%s.png" % kind, icon(kind)))
    return out


def write(out):
    for name, picture in pictures():
        out.png("menuscene/" + name, picture)
