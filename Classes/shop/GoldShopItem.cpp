/*
 * Looks up the widgets of one pack row by name; a row without its buy button makes init fail,
 * while any other widget may stay null.
 */
#include "shop/GoldShopItem.h"

bool GoldShopItem::init(engine::ui::Widget* row) {
  if (!row) return false;
  discount = row->findByName("ImageView_discount");
  iconGold = row->findByName("icon_gold");
  iconDiamond = row->findByName("icon_diamond");
  count = row->findByName("text_count");
  extra = row->findByName("text_extra");
  song = row->findByName("text_song");
  buy = row->findByName("button_buy");
  if (buy) {
    smallDiamond = buy->findByName("smallicon_diamond");
    smallRmb = buy->findByName("smallicon_rmb");
    price = buy->findByName("text_price");
  }
  return buy != nullptr;
}
