#pragma once

#include "menu/BaseListAdapter.h"

// The invitation list: one row per friend of the account's friend list.
class FriendListAdapter : public BaseListAdapter {
 public:
  static FriendListAdapter* create() { return engine::createAndInit<FriendListAdapter>(); }
  using BaseListAdapter::init;
  bool init() { return true; }

  int getCount() override;
  BaseListItem* getView(int index, BaseListItem* reuse) override;
};
