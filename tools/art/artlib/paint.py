"""Anti-aliased flat drawing on RGBA canvases.

Everything is drawn at SS times the target size and reduced at the end, which
gives smooth edges without relying on PIL's (absent) anti-aliased polygons.
"""
import math
import random

from PIL import Image, ImageDraw, ImageFilter, ImageFont

SS = 4
FONT_DIR = "/usr/share/fonts/truetype/dejavu/"


def rgba(hex_colour, alpha=255):
    h = hex_colour.lstrip("#")
    return (int(h[0:2], 16), int(h[2:4], 16), int(h[4:6], 16), alpha)


def mix(c1, c2, t):
    return tuple(int(round(a + (b - a) * t)) for a, b in zip(c1, c2))


def lighter(c, t):
    return mix(c, (255, 255, 255, c[3]), t)


def darker(c, t):
    return mix(c, (0, 0, 0, c[3]), t)


def font(size, bold=True, condensed=False):
    name = "DejaVuSans"
    if condensed:
        name += "Condensed"
    if bold:
        name += "-Bold"
    return ImageFont.truetype(FONT_DIR + name + ".ttf", size)


class Canvas:
    """A supersampled RGBA drawing surface; coordinates are in target pixels, y down."""

    def __init__(self, w, h, background=(0, 0, 0, 0)):
        self.w, self.h = w, h
        self.img = Image.new("RGBA", (w * SS, h * SS), background)

    def _layer(self):
        return Image.new("RGBA", self.img.size, (0, 0, 0, 0))

    def _compose(self, layer):
        self.img = Image.alpha_composite(self.img, layer)

    @staticmethod
    def _pts(points):
        return [(x * SS, y * SS) for x, y in points]

    def polygon(self, points, fill=None, outline=None, width=0):
        layer = self._layer()
        d = ImageDraw.Draw(layer)
        if fill is not None:
            d.polygon(self._pts(points), fill=fill)
        if outline is not None and width > 0:
            pts = self._pts(points)
            d.line(pts + [pts[0]], fill=outline, width=int(width * SS), joint="curve")
        self._compose(layer)

    def ellipse(self, box, fill=None, outline=None, width=0):
        layer = self._layer()
        d = ImageDraw.Draw(layer)
        x0, y0, x1, y1 = box
        d.ellipse((x0 * SS, y0 * SS, x1 * SS, y1 * SS), fill=fill,
                  outline=outline, width=int(width * SS))
        self._compose(layer)

    def circle(self, cx, cy, r, fill=None, outline=None, width=0):
        self.ellipse((cx - r, cy - r, cx + r, cy + r), fill, outline, width)

    def rounded(self, box, radius, fill=None, outline=None, width=0):
        layer = self._layer()
        d = ImageDraw.Draw(layer)
        x0, y0, x1, y1 = box
        d.rounded_rectangle((x0 * SS, y0 * SS, x1 * SS, y1 * SS), radius=radius * SS,
                            fill=fill, outline=outline, width=int(width * SS))
        self._compose(layer)

    def line(self, points, fill, width):
        layer = self._layer()
        d = ImageDraw.Draw(layer)
        d.line(self._pts(points), fill=fill, width=int(width * SS), joint="curve")
        for x, y in points:  # round caps
            r = width / 2
            d.ellipse(((x - r) * SS, (y - r) * SS, (x + r) * SS, (y + r) * SS), fill=fill)
        self._compose(layer)

    def arc(self, box, start, end, fill, width):
        layer = self._layer()
        d = ImageDraw.Draw(layer)
        x0, y0, x1, y1 = box
        d.arc((x0 * SS, y0 * SS, x1 * SS, y1 * SS), start, end, fill=fill, width=int(width * SS))
        self._compose(layer)

    def text(self, xy, text, size, fill, anchor="mm", stroke=0, stroke_fill=None, bold=True,
             condensed=False):
        layer = self._layer()
        d = ImageDraw.Draw(layer)
        d.text((xy[0] * SS, xy[1] * SS), text, font=font(size * SS, bold, condensed), fill=fill,
               anchor=anchor, stroke_width=int(stroke * SS), stroke_fill=stroke_fill)
        self._compose(layer)

    def gradient_rect(self, box, top, bottom, radius=0):
        """Vertical gradient clipped to a (rounded) rectangle."""
        x0, y0, x1, y1 = [int(v * SS) for v in box]
        grad = Image.new("RGBA", self.img.size, (0, 0, 0, 0))
        gd = ImageDraw.Draw(grad)
        for y in range(y0, y1):
            t = (y - y0) / max(1, (y1 - y0 - 1))
            gd.line([(x0, y), (x1, y)], fill=mix(top, bottom, t))
        mask = Image.new("L", self.img.size, 0)
        ImageDraw.Draw(mask).rounded_rectangle((x0, y0, x1, y1), radius=radius * SS, fill=255)
        layer = self._layer()
        layer.paste(grad, (0, 0), mask)
        self._compose(layer)

    def glow(self, radius, colour):
        """Soft halo behind what has been drawn so far."""
        alpha = self.img.split()[3].filter(ImageFilter.GaussianBlur(radius * SS))
        halo = Image.new("RGBA", self.img.size, colour)
        halo.putalpha(alpha.point(lambda a: a * colour[3] // 255))
        self.img = Image.alpha_composite(halo, self.img)

    def paste(self, other, x, y):
        """Composites another canvas at (x, y) target pixels."""
        layer = self._layer()
        layer.paste(other.img, (int(x * SS), int(y * SS)))
        self._compose(layer)

    def image(self):
        return self.img.resize((self.w, self.h), Image.LANCZOS)


# ---- shapes -----------------------------------------------------------------

def hexagon(cx, cy, w, h):
    """Flat-topped hexagon filling a w x h box."""
    return [(cx - w / 2, cy), (cx - w / 4, cy - h / 2), (cx + w / 4, cy - h / 2),
            (cx + w / 2, cy), (cx + w / 4, cy + h / 2), (cx - w / 4, cy + h / 2)]


def regular(cx, cy, r, n, rotation=-90):
    return [(cx + r * math.cos(math.radians(rotation + i * 360 / n)),
             cy + r * math.sin(math.radians(rotation + i * 360 / n))) for i in range(n)]


def star(cx, cy, r_out, r_in, n=5, rotation=-90):
    pts = []
    for i in range(n * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rotation + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def heart(cx, cy, size):
    pts = []
    for i in range(64):
        t = 2 * math.pi * i / 64
        x = 16 * math.sin(t) ** 3
        y = 13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t)
        pts.append((cx + x * size / 34, cy - y * size / 34))
    return pts


def rng(seed):
    return random.Random(seed)
