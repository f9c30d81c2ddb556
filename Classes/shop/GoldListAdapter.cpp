/*
 * Supplies the shop list's rows from the shared NetData lists, choosing the list by tab on each
 * call. getView fills a new or reused row and tags its buy button with the row index; the shop
 * layer later passes that tag to getPack to find the pack again.
 */
#include "shop/GoldListAdapter.h"

#include <string>

#include "menu/BaseListItem.h"
#include "menu/BaseMenuLayer.h"
#include "shop/GoldShopItem.h"
#include "shop/LayoutTexts.h"

const NetData::PackList& GoldListAdapter::packs() const {
  NetData* net = NetData::shareNetData();
  return tab_ == 0 ? net->getGoldList() : net->getDiamondList();
}

int GoldListAdapter::getCount() { return static_cast<int>(packs().size()); }

GoldListData* GoldListAdapter::getPack(int index) const {
  const NetData::PackList& list = packs();
  if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
  return list[index].get();
}

BaseListItem* GoldListAdapter::getView(int index, BaseListItem* reuse) {
  GoldListData* pack = getPack(index);
  if (!pack) return nullptr;
  BaseListItem* row = reuse;
  // A reused row is taken over only if it carries a GoldShopItem; otherwise a new one is built.
  if (!row || !dynamic_cast<GoldShopItem*>(row->getRowData())) {
    row = BaseListItem::create(kRowLayout);
    if (!row) return nullptr;
    GoldShopItem* item = GoldShopItem::create(row);
    // Creation fails for a row without a buy button, which is why item->buy is used unchecked
    // below while the other widgets are tested.
    if (!item) return nullptr;
    row->setRowData(item);
  }
  auto* item = static_cast<GoldShopItem*>(row->getRowData());
  const bool gold = tab_ == 0;
  if (item->discount) item->discount->setVisible(pack->IsDiscount == 1);
  if (item->iconGold) item->iconGold->setVisible(gold);
  if (item->iconDiamond) item->iconDiamond->setVisible(!gold);
  if (item->smallDiamond) item->smallDiamond->setVisible(gold);
  if (item->smallRmb) item->smallRmb->setVisible(!gold);
  LayoutTexts::setText(row, "text_count", std::to_string(pack->Count));
  LayoutTexts::setText(item->buy, "text_price", std::to_string(pack->Price));
  LayoutTexts::setText(row, "text_extra", pack->Extra);
  if (item->song) item->song->setVisible(!pack->Extra.empty());
  // Set on every fill, because a reused row still carries the index of its former pack.
  item->buy->setTag(index);
  if (BaseMenuLayer* owner = getOwnerLayer())
    item->buy->addTouchEventListener(owner, &BaseMenuLayer::onBtnTouch);
  return row;
}
