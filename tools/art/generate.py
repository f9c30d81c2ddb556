#!/usr/bin/python3
"""Draws, packs and synthesises the application package into Resources/.

Usage: tools/art/generate.py [--skip-sounds] [--out DIR]
Deterministic: fixed seeds everywhere, so a second run writes the same bytes.
Ends by checking the output against tools/art/manifest.json.
"""
import argparse
import json
import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from PIL import Image  # noqa: E402

from artlib import armature as arm_doc  # noqa: E402
from artlib import atlas, bmfont, particles  # noqa: E402
from artlib.paint import Canvas, rgba, star  # noqa: E402
import actor_art  # noqa: E402
import board_art  # noqa: E402
import dialog_art  # noqa: E402
import effect_art  # noqa: E402
import message_art  # noqa: E402
import rank_art  # noqa: E402
import results_art  # noqa: E402
import scene_art  # noqa: E402
import shop_art  # noqa: E402
import title_art  # noqa: E402


def texture_file(name):
    """The game may name a ".pvr.ccz" texture; it ships as the PNG of the same base name."""
    return name[: -len(".pvr.ccz")] + ".png" if name.endswith(".pvr.ccz") else name


class Output:
    def __init__(self, root):
        self.root = root
        self.written = []

    def path(self, rel):
        p = os.path.join(self.root, rel)
        os.makedirs(os.path.dirname(p), exist_ok=True)
        self.written.append(rel)
        return p

    def png(self, rel, image):
        image.save(self.path(rel), "PNG", optimize=True)

    def jpg(self, rel, image, quality=84):
        image.convert("RGB").save(self.path(rel), "JPEG", quality=quality, optimize=True)

    def text(self, rel, content):
        with open(self.path(rel), "w", newline="\n") as f:
            f.write(content)

    def atlas(self, folder, plist, texture, frames):
        sheet, doc = atlas.build(frames, texture_file(texture))
        self.png(folder + texture_file(texture), sheet)
        self.text(folder + plist, doc)

    def armature(self, folder, base, texture_suffix, made):
        frames, armatures = made
        self.atlas(folder, base + "0.plist", base + "0" + texture_suffix, frames)
        self.text(folder + base + ".ExportJson", arm_doc.document(armatures))


def blocks(out):
    singles = {
        "blocktiles.png": board_art.tile(), "blocktiles_fg.png": board_art.selection_overlay(),
        "blocktiles_bg.png": board_art.rampage_tile(), "time.png": board_art.time_badge(),
        "game_head_bottom.png": board_art.hero_base(), "game_metal.png": board_art.metal_block(),
        "game_Lucky.png": board_art.luck_block(), "game_delayed_clock.png": board_art.time_bomb(),
        "rainbow_mask.png": board_art.dim_mask(), "ui_guangquan.png": board_art.indicator_ring(),
        "hint.png": board_art.hint_marker(), "sparkle.png": board_art.sparkle(),
        "game_button_trace.png": board_art.trace_segment(), "ui_hand.png": board_art.hand(),
    }
    for name, im in singles.items():
        out.png("crystrals/" + name, im)
    # The block atlas also carries the single pictures, so either lookup finds them.
    frames = [("%d.png" % i, board_art.colour_block(i)) for i in range(5)] + list(singles.items())
    out.atlas("crystrals/", "crystrals.plist", "crystrals.pvr.ccz", frames)
    rainbow = [("game_rainbow_sugar_%s.png" % board_art.COLOURS[i][0], board_art.rainbow_frame(i))
               for i in range(5)]
    rainbow += [("game_rainbow_sugar_mightiness_%02d.png" % (k + 1),
                 board_art.rainbow_double_frame(k)) for k in range(5)]
    out.atlas("crystrals/", "game_rainbow_sugar_pad.plist", "game_rainbow_sugar_pad.pvr.ccz",
              rainbow)
    for base, suffix, maker in (("forzen", ".png", effect_art.forzen),
                                ("bomb", ".pvr.ccz", effect_art.bomb),
                                ("nuke", ".pvr.ccz", effect_art.nuke),
                                ("rage", ".png", effect_art.rage),
                                ("brush", ".pvr.ccz", effect_art.brush),
                                ("Mud", ".pvr.ccz", effect_art.mud),
                                ("blocktiles_bg", ".png", effect_art.blocktiles_bg),
                                ("light_action", ".png", effect_art.light_action)):
        out.armature("crystrals/", base, suffix, maker())


