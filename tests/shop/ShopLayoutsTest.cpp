/*
 * Loads each shop layout and looks up the widget names listed for it in a table. Plain widgets
 * only have to exist, while labels and scroll views must also have that class. A single test walks
 * the table, so covering another layout takes no more than another entry.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextLabel.h"

namespace {

// The screens find their widgets by name and carry on without one that is
// missing, so a renamed widget would only show as a dead button: every name
// the screens use must be in their layout, with the kind they expect.
struct Expected {
  // Relative to "menuscene/", which the test puts in front.
  const char* layout;
  // Checked for presence only, so a widget of another class still passes here.
  std::vector<const char*> widgets;
  std::vector<const char*> labels;
  std::vector<const char*> scrollViews;
};

const Expected kLayouts[] = {
    {"GoldShop.json",
     {"ImageView_close", "ImageView_goldshop", "ImageView_diamondshop"},
     {"title_gold_text", "title_diamond_text"},
     {"ScrollView"}},
    {"ui_shop_list_item.json",
     {"ImageView_discount", "icon_gold", "icon_diamond", "text_song", "button_buy", "smallicon_diamond",
      "smallicon_rmb"},
     {"text_count", "text_extra", "text_price"},
     {}},
    {"ui_pet_list.json",
     {"ui_close_btn", "ui_equip_second_pet_btn", "ui_equip_third_pet", "ui_lottery_btn", "ui_lottery_ten_btn",
      "ui_gold_icon", "ui_diamond_icon", "ui_gold_icon_t", "ui_diamond_icon_t", "ui_stage1_bg",
      "ui_stage2_bg", "ui_stage3_bg", "ui_first_pet", "ui_second_pet", "ui_third_pet", "ui_first_pet_at",
      "ui_second_pet_at", "ui_third_pet_at", "mask"},
     {"ui_lottery_num", "ui_lottery_ten_num", "ui_first_pet_at_num", "ui_second_pet_at_num",
      "ui_third_pet_num", "pet_title", "pet_list_title", "lottery_once_caption", "lottery_ten_caption"},
     {"ui_pet_list"}},
    {"ui_pet_list_item.json",
     {"ui_pet_list_item", "ui_pet", "ui_star_1", "ui_star_2", "ui_star_3", "ui_star_4", "ui_star_5",
      "ui_star_6"},
     {"ui_yellow_number", "ui_pet_name"},
     {}},
    {"ui_pet_info.json",
     {"ui_close_btn", "ui_info_bg", "ui_pet_image", "ui_use_pet", "ui_star_1", "ui_star_6"},
     {"ui_pet_introduce", "ui_pet_name", "ui_pet_count", "ui_pet_at", "ui_pet_hp", "ui_pet_at_skill",
      "ui_pet_df_skill", "use_caption"},
     {}},
    {"ui_equip_pet.json",
     {"ui_close_btn", "ui_change_btn1", "ui_change_btn2", "ui_equip_btn2", "ui_change_btn3", "ui_equip_btn3",
      "ui_buy_btn", "ui_stage_1", "ui_stage_2", "ui_stage_3", "ui_stage_bg", "ui_pet1_pos", "ui_pet2_pos",
      "ui_pet3_pos"},
     {"equip_title"},
     {}},
    {"ui_lottery_pet.json",
     {"ui_ok_btn", "ui_continue_btn", "ui_pet_pos", "ui_progress_bar"},
     {"ui_tip", "ui_tip_1", "ui_lottery_count", "lottery_ok_caption", "lottery_continue_caption"},
     {"ui_pet_list"}},
    {"ui_buy_confirm.json",
     {"ui_close_btn", "ok_btn", "ui_cost_icon_gold", "ui_cost_icon"},
     {"ui_cost_num", "ui_item_name", "ui_item_info", "buy_ok_caption"},
     {}},
};

TEST(ShopLayoutsTest, EveryWidgetTheScreensNameIsThere) {
  for (const Expected& e : kLayouts) {
    // Adds the layout to each failure message: a name such as ui_close_btn stands in four of the
    // layouts and would not tell them apart.
    SCOPED_TRACE(e.layout);
    // Holds the tree for this pass of the loop; the raw pointers find() returns are good only that
    // long.
    engine::RefPtr<engine::ui::Widget> root(
        engine::ui::LayoutLoader::load(std::string("menuscene/") + e.layout));
    // find() dereferences root, so a layout that fails to load ends the test and the later entries
    // go unchecked.
    ASSERT_NE(root, nullptr);
    // Tests the root's own name first, so a table entry may name the root as well as a widget
    // below it.
    auto find = [&](const char* name) -> engine::ui::Widget* {
      return root->getName() == name ? root.get() : root->findByName(name);
    };
    for (const char* name : e.widgets) EXPECT_NE(find(name), nullptr) << name;
    // dynamic_cast turns null into null, so a missing label and a widget of the wrong class both
    // fail here.
    for (const char* name : e.labels)
      EXPECT_NE(dynamic_cast<engine::ui::TextLabel*>(find(name)), nullptr) << name;
    for (const char* name : e.scrollViews)
      EXPECT_NE(dynamic_cast<engine::ui::ScrollView*>(find(name)), nullptr) << name;
  }
}

}  // namespace
