/*
 * Shows one of two rankings in a scroll list, using one layout for both. init() loads the layout
 * and binds the adapter to the list widget; setList(), which needs both, then picks the data, the
 * title and whether scrolling restarts.
 */
#include "menu/Top10RankLayer.h"

#include "account/UserData.h"
#include "engine/base/Log.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/ScrollView.h"
#include "menu/MenuController.h"

bool Top10RankLayer::init() {
  if (!BaseMenuLayer::init()) return false;
  widgets_ = engine::ui::LayoutLoader::loadGroup(kLayout, -2, true);  // covers the home below
  if (!widgets_) return false;
  addChild(widgets_, 0, 0);
  if (auto* close = widgets_->getWidgetByName("ui_button_close"))
    close->addTouchEventListener(this, &BaseMenuLayer::onBtnTouch);
  adapter_ = Top10ListAdapter::create();
  auto* list = dynamic_cast<engine::ui::ScrollView*>(widgets_->getWidgetByName("ui_rank_list"));
  if (!list || !adapter_->init(list, this)) {
    engine::log("Top10RankLayer: \"%s\" has no list \"ui_rank_list\"", kLayout);
    return false;
  }
  return true;
}

void Top10RankLayer::setList(const RankList* list) {
  // A new list starts at its first row; the same list redrawn stays where it was scrolled.
  const bool changed = list != adapter_->getList();
  // Set only after the comparison above, which would otherwise find the new list already in place.
  adapter_->setList(list);
  // The list is recognised by its address, so any other pointer, null included, shows the
  // last-week title.
  const bool top10 = list == &UserData::shareUserData()->top10Ranking;
  if (auto* title = widgets_->getWidgetByName("title_top10")) title->setVisible(top10);
  if (auto* title = widgets_->getWidgetByName("title_lastweek")) title->setVisible(!top10);
  adapter_->notifyDataChange(changed);
}

void Top10RankLayer::onBtnAnimEnd(engine::ui::Widget* widget) {
  if (widget->getName() == "ui_button_close") MenuController::shareData()->pop();
}
