/*
 * Loads the ranking layouts one by one with the engine's loader and looks up by name the widgets
 * listed for each in a table, so a renamed or dropped widget fails here. The same file is then
 * parsed again as plain JSON, from which picture names are gathered recursively and checked to
 * exist as files.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "../support/EngineTest.h"
#include "engine/platform/FileUtils.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Widget.h"

namespace {

struct Layout {
  const char* file;
  std::vector<std::string> widgets;
};

// Every widget the ranking screens look up, by layout.
const std::vector<Layout>& layouts() {
  // The list is kept by hand: a widget that a screen starts to look up is covered only once its
  // name is added here.
  static const std::vector<Layout> all = {
      {"ui_game_rank.json",
       {"ui_button_next", "ui_button_close", "ui_button_shezhi", "ui_button_xinxi", "ui_button_shangdian",
        "ui_botton_why", "ui_button_chengjiu", "ui_button_jiahaoyou", "ui_new_msg_count_bg", "ui_new_qiandao",
        "refresh_time", "refresh_time_minute", "day_time", "hour_time", "ui_image_mission", "ui_text_mission",
        "ui_rank_list", "ui_Energy_bar"}},
      {"ui_rank_list_top10_item.json", {"img_top10"}},
      {"ui_rank_list_item_new.json",
       {"ui_button_write_alias", "ui_button_heart", "ui_item_bg", "ui_item_medal", "ui_item_rank",
        "ui_item_rank_big", "ui_item_name", "ui_item_score", "ui_info_btn", "ui_mini_hand",
        "ui_mini_hand_bar", "ui_mini_hand_def"}},
      {"ui_TOP10.json", {"title_top10", "title_lastweek", "ui_rank_list", "ui_button_close"}},
      {"ui_invite_friend_simple.json", {"ui_close_btn", "ui_friends_list"}},
      {"ui_friend_list_item.json",
       {"ui_friend_name", "ui_avatar", "ui_friend_avatar", "ui_invite_btn", "ui_invited_btn", "ui_divider"}},
      {"ui_user_info.json",
       {"ui_button_ok", "ui_user_avatar", "ui_high_scroe", "ui_enemy_pos", "ui_level_num", "ui_level",
        "ui_enemy_name", "ui_my_pet_pos", "ui_my_pet_name", "ui_info_bg", "ui_star_1", "ui_star_2",
        "ui_star_3", "ui_star_4", "ui_star_5", "ui_star_6", "ui_button_take_pet"}},
  };
  return all;
}

// Appends this node's pictures to out, then those of its children, depth first; a picture used
// twice is listed twice, which only repeats the check.
void collectPictures(const nlohmann::json& node, std::vector<std::string>& out) {
  for (const char* key : {"image", "normal", "pressed", "disabled", "backgroundImage"})
    if (node.contains(key) && node[key].is_string()) out.push_back(node[key]);
  if (node.contains("children"))
    for (const auto& child : node["children"]) collectPictures(child, out);
}

using RankLayoutsTest = testing_support::EngineTest;

TEST_F(RankLayoutsTest, EveryWidgetTheScreensUseIsInItsLayoutAndEveryPictureShips) {
  for (const Layout& layout : layouts()) {
    const std::string file = std::string("menuscene/") + layout.file;
    engine::RefPtr<engine::ui::Widget> root(engine::ui::LayoutLoader::load(file));
    // A layout that does not load ends the whole test, because the lookups below need a root; a
    // missing widget or picture is reported and the loop goes on.
    ASSERT_TRUE(root) << file;
    for (const std::string& name : layout.widgets)
      EXPECT_NE(root->findByName(name), nullptr) << file << ": " << name;

    std::vector<std::string> pictures;
    // The parsed document is a temporary that lives until this call returns, which suffices
    // because collectPictures copies the names out.
    collectPictures(nlohmann::json::parse(engine::FileUtils::getInstance()->getStringFromFile(file))["root"],
                    pictures);
    for (const std::string& picture : pictures)
      EXPECT_TRUE(engine::FileUtils::getInstance()->isFileExist("menuscene/" + picture))
          << file << ": " << picture;
  }
}

}  // namespace
