#pragma once

#include "menu/BaseListAdapter.h"

// The home ranking: row 0 opens the top 10, row i shows the week ranking's
// record i − 1 in the server's order, the player's own row marked and
// carrying the write-alias button.
class RankListAdapter : public BaseListAdapter {
 public:
  static RankListAdapter* create() { return engine::createAndInit<RankListAdapter>(); }
  using BaseListAdapter::init;
  bool init() { return true; }

  int getCount() override;
  BaseListItem* getView(int index, BaseListItem* reuse) override;

 private:
  BaseListItem* top10Row(BaseListItem* reuse);
};
