"""Armature effects: explosions, lightning, flashes, bombs, frozen and mud covers, shows."""
import math

from artlib.armature import Armature
from artlib.paint import Canvas, darker, hexagon, lighter, mix, regular, rgba, rng, star
import board_art

CW, CH = board_art.CELL_W, board_art.CELL_H


# ---- explosion of a removed block --------------------------------------------

def remove_effect():
    ring = Canvas(200, 200)
    ring.circle(100, 100, 92, outline=(255, 255, 255, 255), width=10)
    ring.glow(5, (255, 240, 170, 200))
    burst = Canvas(200, 200)
    burst.polygon(star(100, 100, 96, 30, n=8), fill=(255, 250, 210, 255))
    burst.polygon(star(100, 100, 60, 22, n=8, rotation=-67), fill=(255, 255, 255, 255))
    spark = Canvas(40, 40)
    spark.polygon(star(20, 20, 18, 5, n=4, rotation=0), fill=(255, 255, 255, 255))
    a = Armature("game_remove_effect").bone("burst", 0).bone("ring", 1)
    for i in range(6):
        a.bone("spark%d" % i, 2)
    m = a.movement("explode", 24)
    m.key("burst", 0, "remove_burst.png", sx=0.2).key("burst", 6, "remove_burst.png", sx=0.9)
    m.key("burst", 16, "remove_burst.png", sx=1.1, rot=30, opacity=0)
    m.key("ring", 0, "remove_ring.png", sx=0.2, opacity=255)
    m.key("ring", 18, "remove_ring.png", sx=1.3, opacity=0)
    for i in range(6):
        ang = math.radians(i * 60 + 15)
        bone = "spark%d" % i
        m.key(bone, 0, "remove_spark.png", sx=0.6)
        m.key(bone, 22, "remove_spark.png", x=math.cos(ang) * 110, y=math.sin(ang) * 110,
              sx=0.3, rot=180, opacity=0)
    return [("remove_ring.png", ring.image()), ("remove_burst.png", burst.image()),
            ("remove_spark.png", spark.image())], [a]


# ---- lightning of the rainbow block (unit length 204, along +x) ------------------

LIGHTNING = [("purple", 0), ("blue", 1), ("green", 2), ("pink", 3), ("orange", 4)]


def _bolt(colour, seed):
    r = rng(seed)
    c = Canvas(204, 48)
    pts = [(0, 24)]
    for i in range(1, 9):
        pts.append((i * 204 / 9, 24 + r.uniform(-14, 14)))
    pts.append((204, 24))
    c.line(pts, colour, 10)
    c.glow(4, colour[:3] + (200,))
    c.line(pts, (255, 255, 255, 255), 4)
    return c.image()