def actors(out):
    heads = []
    for spec in actor_art.PETS:
        name = spec[0]
        head = actor_art.head_icon(spec)
        heads.append((name + "_head.png", head))
        out.png("enemys/%s_head.png" % name, head)
        frames, arms = actor_art.armature(spec)
        out.atlas("enemys/", name + "_0.plist", name + "_0.png", frames)
        out.text("enemys/%s.ExportJson" % name, arm_doc.document(arms))
    out.atlas("enemys/", "pethead.plist", "pethead.pvr.ccz", heads)
    bg = scene_art.bar_background(230, 26, fill=(40, 20, 20, 220))
    out.png("enemys/ui_mirc01.png", bg)
    left, mid, right = scene_art.bar_pieces(16, 8, 206, rgba("#FF6B4F"), rgba("#C0281A"))
    out.png("enemys/ui_mirc_left.png", left)
    out.png("enemys/ui_mirc_mid.png", mid)
    out.png("enemys/ui_mirc_right.png", right)
    out.png("enemys/ui_mirc_top.png", scene_art.name_plate())


def bullets(out):
    frames = []
    looks = ["#56B4E9", "#009E73", "#F0E442", "#E69F00", "#D55E00", "#CC79A7", "#0072B2",
             "#FF4F8B", "#9B5DE5", "#FFFFFF"]
    for i, colour in enumerate(looks, start=1):
        c = Canvas(48, 48)
        col = rgba(colour)
        points = 4 + (i + 1) // 2
        c.polygon(star(24, 24, 21, 9 + (i % 3), n=points), fill=col, outline=(255, 255, 255, 255),
                  width=2.5)
        c.circle(24, 24, 6 + i * 0.4, fill=(255, 255, 255, 230))
        c.glow(3, col[:3] + (170,))
        frames.append(("bullet_%02d.png" % i, c.image()))
    out.atlas("bullets/", "bullets.plist", "bullets.pvr.ccz", frames)


def effects(out):
    for base, maker in (("game_remove_effect", effect_art.remove_effect),
                        ("game_lightning", effect_art.lightning),
                        ("game_enemy_attack", effect_art.enemy_attack),
                        ("flash", effect_art.flash), ("faver", effect_art.faver)):
        out.armature("gameeffect/", base, ".png", maker())
    out.png("gameeffect/combo.png", scene_art.combo_word())
    for base, maker in (("radiate_action", effect_art.radiate),
                        ("321_action", effect_art.countdown),
                        ("ui_dialogbox01_aticon", effect_art.dialog_box)):
        out.armature("misc/", base, ".png", maker())


def menus(out):
    s = scene_art
    out.jpg("menuscene/splash.jpg", s.splash())
    out.jpg("menuscene/mm_logo.jpg", s.mm_logo())
    out.png("menuscene/ct_logo.png", s.ct_logo())
    out.png("menuscene/start.png", s.start_button())
    for prefix, h, ends, mid, top, bottom in (
            ("ui_bar", 20, 10, 200, rgba("#9BE07A"), rgba("#3E9E2E")),
            ("ui_bigbar", 30, 14, 400, rgba("#FFD23F"), rgba("#E07B00"))):
        left, middle, right = s.bar_pieces(h, ends, mid, top, bottom)
        out.png("menuscene/%s_front.png" % prefix, left)
        out.png("menuscene/%s_mid.png" % prefix, middle)
        out.png("menuscene/%s_end.png" % prefix, right)
    out.png("menuscene/ui_peach.png", s.heart_icon(True))
    out.png("menuscene/ui_peach_underframe.png", s.heart_icon(False))
    for rank in (1, 2, 3):
        out.png("menuscene/icon_medal_%02d.png" % rank, s.medal(rank))
    out.png("menuscene/ui_hand_frame.png", s.ring_frame(110, 8, scene_art.GOLD))
    out.png("menuscene/ui_hand_frame_01.png", s.disc(110))
    out.png("menuscene/ui_coinbig.png", s.coin(96))
    out.png("menuscene/icon_diamond.png", s.diamond(80))
    out.png("menuscene/ui_goods_button_01.png", s.goods_button(False))
    out.png("menuscene/ui_goods_button_03.png", s.goods_button(True))
    out.png("menuscene/ui_manshadow.png", s.man_shadow())
    out.png("menuscene/ui_shadow.png", s.shadow(160, 40))
    for i in range(1, 21):
        out.png("menuscene/head%02d.png" % i, s.friend_head(i))
    for n in range(1, 14):
        out.png("menuscene/item_%02d.png" % n, s.item_icon(n))
    # waiting layer and text input
    out.png("misc/ui_background.png", s.wait_panel())
    out.png("misc/ui_shade.png", s.wait_stencil())
    out.png("misc/ui_cloud_01.png", s.cloud(120, 60).image())
    out.png("misc/ui_cloud_02.png", s.cloud(90, 45).image())
    out.png("misc/ui_pet.png", s._pet(0, 120))
    out.png("misc/green_edit.png", s.edit_box())


