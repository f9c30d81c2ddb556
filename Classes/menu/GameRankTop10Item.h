#pragma once

#include "engine/base/Ref.h"
#include "engine/ui/Widget.h"

class BaseListItem;

// The first row of the home ranking: the button that opens the top 10.
class GameRankTop10Item : public engine::Ref {
 public:
  static constexpr const char* kLayout = "menuscene/ui_rank_list_top10_item.json";

  static GameRankTop10Item* create(BaseListItem* row) {
    return engine::createAndInit<GameRankTop10Item>(row);
  }
  bool init(BaseListItem* row);
  static GameRankTop10Item* of(BaseListItem* row);

  engine::ui::Widget* top10 = nullptr;
};
