/*
 * Holds raw strings that the completeness test splits at whitespace and looks up in the baked
 * atlases, sounds and string tables. Line breaks and indentation inside them are free, but a
 * comment there would be read as names. The test goes from list to assets: a listed name without
 * an asset fails, while a picture or sound that no list names goes unnoticed. Names that the code
 * joins from pieces are passed over by the test's scan of the sources, so for those the lists are
 * what counts.
 */
#pragma once

// What the code asks of the assets, as lists of names separated by blanks. A name that ends in * is a clip's prefix.
namespace torvane {

// Looked up in the common atlas. Numbered pictures are spelled out, as with boost_new_1 to
// boost_new_9, so that a single missing one shows; clay_* is content with one match.
inline constexpr const char* kCommonPictures = R"(
    font corn_1 corn_2 corn_3 corn_4 wall_left wall_right wall_top wall_bottom wall_body new_green_btn low_green_btn
    new_red_btn btn_spec btn_spec_2 new_blue_btn new_exit_btn question_btn fb_quad sound_on sound_off music_on music_off
    btn_ru btn_eng exit_btn settings_new quit_btn boost_new_1 boost_new_2 boost_new_3 boost_new_4 boost_new_5
    boost_new_6 boost_new_7 boost_new_8 boost_new_9 new_boost_shad time_icon moves_icon heart new_select_buff coin_icon
    get_score no_bricks no_locks ok_sign wrong_sign endless new_big_star_1 new_empty_star hp_back_2 spin_icon empty_btn
    invite_friends_btn arrow_icon gift action_icon invite_tab line_fon line_green window1 window2 window3 bank_1 bank_2
    bank_3 bank_4 bank_5 stiker stiker2 load_back load_ship load_waves load load_splash splash dark half_dark empty
    info_pic_2 dark_corner part clay_* mascot rabbit_mouth* mes_back small_arrow bonuscat rate_cat_1 rate_cat_2
    rate_cat_3 rate_cat_4 rate_cat_5 info_pic_1 plank median_window coin_tab blue_arrow blue_tab buy_btn_small btn
    hp_back hp_line stun drop shad_1 cd_back shot_line exp hp_icon mana_icon mana_cd_icon tap_icon tap_crit_icon
    meteor_icon meteor_range_icon meteor_cd_icon stun_icon stun_range_icon stun_cd_icon beam_icon beam_cd_icon
    boost_count invite_sill hoard phrase_shade)";

// Looked up in the level atlas. The gems are written out in full, 5 kinds by 3 powers, which makes
// 15 names. The star takes the place of any ending, so eff* and expl* also match names with no
// underscore there.
inline constexpr const char* kLevelPictures = R"(
    stone_1 stone_2 stone_3 stone_4 stone_5 spec_item_1 spec_item_2 spec_item_3 spec_item_4 spec_item_5 spec_icon
    new_gem_1_pow_1 new_gem_2_pow_1 new_gem_3_pow_1 new_gem_4_pow_1 new_gem_5_pow_1 new_gem_1_pow_2 new_gem_2_pow_2
    new_gem_3_pow_2 new_gem_4_pow_2 new_gem_5_pow_2 new_gem_1_pow_3 new_gem_2_pow_3 new_gem_3_pow_3 new_gem_4_pow_3
    new_gem_5_pow_3 flower true_cell new_cell_2 new_cell_1 hold block eff* roots_* expl* line garden_back pan_4
    pan_task pan_aim pan_check pan_3 pan_1 pan_2 colb sky prog_line score_meter new_star_1 new_star_2 new_star_3)";

// Looked up in each of the atlases map_1 to map_4, so a picture added here has to be baked into
// all four.
inline constexpr const char* kMapPictures = R"(
    vardel_map wood_2 new_level_icon new_level_lock level_button level_button_off new_star_small_1 new_star_small_2
    new_star_small_3 shine new_player_icon empty_player_icon fr_sign)";

// Ties these pictures to the title atlas; the scan of the sources would accept them in any atlas.
inline constexpr const char* kTitlePictures = R"(
    preloader back_5 back_4 title_play_btn_2 connect_fb_btn get_gift_btn)";

// Looked up in the spin atlas.
inline constexpr const char* kSpinPictures = R"(
    spin_back carpet_full tab_1 tab_2 tab_3 spin_dark spin_dark_half box_back box_red hat_*)";

// Names of files without their .ogg, which the test adds. Here map_1 is a tune, not the atlas of
// that name. The test of the baked sounds keeps its own lists of tunes and effects, so a new sound
// must go there too to have its length and loudness checked.
inline constexpr const char* kSoundNames = R"(
    title_fon map_1 fon fon_2 fon_3 start_game cli_snd combine_fx text_fx level_win level_failed notif)";

// Kept in alphabetical order for the reader; the test does not depend on it. These are ids of
// texts, so get_score here has nothing to do with the picture of that name. An id has to be in
// both language tables, since the test also requires that the two hold the same ids.
inline constexpr const char* kStringIds = R"(
    action_title aim_word bank_lack bank_title booster_locked booster_unlocked buy_ask coins collect_item
    collect_item_start combo_1 combo_2 combo_3 combo_4 combo_5 combo_6 combo_7 combo_8 continue_word destroy_blocks
    destroy_blocks_start destroy_bricks destroy_bricks_start destroy_locks destroy_locks_start exit_word fb_block
    fb_button fb_connect fb_info_mes fb_login_btn fb_logout_btn fb_recalled free_spin_rest free_word from_word
    full_hearts get_score get_score_start get_spin_reward gift_post_capt gift_post_desc gift_post_title gift_text
    go_word got_text heart_will_fail hearts_sale invite_friends level_completed level_failed level_word loading_text
    locked_level login_failed login_unexp moves_level need_hearts no_combinations notif_hearts open_now play_word
    post_bad post_btn post_good post_offer_txt post_waiter quit_phrase rate_instruct rate_text rate_text_title
    recover_5 restart_word save_progress score_level select_all send_gift_post send_invite send_rate settings
    share_word spin_not_free start_btn super_bonus_text take_word time_level to_the_map two_days_notif
    unlimited_hearts unlimited_hearts_sale use_ask use_word wall_desc wall_unlocked_desc win_post_after_capt
    win_post_after_desc win_post_after_title win_post_capt win_post_desc win_post_title you_can_win_it you_canceled
    you_logged_out you_logined you_need_fb you_text)";

}  // namespace torvane