def game_scene(out):
    s = scene_art
    g = "gamescene/"
    out.jpg(g + "background.jpg", s.game_background())
    out.png(g + "background_misc01.png", s.tree())
    out.png(g + "background_misc02.png", s.bush())
    out.png(g + "game_underframe.png", s.underframe())
    out.png(g + "game_underframe_mask.png", s.underframe_mask())
    out.png(g + "game_time_bar_bg.png", s.bar_background(710, 44))
    left, mid, right = s.bar_pieces(30, 16, 662, rgba("#7EE06A"), rgba("#2E9E3A"))
    out.png(g + "game_time_bar_fg_left.png", left)
    out.png(g + "game_time_bar_fg_mid.png", mid)
    out.png(g + "game_time_bar_fg_right.png", right)
    out.png(g + "game_schedulebar_01.png", s.stopwatch())
    out.png(g + "game_ui_topbar.png", s.top_bar())
    out.png(g + "game_ui_stopbutton.png", s.pause_button())
    # The rainbow bar ends 12 px short of the pause button.
    out.png(g + "game_ui_minibar.png", s.bar_background(150, 44))
    left, mid, right = s.bar_pieces(30, 8, 120, rgba("#FF8FD8"), rgba("#9B5DE5"))
    out.png(g + "game_ui_minibar_left.png", left)
    out.png(g + "game_ui_minibar_mid.png", mid)
    out.png(g + "game_ui_minibar_right.png", right)
    out.png(g + "game_ui_coin.png", s.coin(44))
    out.png(g + "timeup.png", s.banner("TIME UP!", 520, 170, rgba("#FFE66D"), rgba("#B03060")))
    out.png(g + "bonustime.png", s.banner("BONUS TIME!", 620, 170, rgba("#FFFFFF"),
                                          rgba("#E07B00")))
    out.png(g + "coin.png", s.coin(40))
    out.png(g + "10coin.png", s.ingot())
    out.png(g + "ui_bighead01.png", s.guide_head())


FONT_CHARS = "0123456789x+-,.:/%"


def fonts(out):
    for name, size, top, bottom, stroke, stroke_col, shadow in (
            ("game_ui_number", 40, rgba("#FFFFFF"), rgba("#FFE9A8"), 4, rgba("#4A2A00"), None),
            ("game_ui_number_red", 40, rgba("#FF8A7A"), rgba("#D0140A"), 4, rgba("#FFFFFF"),
             ((80, 0, 0, 180), 2)),
            ("game_doublehit_number", 56, rgba("#FFF6A0"), rgba("#FF8A00"), 5, rgba("#6A1A00"),
             ((0, 0, 0, 120), 3))):
        page, fnt = bmfont.build(name, size, FONT_CHARS, top, bottom, stroke, stroke_col,
                                 name + ".png", shadow)
        out.png("fonts/%s.png" % name, page)
        out.text("fonts/%s.fnt" % name, fnt)


