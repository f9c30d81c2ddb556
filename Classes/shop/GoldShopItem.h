#pragma once

#include "engine/base/Ref.h"
#include "engine/ui/Widget.h"

// The named widgets of one pack row of the currency shop.
class GoldShopItem : public engine::Ref {
 public:
  static GoldShopItem* create(engine::ui::Widget* row) { return engine::createAndInit<GoldShopItem>(row); }
  bool init(engine::ui::Widget* row);

  // Children of the row, which keeps them.
  engine::ui::Widget* discount = nullptr;
  engine::ui::Widget* iconGold = nullptr;
  engine::ui::Widget* iconDiamond = nullptr;
  engine::ui::Widget* count = nullptr;
  engine::ui::Widget* extra = nullptr;
  engine::ui::Widget* song = nullptr;
  engine::ui::Widget* buy = nullptr;
  engine::ui::Widget* smallDiamond = nullptr;
  engine::ui::Widget* smallRmb = nullptr;
  engine::ui::Widget* price = nullptr;
};
