"""Bitmap fonts in the common text ".fnt" form, rendered from DejaVu glyphs."""
from PIL import Image, ImageDraw

from . import atlas, paint


def build(face, size, chars, fill_top, fill_bottom, stroke, stroke_colour, page_file,
          shadow=None):
    """Returns (page image, fnt text). Glyphs get a vertical gradient and an outline."""
    f = paint.font(size, bold=True)
    ascent, descent = f.getmetrics()
    margin = stroke + 2 + (shadow[1] if shadow else 0)
    line_h = ascent + descent + 2 * margin
    glyphs = []
    for ch in chars:
        left, top, right, bottom = f.getbbox(ch, stroke_width=stroke)
        advance = f.getlength(ch)
        w = max(1, right - left + 2 * margin)
        im = Image.new("RGBA", (w, line_h), (0, 0, 0, 0))
        # outline + shadow
        base = Image.new("RGBA", im.size, (0, 0, 0, 0))
        d = ImageDraw.Draw(base)
        ox, oy = margin - left, margin
        if shadow:
            d.text((ox + shadow[1], oy + shadow[1]), ch, font=f, fill=shadow[0],
                   stroke_width=stroke, stroke_fill=shadow[0])
        d.text((ox, oy), ch, font=f, fill=stroke_colour, stroke_width=stroke,
               stroke_fill=stroke_colour)
        # gradient body through the glyph mask
        mask = Image.new("L", im.size, 0)
        ImageDraw.Draw(mask).text((ox, oy), ch, font=f, fill=255)
        grad = Image.new("RGBA", im.size)
        gd = ImageDraw.Draw(grad)
        for y in range(im.height):
            t = min(1.0, max(0.0, (y - oy - (ascent - size * 0.75)) / (size * 0.8)))
            gd.line([(0, y), (im.width, y)], fill=paint.mix(fill_top, fill_bottom, t))
        base.paste(grad, (0, 0), mask)
        # crop to the inked rows' horizontal extent, keep full line height
        glyphs.append((ch, base, int(round(advance)) + stroke, left - margin))
    frames = [("%d" % ord(ch), im) for ch, im, _, _ in glyphs]
    sheet, _ = atlas.build(frames, page_file)
    _, _, places = atlas.pack(frames)
    lines = [
        'info face="%s" size=%d bold=1 italic=0 charset="" unicode=1 stretchH=100 smooth=1 aa=1 '
        'padding=0,0,0,0 spacing=%d,%d outline=%d' % (face, size, atlas.PAD, atlas.PAD, stroke),
        "common lineHeight=%d base=%d scaleW=%d scaleH=%d pages=1 packed=0"
        % (line_h, ascent + margin, sheet.width, sheet.height),
        'page id=0 file="%s"' % page_file,
        "chars count=%d" % len(glyphs),
    ]
    for ch, im, advance, xoff in glyphs:
        x, y = places["%d" % ord(ch)]
        lines.append("char id=%-4d x=%-5d y=%-5d width=%-5d height=%-5d xoffset=%-4d yoffset=0 "
                     "xadvance=%-4d page=0 chnl=15" % (ord(ch), x, y, im.width, im.height,
                                                       xoff, advance))
    lines.append("kernings count=0")
    return sheet, "\n".join(lines) + "\n"