def particle_systems(out):
    tex = {}
    c = Canvas(32, 32)
    c.polygon(star(16, 16, 15, 4, n=4, rotation=0), fill=(255, 255, 255, 255))
    c.circle(16, 16, 5, fill=(255, 255, 255, 255))
    tex["particle_star.png"] = c.image()
    c = Canvas(32, 32)
    for r, a in ((15, 40), (11, 90), (7, 200), (4, 255)):
        c.circle(16, 16, r, fill=(255, 255, 255, a))
    tex["particle_soft.png"] = c.image()
    c = Canvas(16, 24)
    c.rounded((2, 2, 14, 22), 3, fill=(255, 255, 255, 255))
    tex["particle_confetti.png"] = c.image()
    for name, im in tex.items():
        out.png("particles/" + name, im)
    p = "particles/"
    # Full-screen twinkles behind the board during rampage; the emitter sits at the screen centre.
    out.text(p + "bgstar.plist", particles.description(
        "particle_star.png", max_particles=60, duration=-1, life=2.0, life_var=0.8, speed=20,
        speed_var=10, angle=90, angle_var=180, start=(1, 0.9, 1, 0.9), start_var=(0, 0.1, 0, 0.1),
        finish=(1, 0.6, 0.9, 0), start_size=28, start_size_var=14, finish_size=6,
        source_var=(360, 640), spin=(0, 0, 180, 90)).replace(
        "<key>sourcePositionx</key>\n\t<real>0.0</real>",
        "<key>sourcePositionx</key>\n\t<real>360.0</real>").replace(
        "<key>sourcePositiony</key>\n\t<real>0.0</real>",
        "<key>sourcePositiony</key>\n\t<real>640.0</real>"))
    out.text(p + "fire01.plist", particles.description(
        "particle_soft.png", max_particles=50, duration=-1, life=0.45, life_var=0.15, speed=40,
        speed_var=15, angle=270, angle_var=25, start=(1, 0.55, 0.1, 1), start_var=(0, 0.15, 0.1, 0),
        finish=(1, 0.1, 0, 0), start_size=34, start_size_var=8, finish_size=8,
        source_var=(4, 4), blend=(770, 1)))
    out.text(p + "closer.plist", particles.description(
        "particle_soft.png", max_particles=36, duration=-1, life=0.4, life_var=0.1, speed=25,
        speed_var=10, angle=270, angle_var=30, start=(0.6, 0.85, 1, 1), start_var=(0.1, 0.1, 0, 0),
        finish=(0.3, 0.5, 1, 0), start_size=24, start_size_var=6, finish_size=4,
        source_var=(3, 3), blend=(770, 1)))
    out.text(p + "celebration.plist", particles.description(
        "particle_confetti.png", max_particles=120, duration=1.5, life=2.2, life_var=0.6,
        speed=380, speed_var=120, angle=90, angle_var=50, gravity=(0, -420),
        start=(0.6, 0.6, 0.6, 1), start_var=(0.4, 0.4, 0.4, 0), finish=(0.6, 0.6, 0.6, 0.6),
        finish_var=(0.4, 0.4, 0.4, 0), start_size=18, start_size_var=6, finish_size=14,
        source_var=(200, 10), spin=(0, 180, 720, 360), position_type=1))


def sounds(out):
    import sound_art
    for name, track in list(sound_art.effects().items()):
        track.write_mp3(out.path("audios/" + name), sound_art.EFFECT_RATE)
    for name, track in list(sound_art.music().items()):
        track.write_mp3(out.path("audios/" + name), sound_art.MUSIC_RATE)


def check(root):
    with open(os.path.join(HERE, "manifest.json")) as f:
        manifest = json.load(f)
    missing = []
    for folder, names in manifest["files"].items():
        for n in names:
            if not os.path.isfile(os.path.join(root, folder, texture_file(n))):
                missing.append(folder + n)
    return missing


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--out", default=os.path.join(HERE, "..", "..", "Resources"))
    ap.add_argument("--skip-sounds", action="store_true")
    args = ap.parse_args()
    out = Output(os.path.abspath(args.out))
    for step in (blocks, actors, bullets, effects, menus, game_scene, fonts, particle_systems,
                 shop_art.write):
        step(out)
    rank_art.draw(out)
    title_art.write(out)
    message_art.write(out)
    results_art.draw(out)
    dialog_art.draw(out)
    if not args.skip_sounds:
        sounds(out)
    missing = check(out.root)
    if missing:
        print("missing from the output:\n  " + "\n  ".join(missing), file=sys.stderr)
        return 1
    print("wrote %d files" % len(out.written))
    return 0


if __name__ == "__main__":
    sys.exit(main())
