/*
 * Loads each layout of the shop and result screens and looks up the widgets listed for it in a
 * table. Buttons, images and labels must also be of the right class, while the remaining names
 * only have to exist. The layouts are read directly, so neither the development server nor the
 * menu fixture is needed. A widget newly used by one of these screens is covered only once its
 * name is added to the table.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/TextLabel.h"

namespace {

// The shop and result screens find their widgets by name and carry on
// without one that is missing, so a renamed widget would only show as a dead
// button or a blank: every name they use must be in their layout, with the
// kind they expect.
struct Expected {
  // The file name below menuscene/, also printed with each failure.
  const char* layout;
  std::vector<const char*> buttons;
  std::vector<const char*> images;
  std::vector<const char*> labels;
  // Widgets looked up by name alone, so a change of their class goes unnoticed here.
  std::vector<const char*> others;
};

// The four lists are matched by position: buttons, images, labels, others. An empty list has to
// stay as {} when a later one is filled, or the names would move into the wrong kind.
const Expected kLayouts[] = {
    {"ui_daojushangdian.json",
     {"ui_shop_start_btn", "ui_close_btn", "ui_pet_shop_btn", "ui_bullet_upgrade_btn"},
     {"ui_hero_1", "ui_hero_2", "ui_hero_3", "ui_cur_bullet_icon", "ui_next_bullet_icon",
      "ui_last_bullet_icon", "ui_next_bullet_power_icon", "ui_next_bullet_price_type_gold",
      "ui_next_bullet_price_type_diamond", "update_arrow", "max_label"},
     {"desc", "ui_pk_times", "ui_pk_times_num", "ui_cur_bullet_power", "ui_next_bullet_power",
      "ui_next_bullet_price", "max_text", "hero_caption", "bullet_caption"},
     {"mask", "ui_Energy_bar", "ui_shop_list"}},
    {"ui_daojushangdian_item.json",
     {"ui_shop_item_btn"},
     {"ui_shop_item_icon", "ui_shop_price_icon", "ui_shop_price_icon_diamond", "ui_shop_price_icon_smile",
      "ui_shop_item_disable"},
     {"ui_shop_item_num", "ui_shop_item_price", "ui_shop_item_free"},
     {"ui_shop_item"}},
    {"ui_zidanshengji.json",
     {"ok_btn", "close_btn"},
     {"bullet_pic", "icon_gold", "icon_diamond"},
     {"power", "power_add", "price", "price_caption"},
     {}},
    {"ui_new_high_score.json",
     {"ui_ok_btn", "ui_show_btn"},
     {},
     {"ui_high_score", "score_caption"},
     {"ui_top_layer"}},
    {"ui_level_up.json", {"ui_ok_btn", "ui_share_btn"}, {"ui_background"}, {"ui_level", "level_caption"}, {}},
    {"ui_tongji.json",
     {"ui_yellow_button", "ui_green_button", "ui_botton_why"},
     {"EnemyCard"},
     {"ui_benjufenshu", "ui_dengjijiangli", "ui_chengjiujiangli", "ui_jingyanzhi", "ui_jinbizhi",
      "caption_score", "caption_level_bonus", "caption_achievement", "caption_experience", "caption_gold",
      "mission_caption"},
     {"Panel", "ui_Energy_bar", "dailyBarImg"}},
    {"ui_tongji_photo.json",
     {},
     {"enemyShadow1"},
     {"ui_enemy_name", "ui_zongfenshu", "ui_zuihaofenshu", "best_caption"},
     {"ui_tongji_photo", "enemyShadow", "ui_name_panel", "ui_score_panel"}},
};

TEST(RoadLayoutsTest, EveryWidgetTheScreensNameIsThere) {
  for (const Expected& e : kLayouts) {
    SCOPED_TRACE(e.layout);
    // Holds the widget tree for as long as its names are looked up.
    engine::RefPtr<engine::ui::Widget> root(
        engine::ui::LayoutLoader::load(std::string("menuscene/") + e.layout));
    // A layout that cannot be loaded ends the whole test, so the ones after it are not checked. A
    // missing widget only fails its own name and the loop goes on.
    ASSERT_NE(root, nullptr);
    // A listed name may be that of the root itself, so the root is compared before its descendants
    // are searched.
    auto find = [&](const char* name) -> engine::ui::Widget* {
      return root->getName() == name ? root.get() : root->findByName(name);
    };
    // The cast gives null for a missing widget as well as for one of another class, so both show
    // up as the same failure.
    for (const char* name : e.buttons)
      EXPECT_NE(dynamic_cast<engine::ui::Button*>(find(name)), nullptr) << name;
    for (const char* name : e.images)
      EXPECT_NE(dynamic_cast<engine::ui::ImageView*>(find(name)), nullptr) << name;
    for (const char* name : e.labels)
      EXPECT_NE(dynamic_cast<engine::ui::TextLabel*>(find(name)), nullptr) << name;
    for (const char* name : e.others) EXPECT_NE(find(name), nullptr) << name;
  }
}

}  // namespace
