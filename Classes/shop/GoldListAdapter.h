#pragma once

#include "account/NetData.h"
#include "menu/BaseListAdapter.h"

// The pack rows of one tab of the currency shop (0 gold, 1 diamonds), from
// the lists loaded at login.
class GoldListAdapter : public BaseListAdapter {
 public:
  static constexpr const char* kRowLayout = "menuscene/ui_shop_list_item.json";

  static GoldListAdapter* create(int tab) { return engine::createAndInit<GoldListAdapter>(tab); }
  using BaseListAdapter::init;
  bool init(int tab) {
    tab_ = tab;
    return true;
  }

  BaseListItem* getView(int index, BaseListItem* reuse) override;
  int getCount() override;

  // The pack of a row, or none.
  GoldListData* getPack(int index) const;
  const NetData::PackList& packs() const;

 private:
  int tab_ = 0;
};
