"""Tinted rectangles for the pictures that are not drawn yet.

`stand_ins.py OUT "ATLAS DRAWN..."` writes what that atlas lacks; `stand_ins.py OUT` writes a landscape and its road.
"""
import colorsys
import math
import pathlib
import sys
import zlib

# Atlas, size and names; `prefix:n` is a clip of n frames.
PICTURES = """
common 76x71 corn_1 corn_2 corn_3 corn_4
common 30x64 wall_left wall_right
common 64x30 wall_top wall_bottom
common 64x64 wall_body
common 220x80 new_green_btn new_red_btn btn_spec btn_spec_2
common 280x80 new_blue_btn
common 64x64 new_exit_btn question_btn fb_quad
common 108x108 sound_on sound_off music_on music_off btn_ru btn_eng exit_btn
common 84x84 settings_new quit_btn
common 90x90 boost_new_1 boost_new_2 boost_new_3 boost_new_4 boost_new_5 boost_new_6 boost_new_7 boost_new_8 boost_new_9
common 90x90 new_boost_shad time_icon moves_icon heart
common 104x104 new_select_buff
common 64x64 coin_icon get_score no_bricks no_locks
common 40x40 ok_sign wrong_sign
common 64x34 endless
common 96x96 new_big_star_1 new_empty_star
common 170x56 hp_back_2
common 96x96 spin_icon empty_btn
common 110x110 invite_friends_btn arrow_icon
common 72x72 gift
common 130x130 action_icon
common 280x84 invite_tab
common 420x32 line_fon line_green
common 22x96 window1 window2 window3
common 90x90 bank_1 bank_2 bank_3 bank_4 bank_5
common 100x100 stiker stiker2
common 147x80 load_back
common 300x280 load_ship
common 520x160 load_waves
common 96x96 load
common 280x280 load_splash splash
common 16x16 dark half_dark empty info_pic_2 dark_corner
common 32x32 part
common 96x96 clay_:14
common 190x260 mascot
common 40x30 rabbit_mouth:4
common 280x180 mes_back
common 64x52 small_arrow
common 300x330 bonuscat
common 170x170 rate_cat_1 rate_cat_2 rate_cat_3 rate_cat_4 rate_cat_5
common 240x330 info_pic_1
common 64x64 plank median_window coin_tab blue_arrow blue_tab buy_btn_small btn hp_back hp_line stun drop shad_1 cd_back shot_line exp
common 80x80 hp_icon mana_icon mana_cd_icon tap_icon tap_crit_icon meteor_icon meteor_range_icon meteor_cd_icon stun_icon stun_range_icon stun_cd_icon beam_icon beam_cd_icon
level 60x60 stone_1 stone_2 stone_3 stone_4 stone_5
level 60x60 spec_item_1 spec_item_2 spec_item_3 spec_item_4 spec_item_5 spec_icon
level 60x60 new_gem_1_pow_1 new_gem_2_pow_1 new_gem_3_pow_1 new_gem_4_pow_1 new_gem_5_pow_1
level 60x60 new_gem_1_pow_2 new_gem_2_pow_2 new_gem_3_pow_2 new_gem_4_pow_2 new_gem_5_pow_2
level 60x60 new_gem_1_pow_3 new_gem_2_pow_3 new_gem_3_pow_3 new_gem_4_pow_3 new_gem_5_pow_3
level 60x60 flower
level 64x64 true_cell new_cell_2 new_cell_1 hold block
level 96x96 eff:24 roots_:15
level 192x192 expl:20
level 28x64 line
level 1500x640 garden_back
level 196x130 pan_4
level 196x68 pan_task
level 196x170 pan_3
level 64x64 pan_1 pan_2 colb sky
level 140x16 prog_line
level 4x22 score_meter
level 52x52 new_star_1 new_star_2 new_star_3
map 588x320 wood_2
map 84x84 new_level_icon new_level_lock
map 100x100 level_button level_button_off
map 36x36 new_star_small_1 new_star_small_2 new_star_small_3
map 170x170 shine
map 76x98 new_player_icon empty_player_icon
map 62x76 fr_sign
title 1500x640 preloader
title 540x240 back_5
title 560x470 back_4
title 280x92 title_play_btn_2
title 220x72 connect_fb_btn
title 270x72 get_gift_btn
spin 1640x700 spin_back
spin 720x220 carpet_full
spin 40x110 tab_1 tab_2 tab_3
spin 128x16 spin_dark spin_dark_half
spin 220x200 box_back box_red
spin 260x200 hat_:7
"""
PLAIN = {"dark": "#000", "half_dark": "#0008", "dark_corner": "#0008", "empty": "none", "part": "#fff",
         "spin_dark": "#0008", "spin_dark_half": "#0004", "hold": "#6428", "new_select_buff": "#ff04",
         "new_boost_shad": "#0006", "wall_body": "#1b6a80", "true_cell": "#2358"}
out = pathlib.Path(sys.argv[1])


def write(name, width, height, fill, extra=""):
    (out / f"{name}.svg").write_text(
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" data-density="1">'
        f'<rect width="{width}" height="{height}" fill="{fill}"/>{extra}</svg>')


def tint(name):
    red, green, blue = colorsys.hsv_to_rgb(zlib.crc32(name.encode()) % 360 / 360, 0.6, 0.8)
    return PLAIN.get(name, f"rgb({red:.0%},{green:.0%},{blue:.0%})")


def landscape():
    road = [(round(500 + 300 * math.sin(i * 0.42)), 2560 - i * 41) for i in range(60)]
    (out / "road.txt").write_text("".join(f"{x} {y}\n" for x, y in road))
    points = " ".join(f"{x},{y}" for x, y in road)
    (out / "vardel_map.svg").write_text(
        '<svg xmlns="http://www.w3.org/2000/svg" width="1000" height="2700" data-density="1.5">'
        '<rect width="1000" height="2700" fill="#6b4"/>'
        f'<polyline points="{points}" fill="none" stroke="#ec9" stroke-width="50" stroke-linejoin="round"/></svg>')


def missing(wanted, *drawn):
    for atlas, size, *names in map(str.split, PICTURES.strip().splitlines()):
        for name, _, frames in (name.partition(":") for name in names if wanted.startswith(atlas)):
            if frames and not any(other.startswith(name) for other in drawn):
                for frame in range(int(frames)):
                    write(f"{name}{frame:02}", *size.split("x"), f"rgba(255,240,180,{0.5 - frame / int(frames) / 2})")
            elif not frames and name not in drawn:
                write(name, *size.split("x"), tint(name))


if len(sys.argv) > 2:
    missing(*sys.argv[2].split())
else:
    landscape()
