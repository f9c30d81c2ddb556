#include <gtest/gtest.h>

#include "config/GameParam.h"
#include "tests/support/ScratchFolder.h"

TEST(GameParam, ShippedFileCarriesEveryKey) {
  XmlLoader shipped("param.xml");
  for (const auto& key : GameParam::memberKeys()) EXPECT_NE(shipped.getStringValue(key), "") << key;
  for (const auto& key : GameParam::onDemandKeys()) EXPECT_NE(shipped.getStringValue(key), "") << key;
  EXPECT_GT(GameParam::shareGameParam()->getBonusTimeValue(), 0.0f);
}

TEST(GameParam, ShippedThresholdsFitTheTutorialChains) {
  const GameParam& p = *GameParam::shareGameParam();
  // The first tutorial game links 3, then 7 (must leave a bomb), then 10
  // (must leave a nuclear bomb); the second links 5 (must leave nothing).
  EXPECT_LT(3u, p.normal_bomb_combo_count);
  EXPECT_LT(5u, p.normal_bomb_combo_count);
  EXPECT_GE(7u, p.normal_bomb_combo_count);
  EXPECT_LT(7u, p.nuclear_bomb_combo_count);
  EXPECT_GE(10u, p.nuclear_bomb_combo_count);
  // Bombs must be reachable on the 42-cell board and come before nuclear ones.
  EXPECT_GE(p.normal_bomb_combo_count, 3u);
  EXPECT_LT(p.normal_bomb_combo_count, p.nuclear_bomb_combo_count);
  EXPECT_LE(p.nuclear_bomb_combo_count, 42u);
  EXPECT_GT(p.game_time, 0.0f);
  EXPECT_GT(p.block_explode_delay_time, 0.0f);
  EXPECT_GT(p.bullet_move_speed, 0.0f);
  EXPECT_GE(p.rampage_combo_count, 5u);  // the tutorial feeds a fifth of it to the rainbow bar
}

TEST(GameParam, MissingKeysReadAsZeroAndNumbersAreCutTowardZero) {
  ScratchFolder folder;
  const std::string path =
      folder.write("param.xml",
                   "<param><game_time type=\"value\">90.9</game_time>"
                   "<normal_bomb_combo_count type=\"value\">6.7</normal_bomb_combo_count>"
                   "<nuclear_bomb_combo_count type=\"value\">-3</nuclear_bomb_combo_count>"
                   "<rainbow_combo_count type=\"value\">-2.5</rainbow_combo_count>"
                   "<dbg_hide_bullet type=\"value\">True</dbg_hide_bullet>"
                   "<game_result_daily_text type=\"value\">Gold!</game_result_daily_text>"
                   "<bonus_time_value type=\"value\"/></param>");
  GameParam p(path.c_str());
  EXPECT_FLOAT_EQ(p.game_time, 90.9f);
  EXPECT_EQ(static_cast<int>(p.game_time), 90);
  EXPECT_EQ(p.normal_bomb_combo_count, 6u);
  EXPECT_EQ(p.nuclear_bomb_combo_count, 0u);  // a negative count does not wrap round
  EXPECT_EQ(p.rainbow_combo_count, -2);
  EXPECT_TRUE(p.dbg_hide_bullet);
  EXPECT_FALSE(p.dbg_block_id);
  EXPECT_EQ(p.block_explode_delay_time, 0.0f);
  EXPECT_EQ(p.probability_time_bouns, 0u);
  EXPECT_EQ(p.game_result_daily_text, "Gold!");
  EXPECT_EQ(p.getBonusTimeValue(), 0.0f);
}

TEST(GameParam, ReloadShowsTheNewValuesToEveryUser) {
  GameParam* shared = GameParam::shareGameParam();
  const float before = shared->game_time;
  shared->game_time = -1;
  GameParam::reload();
  EXPECT_EQ(GameParam::shareGameParam(), shared);
  EXPECT_EQ(shared->game_time, before);
}
