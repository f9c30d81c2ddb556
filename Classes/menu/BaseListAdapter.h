#pragma once

#include "engine/base/Ref.h"
#include "engine/ui/ScrollView.h"

class BaseDialogLayer;
class BaseListItem;
class BaseMenuLayer;

// Fills a scroll view with rows from the top down, reusing the rows already
// there. Subclasses say how many rows there are and fill each; the owner
// (a menu layer or a dialog) receives the rows' button presses.
class BaseListAdapter : public engine::Ref {
 public:
  bool init(engine::ui::ScrollView* scrollView, BaseMenuLayer* owner);
  bool init(engine::ui::ScrollView* scrollView, BaseDialogLayer* owner);

  // The row widget for this index, refilling `reuse` when given one.
  virtual BaseListItem* getView(int index, BaseListItem* reuse) {
    (void)index;
    (void)reuse;
    return nullptr;
  }
  virtual int getCount() { return 0; }

  // Lays the rows out again; toTop shows the first row, otherwise the list
  // stays where it was scrolled.
  void notifyDataChange(bool toTop);
  // Scrolls so that this row is as near the middle as the list allows.
  void setItem(int index);
  BaseListItem* getItem(int index) const;
  void clearList();

  engine::ui::ScrollView* getScrollView() const { return scrollView_.get(); }
  BaseMenuLayer* getOwnerLayer() const { return ownerLayer_; }
  BaseDialogLayer* getOwnerDialog() const { return ownerDialog_; }

 private:
  float rowHeight(int index);

  engine::RefPtr<engine::ui::ScrollView> scrollView_;
  // Not retained: the owner keeps the adapter.
  BaseMenuLayer* ownerLayer_ = nullptr;
  BaseDialogLayer* ownerDialog_ = nullptr;
};
