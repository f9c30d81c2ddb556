"""Sprite atlases: shelf packing and the property-list description (format 2)."""
from xml.sax.saxutils import escape

PAD = 2


def _plist_value(v, indent):
    pad = "\t" * indent
    if isinstance(v, bool):
        return pad + ("<true/>" if v else "<false/>")
    if isinstance(v, int):
        return pad + "<integer>%d</integer>" % v
    if isinstance(v, float):
        return pad + "<real>%s</real>" % repr(round(v, 6))
    if isinstance(v, str):
        return pad + "<string>%s</string>" % escape(v)
    if isinstance(v, dict):
        lines = [pad + "<dict>"]
        for k, item in v.items():
            lines.append(pad + "\t<key>%s</key>" % escape(k))
            lines.append(_plist_value(item, indent + 1))
        lines.append(pad + "</dict>")
        return "\n".join(lines)
    if isinstance(v, list):
        lines = [pad + "<array>"]
        for item in v:
            lines.append(_plist_value(item, indent + 1))
        lines.append(pad + "</array>")
        return "\n".join(lines)
    raise TypeError(type(v))


def plist_document(root):
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" '
            '"http://www.apple.com/DTDs/PropertyList-1.0.dtd">\n'
            '<plist version="1.0">\n' + _plist_value(root, 0) + "\n</plist>\n")


def pack(frames):
    """Places (name, image) pairs on shelves; returns (width, height, {name: (x, y)})."""
    from PIL import Image  # noqa: F401  (images come in as PIL images)
    area = sum((im.width + PAD) * (im.height + PAD) for _, im in frames)
    widest = max(im.width for _, im in frames) + PAD
    width = 64
    while width < widest or width * width < area * 1.15:
        width *= 2
    order = sorted(frames, key=lambda f: (-f[1].height, -f[1].width, f[0]))
    x = y = shelf = 0
    places = {}
    for name, im in order:
        if x + im.width + PAD > width:
            x, y, shelf = 0, y + shelf, 0
        places[name] = (x, y)
        x += im.width + PAD
        shelf = max(shelf, im.height + PAD)
    height = y + shelf
    return width, height, places


def build(frames, texture_name):
    """frames: list of (name, PIL image). Returns (texture image, plist text)."""
    from PIL import Image
    names = [n for n, _ in frames]
    if len(set(names)) != len(names):
        raise ValueError("duplicate frame names in " + texture_name)
    width, height, places = pack(frames)
    sheet = Image.new("RGBA", (width, height), (0, 0, 0, 0))
    described = {}
    for name, im in frames:
        x, y = places[name]
        sheet.paste(im, (x, y))
        described[name] = {
            "frame": "{{%d,%d},{%d,%d}}" % (x, y, im.width, im.height),
            "offset": "{0,0}",
            "rotated": False,
            "sourceColorRect": "{{0,0},{%d,%d}}" % (im.width, im.height),
            "sourceSize": "{%d,%d}" % (im.width, im.height),
        }
    root = {
        "frames": dict(sorted(described.items())),
        "metadata": {
            "format": 2,
            "realTextureFileName": texture_name,
            "size": "{%d,%d}" % (width, height),
            "textureFileName": texture_name,
        },
    }
    return sheet, plist_document(root)
