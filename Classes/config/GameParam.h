#pragma once

#include <string>
#include <vector>

#include "config/XmlLoader.h"

// The tuning values of a game from "param.xml", read once into plain members
// so the board and the scene read a field instead of looking a key up. The
// member names are the file's keys. A missing or empty key reads as 0 or
// false: no value is built in.
class GameParam {
 public:
  static GameParam* shareGameParam();
  // Reads "param.xml" again; every user sees the new values afterwards.
  static void reload();

  explicit GameParam(const char* path);
  void init();

  // Looked up on demand (not kept in a member): seconds a time bonus adds.
  float getBonusTimeValue() const { return loader_.getFloatValue("bonus_time_value"); }
  const XmlLoader& getLoader() const { return loader_; }

  // Every key read into a member, then every key read on demand.
  static const std::vector<std::string>& memberKeys();
  static const std::vector<std::string>& onDemandKeys();

  bool dbg_block_id = false;
  bool dbg_hide_block_explode = false;
  bool dbg_hide_bullet = false;
  float block_fall_delay_time = 0;
  float block_fall_speed = 0;
  float block_fall_after_time = 0;
  float block_explode_delay_time = 0;
  float rainbow_delay_time = 0;
  float rainbow_fade_time = 0;
  float bomb_delay_time = 0;
  float bomb_fade_time = 0;
  float nuclear_zoom_out_time = 0;
  float nuclear_zoom_in_time = 0;
  float nuclear_zoom_back_time = 0;
  float nuclear_fade_time = 0;
  float nuclear_zoom_in_distance = 0;
  float nuclear_zoom_out_distance = 0;
  float nuclear_explode_delay_time = 0;
  float bonus_time_delay_time = 0;
  float game_time = 0;
  float daily_game_time = 0;
  unsigned normal_bomb_combo_count = 0;
  unsigned nuclear_bomb_combo_count = 0;
  int rainbow_combo_count = 0;
  float rainbow_change_time = 0;
  unsigned probability_time_bouns = 0;
  unsigned probability_paint_pills = 0;
  unsigned probability_craze_pills = 0;
  unsigned probability_lucky = 0;
  unsigned lucky_combo_count = 0;
  unsigned rampage_combo_count = 0;
  float rampage_reset_time = 0;
  float rampage_continue_time = 0;
  float rampage_add_time = 0;
  float craze_bullet_power = 0;
  float craze_mode_time = 0;
  float hero_attack_move_speed = 0;
  float hero_block_run_to_hero_time = 0;
  float score_change_total_time = 0;
  std::string game_result_daily_text;
  float normal_bomb_create_bullet_num = 0;
  float game_score_level_bonus_base = 0;
  float game_score_level_bonus_per_level = 0;
  float game_score_level_base = 0;
  float player_dead_anim_time = 0;
  float bullet_move_speed = 0;
  float daily_game_gold_combo = 0;
  float daily_game_ingot_combo = 0;
  float normal_game_gold_combo = 0;
  float normal_game_ingot_combo = 0;

 private:
  float number(const char* key) const { return loader_.getFloatValue(key); }
  // Cut toward zero; negative or out-of-range values (a typo in the file)
  // become 0 rather than wrapping round to huge counts.
  unsigned wholeUnsigned(const char* key) const;
  int wholeInt(const char* key) const;

  std::string path_;
  XmlLoader loader_;
};
