#pragma once

#include "account/RankPlayer.h"
#include "menu/BaseListAdapter.h"

// The top-10 or the last-week ranking: row i shows record i of the list set
// from outside, the player's own row marked.
class Top10ListAdapter : public BaseListAdapter {
 public:
  static Top10ListAdapter* create() { return engine::createAndInit<Top10ListAdapter>(); }
  using BaseListAdapter::init;
  bool init() { return true; }

  // Not copied: the list lives in the account state.
  void setList(const RankList* list) { list_ = list; }
  const RankList* getList() const { return list_; }

  int getCount() override;
  BaseListItem* getView(int index, BaseListItem* reuse) override;

 private:
  const RankList* list_ = nullptr;
};
