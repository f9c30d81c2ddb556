/*
 * Loads the tuning values of one file into the members of a shared object. loader_ holds the
 * parsed file and init copies it into the members key by key, so a new parse shows in them only
 * after init has run again; reload does both in that order. Numbers pass through number, and the
 * counts also through wholeUnsigned or wholeInt, which turn a value that does not fit into 0.
 */
#include "config/GameParam.h"

#include "engine/base/Singleton.h"

namespace {

const char* const kParamFile = "param.xml";

}  // namespace

GameParam* GameParam::shareGameParam() {
  return engine::Singleton<GameParam>::get([] { return new GameParam(kParamFile); });
}

void GameParam::reload() {
  // With no instance yet, creating one already loads the values, so the first call ends there
  // instead of reading the file twice.
  GameParam* instance = engine::Singleton<GameParam>::peek();
  if (!instance) {
    shareGameParam();
    return;
  }
  instance->loader_.parse(instance->path_.c_str());
  instance->init();
}

GameParam::GameParam(const char* path) : path_(path ? path : ""), loader_(path) { init(); }

unsigned GameParam::wholeUnsigned(const char* key) const {
  float value = number(key);
  // The range is tested before the cast because converting a float outside the target range is
  // undefined in C++. 12.7 gives 12, 0.5 gives 0, -3 and 5e9 give 0, and so does NaN, which fails
  // both comparisons.
  return (value > 0 && value < 4294967296.0f) ? static_cast<unsigned>(value) : 0u;
}

int GameParam::wholeInt(const char* key) const {
  float value = number(key);
  // Negative values are kept here: -2.9 gives -2. Both bounds are exclusive, and 2147483647 has no
  // exact float: it rounds up to 2147483648 and so gives 0.
  return (value > -2147483648.0f && value < 2147483648.0f) ? static_cast<int>(value) : 0;
}

// Each member is assigned whether or not its key exists, so a number or flag removed from the file
// drops to 0 or false on the next reload instead of keeping its earlier value.
void GameParam::init() {
  dbg_block_id = loader_.getBoolValue("dbg_block_id");
  dbg_hide_block_explode = loader_.getBoolValue("dbg_hide_block_explode");
  dbg_hide_bullet = loader_.getBoolValue("dbg_hide_bullet");
  block_fall_delay_time = number("block_fall_delay_time");
  block_fall_speed = number("block_fall_speed");
  block_fall_after_time = number("block_fall_after_time");
  block_explode_delay_time = number("block_explode_delay_time");
  rainbow_delay_time = number("rainbow_delay_time");
  rainbow_fade_time = number("rainbow_fade_time");
  bomb_delay_time = number("bomb_delay_time");
  bomb_fade_time = number("bomb_fade_time");
  nuclear_zoom_out_time = number("nuclear_zoom_out_time");
  nuclear_zoom_in_time = number("nuclear_zoom_in_time");
  nuclear_zoom_back_time = number("nuclear_zoom_back_time");
  nuclear_fade_time = number("nuclear_fade_time");
  nuclear_zoom_in_distance = number("nuclear_zoom_in_distance");
  nuclear_zoom_out_distance = number("nuclear_zoom_out_distance");
  nuclear_explode_delay_time = number("nuclear_explode_delay_time");
  bonus_time_delay_time = number("bonus_time_delay_time");
  game_time = number("game_time");
  daily_game_time = number("daily_game_time");
  normal_bomb_combo_count = wholeUnsigned("normal_bomb_combo_count");
  nuclear_bomb_combo_count = wholeUnsigned("nuclear_bomb_combo_count");
  // The one count read as signed: a negative number in the file reaches this member, while the
  // unsigned counts turn it into 0.
  rainbow_combo_count = wholeInt("rainbow_combo_count");
  rainbow_change_time = number("rainbow_change_time");
  probability_time_bouns = wholeUnsigned("probability_time_bouns");
  probability_paint_pills = wholeUnsigned("probability_paint_pills");
  probability_craze_pills = wholeUnsigned("probability_craze_pills");
  probability_lucky = wholeUnsigned("probability_lucky");
  lucky_combo_count = wholeUnsigned("lucky_combo_count");
  rampage_combo_count = wholeUnsigned("rampage_combo_count");
  rampage_reset_time = number("rampage_reset_time");
  rampage_continue_time = number("rampage_continue_time");
  rampage_add_time = number("rampage_add_time");
  craze_bullet_power = number("craze_bullet_power");
  craze_mode_time = number("craze_mode_time");
  hero_attack_move_speed = number("hero_attack_move_speed");
  hero_block_run_to_hero_time = number("hero_block_run_to_hero_time");
  score_change_total_time = number("score_change_total_time");
  game_result_daily_text = loader_.getStringValue("game_result_daily_text");
  // Stays a float in spite of its name, so a fraction such as 2.5 is not cut here.
  normal_bomb_create_bullet_num = number("normal_bomb_create_bullet_num");
  game_score_level_bonus_base = number("game_score_level_bonus_base");
  game_score_level_bonus_per_level = number("game_score_level_bonus_per_level");
  game_score_level_base = number("game_score_level_base");
  player_dead_anim_time = number("player_dead_anim_time");
  bullet_move_speed = number("bullet_move_speed");
  daily_game_gold_combo = number("daily_game_gold_combo");
  daily_game_ingot_combo = number("daily_game_ingot_combo");
  normal_game_gold_combo = number("normal_game_gold_combo");
  normal_game_ingot_combo = number("normal_game_ingot_combo");
}

// A hand-kept copy of the keys in init, in the same order. A new member needs its line there and
// its key here, or this list no longer covers what is read.
const std::vector<std::string>& GameParam::memberKeys() {
  static const std::vector<std::string> keys = {
      "dbg_block_id",
      "dbg_hide_block_explode",
      "dbg_hide_bullet",
      "block_fall_delay_time",
      "block_fall_speed",
      "block_fall_after_time",
      "block_explode_delay_time",
      "rainbow_delay_time",
      "rainbow_fade_time",
      "bomb_delay_time",
      "bomb_fade_time",
      "nuclear_zoom_out_time",
      "nuclear_zoom_in_time",
      "nuclear_zoom_back_time",
      "nuclear_fade_time",
      "nuclear_zoom_in_distance",
      "nuclear_zoom_out_distance",
      "nuclear_explode_delay_time",
      "bonus_time_delay_time",
      "game_time",
      "daily_game_time",
      "normal_bomb_combo_count",
      "nuclear_bomb_combo_count",
      "rainbow_combo_count",
      "rainbow_change_time",
      "probability_time_bouns",
      "probability_paint_pills",
      "probability_craze_pills",
      "probability_lucky",
      "lucky_combo_count",
      "rampage_combo_count",
      "rampage_reset_time",
      "rampage_continue_time",
      "rampage_add_time",
      "craze_bullet_power",
      "craze_mode_time",
      "hero_attack_move_speed",
      "hero_block_run_to_hero_time",
      "score_change_total_time",
      "game_result_daily_text",
      "normal_bomb_create_bullet_num",
      "game_score_level_bonus_base",
      "game_score_level_bonus_per_level",
      "game_score_level_base",
      "player_dead_anim_time",
      "bullet_move_speed",
      "daily_game_gold_combo",
      "daily_game_ingot_combo",
      "normal_game_gold_combo",
      "normal_game_ingot_combo",
  };
  return keys;
}

// getBonusTimeValue asks loader_ at each call, so this key follows a new parse without init.
const std::vector<std::string>& GameParam::onDemandKeys() {
  static const std::vector<std::string> keys = {"bonus_time_value"};
  return keys;
}
