#pragma once

#include "account/RankPlayer.h"
#include "engine/ui/TouchGroup.h"
#include "menu/BaseMenuLayer.h"
#include "menu/Top10ListAdapter.h"

// The top 10 of all players, or last week's ranking, over the home layer.
class Top10RankLayer : public BaseMenuLayer {
 public:
  static constexpr const char* kLayout = "menuscene/ui_TOP10.json";

  static Top10RankLayer* create() { return engine::createAndInit<Top10RankLayer>(); }
  bool init() override;
  void define_type() override { typeName = "Top10RankLayer"; }

  // The title follows the list: the account's top 10, or last week's ranking.
  void setList(const RankList* list);

  void onBtnAnimEnd(engine::ui::Widget* widget) override;

  Top10ListAdapter* getAdapter() const { return adapter_.get(); }
  engine::ui::TouchGroup* getWidgets() const { return widgets_; }

 private:
  engine::ui::TouchGroup* widgets_ = nullptr;  // a child
  engine::RefPtr<Top10ListAdapter> adapter_;
};