def lightning():
    frames = []
    a = Armature("game_lightning").bone("bolt", 0)
    for name, idx in LIGHTNING:
        col = board_art.COLOURS[idx][1]
        fa, fb = "lightning_%s_a.png" % name, "lightning_%s_b.png" % name
        frames += [(fa, _bolt(col, idx * 2 + 1)), (fb, _bolt(col, idx * 2 + 2))]
        m = a.movement(name, 24)
        for f in range(0, 24, 4):
            m.key("bolt", f, fa if (f // 4) % 2 == 0 else fb, x=102, opacity=255 - f * 8,
                  tween=False)
    return frames, [a]


# ---- the enemy's attack beam (unit length 1019, along +x) ------------------------

def enemy_attack():
    beam = Canvas(256, 40)
    beam.rounded((4, 12, 252, 28), 8, fill=rgba("#B03060", 220))
    beam.glow(5, (255, 60, 120, 160))
    beam.rounded((8, 17, 248, 23), 3, fill=(255, 230, 240, 255))
    head = Canvas(80, 80)
    head.polygon(star(40, 40, 36, 14, n=6), fill=rgba("#FF4F8B"))
    head.circle(40, 40, 14, fill=(255, 255, 255, 255))
    head.glow(4, (255, 80, 140, 200))
    a = Armature("game_enemy_attack").bone("beam", 0).bone("head", 1)
    m = a.movement("attack", 30)
    scale = 1019 / 256
    m.key("beam", 0, "enemy_attack_beam.png", x=0, sx=0.01, sy=1)
    m.key("beam", 18, "enemy_attack_beam.png", x=509.5, sx=scale, sy=1)
    m.key("beam", 30, "enemy_attack_beam.png", x=509.5, sx=scale, sy=0.2, opacity=0)
    m.key("head", 0, "enemy_attack_head.png", x=0).key("head", 18, "enemy_attack_head.png", x=1019)
    m.key("head", 30, "enemy_attack_head.png", x=1019, sx=1.8, opacity=0)
    return [("enemy_attack_beam.png", beam.image()), ("enemy_attack_head.png", head.image())], [a]


# ---- hit flash -------------------------------------------------------------------

def flash():
    c = Canvas(180, 180)
    c.polygon(star(90, 90, 86, 36, n=10), fill=(255, 255, 255, 230))
    c.circle(90, 90, 40, fill=(255, 255, 255, 255))
    c.glow(6, (255, 255, 220, 200))
    a = Armature("flash").bone("star", 0)
    m = a.movement("flash", 18)
    m.key("star", 0, "flash_star.png", sx=0.3, opacity=255)
    m.key("star", 6, "flash_star.png", sx=1.1, rot=15, opacity=230)
    m.key("star", 18, "flash_star.png", sx=1.3, rot=30, opacity=0)
    return [("flash_star.png", c.image())], [a]


# ---- rampage bar: spans x = +225 .. +945 from the armature's origin ---------------------

def faver():
    bar = Canvas(720, 44)
    bar.gradient_rect((0, 4, 720, 40), rgba("#FF5FD2"), rgba("#B0139A"), radius=18)
    for i in range(0, 720, 40):
        bar.polygon([(i, 40), (i + 18, 4), (i + 30, 4), (i + 12, 40)], fill=(255, 255, 255, 45))
    bar.rounded((0, 4, 720, 40), 18, outline=(255, 255, 255, 230), width=3)
    bar.text((360, 22), "RAMPAGE", 24, (255, 255, 255, 255), stroke=3, stroke_fill=rgba("#6A0A5C"))
    sheen = Canvas(90, 44)
    sheen.polygon([(20, 40), (50, 4), (70, 4), (40, 40)], fill=(255, 255, 255, 120))
    a = Armature("faver").bone("bar", 0).bone("sheen", 1)
    m = a.movement("run", 60, loop=True)
    m.key("bar", 0, "faver_bar.png", x=585).key("bar", 30, "faver_bar.png", x=585, sy=1.08)
    m.key("bar", 60, "faver_bar.png", x=585)
    m.key("sheen", 0, "faver_sheen.png", x=240).key("sheen", 60, "faver_sheen.png", x=930)
    return [("faver_bar.png", bar.image()), ("faver_sheen.png", sheen.image())], [a]


# ---- frozen cover ----------------------------------------------------------------

def forzen():
    ice = Canvas(CW, CH)
    ice.polygon(hexagon(64, 55.5, 126, 109), fill=(200, 235, 255, 150))
    ice.polygon(hexagon(64, 55.5, 126, 109), outline=(240, 252, 255, 255), width=5)
    for p in ([(30, 30), (52, 50), (44, 80)], [(96, 22), (78, 48), (100, 70)],
              [(52, 50), (78, 48)]):
        ice.line(p, (255, 255, 255, 200), 3)
    for x, y in ((30, 28), (98, 80)):
        ice.polygon(star(x, y, 10, 3, n=6), fill=(255, 255, 255, 230))
    glint = Canvas(40, 110)
    glint.polygon([(12, 108), (28, 2), (38, 2), (22, 108)], fill=(255, 255, 255, 150))
    shards = []
    r = rng(77)
    for i in range(3):
        s = Canvas(36, 36)
        s.polygon([(r.uniform(2, 14), r.uniform(2, 12)), (r.uniform(22, 34), r.uniform(4, 16)),
                   (r.uniform(14, 30), r.uniform(24, 34))], fill=(215, 242, 255, 235),
                  outline=(255, 255, 255, 255), width=2)
        shards.append(("forzen_shard%d.png" % i, s.image()))
    a = Armature("forzen").bone("ice", 0).bone("glint", 1)
    for i in range(6):
        a.bone("shard%d" % i, 2)
    m = a.movement("forzen", 120, loop=True)
    m.key("ice", 0, "forzen_ice.png")
    m.key("glint", 0, "forzen_glint.png", x=-60, opacity=0)
    m.key("glint", 80, "forzen_glint.png", x=-60, opacity=0)
    m.key("glint", 90, "forzen_glint.png", x=-20, opacity=255)
    m.key("glint", 110, "forzen_glint.png", x=50, opacity=0)
    br = a.movement("forzenbreak", 30)
    br.key("ice", 0, "forzen_ice.png").key("ice", 8, "forzen_ice.png", sx=1.1, opacity=120)
    br.key("ice", 14, "forzen_ice.png", sx=1.2, opacity=0)
    for i in range(6):
        ang = math.radians(i * 60 + 20)
        bone = "shard%d" % i
        br.key(bone, 0, "forzen_shard%d.png" % (i % 3), opacity=0)
        br.key(bone, 4, "forzen_shard%d.png" % (i % 3), x=math.cos(ang) * 20,
               y=math.sin(ang) * 20, opacity=255)
        br.key(bone, 30, "forzen_shard%d.png" % (i % 3), x=math.cos(ang) * 90,
               y=math.sin(ang) * 90 - 30, rot=200, opacity=0)
    return [("forzen_ice.png", ice.image()), ("forzen_glint.png", glint.image())] + shards, [a]


# ---- mud cover -----------------------------------------------------------------------

def mud():
    blob = Canvas(CW, CH)
    brown, dark = rgba("#7A5230", 235), rgba("#4A2F18")
    blob.polygon([(8, 62), (20, 30), (44, 14), (70, 20), (92, 10), (114, 30), (122, 58),
                  (110, 88), (84, 102), (52, 98), (26, 96)], fill=brown, outline=dark, width=4)
    for x, y, rad in ((40, 44, 9), (82, 40, 7), (66, 74, 11), (98, 68, 6)):
        blob.circle(x, y, rad, fill=rgba("#A0744A"))
    blob.ellipse((34, 24, 60, 36), fill=(255, 255, 255, 50))
    drop = Canvas(34, 34)
    drop.circle(17, 17, 14, fill=brown, outline=dark, width=3)
    a = Armature("Mud").bone("blob", 0)
    for i in range(5):
        a.bone("drop%d" % i, 1)
    m = a.movement("mudattack", 90, loop=True)
    m.key("blob", 0, "mud_blob.png", sx=1.0).key("blob", 45, "mud_blob.png", sx=1.04, sy=0.96)
    m.key("blob", 90, "mud_blob.png")
    br = a.movement("mudbreak", 30)
    br.key("blob", 0, "mud_blob.png").key("blob", 10, "mud_blob.png", sx=1.2, sy=0.7, opacity=160)
    br.key("blob", 18, "mud_blob.png", sx=1.3, sy=0.5, opacity=0)
    for i in range(5):
        ang = math.radians(i * 72 + 10)
        bone = "drop%d" % i
        br.key(bone, 0, "mud_drop.png", opacity=0).key(bone, 4, "mud_drop.png", opacity=255)
        br.key(bone, 30, "mud_drop.png", x=math.cos(ang) * 80, y=math.sin(ang) * 80 - 20,
               sx=0.5, opacity=0)
    return [("mud_blob.png", blob.image()), ("mud_drop.png", drop.image())], [a]


# ---- bombs: one armature each, one looping movement, block-sized -----------------------

def _bomb_base(c, fill, rim):
    board_art.hex_cell(c, fill, rim=rim)


def bomb():
    base = Canvas(CW, CH)
    _bomb_base(base, rgba("#5D6D7E"), rgba("#212F3D"))
    ball = Canvas(90, 90)
    ball.circle(42, 50, 32, fill=rgba("#1B1F27"), outline=rgba("#000000"), width=3)
    ball.rounded((52, 14, 70, 30), 4, fill=rgba("#4A4F5A"))
    ball.arc((56, 0, 88, 30), 180, 270, rgba("#C8A060"), 4)
    ball.ellipse((24, 32, 40, 44), fill=(255, 255, 255, 110))
    spark = Canvas(36, 36)
    spark.polygon(star(18, 18, 17, 6, n=8), fill=rgba("#FFB000"))
    spark.circle(18, 18, 6, fill=(255, 255, 220, 255))
    a = Armature("bomb").bone("base", 0).bone("ball", 1).bone("spark", 2)
    m = a.movement("idle", 40, loop=True)
    m.key("base", 0, "bomb_base.png")
    m.key("ball", 0, "bomb_ball.png").key("ball", 20, "bomb_ball.png", sx=1.07)
    m.key("ball", 40, "bomb_ball.png")
    m.key("spark", 0, "bomb_spark.png", x=26, y=36, sx=0.8)
    m.key("spark", 10, "bomb_spark.png", x=26, y=36, sx=1.2, rot=45)
    m.key("spark", 20, "bomb_spark.png", x=26, y=36, sx=0.7, rot=90)
    m.key("spark", 40, "bomb_spark.png", x=26, y=36, sx=0.8, rot=180)
    return [("bomb_base.png", base.image()), ("bomb_ball.png", ball.image()),
            ("bomb_spark.png", spark.image())], [a]


def nuke():
    base = Canvas(CW, CH)
    _bomb_base(base, rgba("#FFD23F"), rgba("#2D2D2D"))
    sign = Canvas(90, 90)
    sign.circle(45, 45, 42, fill=rgba("#1E1E1E"))
    for i in range(3):
        a0 = -90 + i * 120 - 30
        pts = [(45, 45)] + [(45 + 38 * math.cos(math.radians(a0 + k * 6)),
                             45 + 38 * math.sin(math.radians(a0 + k * 6))) for k in range(11)]
        sign.polygon(pts, fill=rgba("#FFD23F"))
    sign.circle(45, 45, 12, fill=rgba("#1E1E1E"))
    sign.circle(45, 45, 7, fill=rgba("#FFD23F"))
    glow = Canvas(CW, CH)
    glow.polygon(hexagon(64, 55.5, 124, 107), outline=(255, 80, 40, 255), width=6)
    a = Armature("nuke").bone("base", 0).bone("glow", 1).bone("sign", 2)
    m = a.movement("idle", 60, loop=True)
    m.key("base", 0, "nuke_base.png")
    m.key("glow", 0, "nuke_glow.png", opacity=40).key("glow", 30, "nuke_glow.png", opacity=255)
    m.key("glow", 60, "nuke_glow.png", opacity=40)
    m.key("sign", 0, "nuke_sign.png").key("sign", 60, "nuke_sign.png", rot=120)
    return [("nuke_base.png", base.image()), ("nuke_glow.png", glow.image()),
            ("nuke_sign.png", sign.image())], [a]


def rage():
    base = Canvas(CW, CH)
    _bomb_base(base, rgba("#E8412C"), rgba("#7A1408"))
    flame = Canvas(96, 96)
    flame.polygon([(48, 4), (66, 30), (80, 20), (84, 58), (72, 86), (24, 86), (12, 58), (18, 24),
                   (32, 36)], fill=rgba("#FF9F1C"), outline=rgba("#7A1408"), width=3)
    flame.polygon([(48, 34), (60, 54), (62, 80), (34, 80), (36, 56)], fill=rgba("#FFE66D"))
    face = Canvas(60, 40)
    for x in (16, 44):
        face.polygon([(x - 10, 8), (x + 10, 14), (x + 8, 22), (x - 8, 18)], fill=rgba("#1B1B1B"))
    face.arc((16, 22, 44, 44), 200, 340, rgba("#1B1B1B"), 4)
    a = Armature("rage").bone("base", 0).bone("flame", 1).bone("face", 2)
    m = a.movement("idle", 30, loop=True)
    m.key("base", 0, "rage_base.png")
    m.key("flame", 0, "rage_flame.png", y=-4).key("flame", 15, "rage_flame.png", y=-6, sx=1.05,
                                                    sy=1.12)
    m.key("flame", 30, "rage_flame.png", y=-4)
    for f, dx in ((0, 0), (5, 3), (10, -3), (15, 2), (20, -2), (30, 0)):
        m.key("face", f, "rage_face.png", x=dx, y=6)
    return [("rage_base.png", base.image()), ("rage_flame.png", flame.image()),
            ("rage_face.png", face.image())], [a]


def brush():
    base = Canvas(CW, CH)
    _bomb_base(base, rgba("#F7F3E8"), rgba("#8C6D46"))
    blobs = Canvas(110, 90)
    for i, (x, y) in enumerate(((22, 60), (44, 72), (68, 72), (90, 60), (56, 48))):
        blobs.circle(x, y, 12, fill=board_art.COLOURS[i][1])
    tool = Canvas(70, 100)
    tool.rounded((28, 4, 42, 60), 6, fill=rgba("#B5651D"), outline=rgba("#5C3310"), width=2)
    tool.rounded((24, 56, 46, 66), 2, fill=rgba("#BFC5CC"))
    tool.polygon([(24, 66), (46, 66), (42, 90), (35, 98), (28, 90)], fill=rgba("#CC79A7"),
                 outline=rgba("#5C3310"), width=2)
    a = Armature("brush").bone("base", 0).bone("paint", 1).bone("tool", 2)
    m = a.movement("idle", 48, loop=True)
    m.key("base", 0, "brush_base.png")
    m.key("paint", 0, "brush_paint.png", y=2)
    m.key("tool", 0, "brush_tool.png", x=6, y=-6, rot=-20)
    m.key("tool", 24, "brush_tool.png", x=-6, y=-6, rot=20)
    m.key("tool", 48, "brush_tool.png", x=6, y=-6, rot=-20)
    return [("brush_base.png", base.image()), ("brush_paint.png", blobs.image()),
            ("brush_tool.png", tool.image())], [a]


def blocktiles_bg():
    glow = board_art.rampage_tile()
    a = Armature("blocktiles_bg").bone("tile", 0)
    m = a.movement("glow", 40, loop=True)
    m.key("tile", 0, "tile_glow.png", opacity=120).key("tile", 20, "tile_glow.png", opacity=255)
    m.key("tile", 40, "tile_glow.png", opacity=120)
    return [("tile_glow.png", glow)], [a]


# ---- rays (level-up and luck wheel) ---------------------------------------------------------

def _rays(size, colour, count, inner):
    c = Canvas(size, size)
    h = size / 2
    for i in range(count):
        a0 = math.radians(i * 360 / count)
        a1 = math.radians(i * 360 / count + 360 / count / 2)
        c.polygon([(h + math.cos(a0) * inner, h + math.sin(a0) * inner),
                   (h + math.cos(a0) * h, h + math.sin(a0) * h),
                   (h + math.cos(a1) * h, h + math.sin(a1) * h),
                   (h + math.cos(a1) * inner, h + math.sin(a1) * inner)], fill=colour)
    return c


def radiate():
    rays = _rays(360, (255, 236, 150, 150), 16, 20)
    a = Armature("radiate_action").bone("rays", 0)
    m = a.movement("radiate", 360, loop=True)
    m.key("rays", 0, "radiate_rays.png", sx=2.0).key("rays", 360, "radiate_rays.png", sx=2.0,
                                                      rot=360)
    return [("radiate_rays.png", rays.image())], [a]


def light_action():
    rays = _rays(300, (255, 250, 200, 140), 12, 30)
    twinkle = Canvas(40, 40)
    twinkle.polygon(star(20, 20, 19, 4, n=4, rotation=0), fill=(255, 255, 255, 255))
    a = Armature("light_action").bone("rays", 0)
    for i in range(6):
        a.bone("twinkle%d" % i, 1)
    m = a.movement("Animation1", 120, loop=True)
    m.key("rays", 0, "light_rays.png", sx=1.8, opacity=200)
    m.key("rays", 60, "light_rays.png", sx=1.9, rot=30, opacity=255)
    m.key("rays", 120, "light_rays.png", sx=1.8, rot=60, opacity=200)
    for i in range(6):
        ang = math.radians(i * 60)
        bone = "twinkle%d" % i
        x, y = math.cos(ang) * 200, math.sin(ang) * 200
        start = i * 20
        m.key(bone, 0, "light_twinkle.png", x=x, y=y, sx=0.1, opacity=0)
        m.key(bone, start, "light_twinkle.png", x=x, y=y, sx=0.1, opacity=0)
        m.key(bone, min(119, start + 10), "light_twinkle.png", x=x, y=y, sx=1.2, opacity=255)
        m.key(bone, min(120, start + 20), "light_twinkle.png", x=x, y=y, sx=0.1, opacity=0)
    return [("light_rays.png", rays.image()), ("light_twinkle.png", twinkle.image())], [a]


# ---- start show "3, 2, 1, GO" -------------------------------------------------------------

def countdown():
    frames = []
    looks = [("321_three.png", "3", rgba("#0072B2")), ("321_two.png", "2", rgba("#009E73")),
             ("321_one.png", "1", rgba("#D55E00")), ("321_start.png", "GO!", rgba("#CC79A7"))]
    for name, text, col in looks:
        w = 380 if len(text) > 1 else 220
        c = Canvas(w, 220)
        c.text((w / 2, 110), text, 170 if len(text) == 1 else 140, (255, 255, 255, 255),
               stroke=14, stroke_fill=col)
        c.glow(6, (0, 0, 0, 120))
        frames.append((name, c.image()))
    a = Armature("321_action")
    bones = ["three", "two", "one", "go"]
    for i, b in enumerate(bones):
        a.bone(b, i)
    m = a.movement("play", 200)
    for i, (b, (name, _)) in enumerate(zip(bones, frames)):
        t0 = i * 50
        if t0 > 0:
            m.key(b, 0, "", opacity=0, tween=False)
        m.key(b, t0, name, sx=2.4, opacity=0)
        m.key(b, t0 + 10, name, sx=1.0, opacity=255)
        m.key(b, t0 + 38, name, sx=1.0, opacity=255)
        m.key(b, t0 + 48, name, sx=0.6 if i < 3 else 1.6, opacity=0, tween=False)
    for i, ev in enumerate(("three", "two", "one", "start")):
        m.event(i * 50, ev)
    return frames, [a]


# ---- tutorial dialog box (lower left at the armature's origin) -------------------------------

def dialog_box():
    w, h = 520, 190
    c = Canvas(w + 20, h + 10)
    c.polygon([(6, 120), (34, 96), (34, 140)], fill=(255, 255, 255, 255),
              outline=rgba("#8C6D46"), width=4)
    c.rounded((24, 4, w + 14, h + 4), 26, fill=(255, 255, 255, 250), outline=rgba("#8C6D46"),
              width=5)
    c.rounded((34, 14, w + 4, h - 6), 20, outline=rgba("#F1DEC4"), width=3)
    a = Armature("ui_dialogbox01_aticon").bone("box", 0)
    m = a.movement("open", 14)
    # The text starts at the origin: the bubble's edge and tail lie a little left of it.
    cx, cy = (w + 20) / 2 - 40, (h + 10) / 2
    # The bubble grows out of its lower left corner, the skeleton's origin: the
    # first pose is that single point, so the box is placed by that corner.
    m.key("box", 0, "dialogbox_panel.png", x=0, y=0, sx=0, sy=0, opacity=0)
    m.key("box", 8, "dialogbox_panel.png", x=cx, y=cy, sx=1.06, sy=1.06, opacity=255)
    m.key("box", 14, "dialogbox_panel.png", x=cx, y=cy)
    return [("dialogbox_panel.png", c.image())], [a]
