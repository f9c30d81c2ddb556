/*
 * Lays out list rows by hand inside a scroll view, whose children double as the row store: child
 * number i is row i. Both init overloads set one owner, clear the other and lay out at once, so a
 * subclass's getCount and getView must be ready by then. notifyDataChange trims, refills, measures
 * and then places the rows; setItem only measures and scrolls.
 */
#include "menu/BaseListAdapter.h"

#include <algorithm>

#include "menu/BaseListItem.h"

bool BaseListAdapter::init(engine::ui::ScrollView* scrollView, BaseMenuLayer* owner) {
  if (!scrollView) return false;
  scrollView_ = scrollView;
  ownerLayer_ = owner;
  ownerDialog_ = nullptr;
  notifyDataChange(true);
  return true;
}

bool BaseListAdapter::init(engine::ui::ScrollView* scrollView, BaseDialogLayer* owner) {
  if (!scrollView) return false;
  scrollView_ = scrollView;
  ownerLayer_ = nullptr;
  ownerDialog_ = owner;
  notifyDataChange(true);
  return true;
}

BaseListItem* BaseListAdapter::getItem(int index) const {
  if (!scrollView_ || index < 0) return nullptr;
  const auto& rows = scrollView_->getChildren();
  if (static_cast<size_t>(index) >= rows.size()) return nullptr;
  return dynamic_cast<BaseListItem*>(rows[index]);
}

void BaseListAdapter::clearList() {
  if (scrollView_) scrollView_->removeAllChildrenWithCleanup(true);
}

// Measuring goes through getView, so it refills the row as a side effect.
float BaseListAdapter::rowHeight(int index) {
  BaseListItem* row = getView(index, getItem(index));
  return row ? row->getSize().height : 0;
}

void BaseListAdapter::notifyDataChange(bool toTop) {
  if (!scrollView_) return;
  const int count = std::max(0, getCount());
  // Surplus rows go from the end, so the remaining ones keep their index.
  while (scrollView_->getChildrenCount() > static_cast<size_t>(count))
    scrollView_->removeChild(scrollView_->getChildren().back(), true);

  engine::Node* inner = scrollView_->getInnerContainer();
  const engine::Vec2 saved = inner->getPosition();
  const engine::Size view = scrollView_->getSize();

  // New rows have no parent yet; these references hold them until they are added. Placing needs
  // the total height first.
  std::vector<engine::RefPtr<BaseListItem>> rows;
  float total = 0;
  for (int i = 0; i < count; ++i) {
    BaseListItem* row = getView(i, getItem(i));
    rows.emplace_back(row);
    if (row) total += row->getSize().height;
  }
  // Never shorter than the view, so a short list hangs from the top: two rows of 100 in a view of
  // 500 land at y = 400 and 300.
  scrollView_->setInnerContainerSize(engine::Size(view.width, std::max(view.height, total)));

  float y = inner->getContentSize().height;
  for (const auto& row : rows) {
    if (!row) continue;
    y -= row->getSize().height;
    row->setAnchorPoint(engine::Vec2(0.5f, 0));
    // Centred on the view, as the anchor asks: at x = 0 half the row would
    // hang outside the list.
    row->setPosition(view.width / 2, y);
    row->setEnabled(true);
    if (row->getParent() != inner) scrollView_->addChild(row.get());
  }

  // The inner node is placed by its bottom edge: with 1200 of rows in a view of 500, y = -700
  // brings the first row to the top.
  if (toTop)
    inner->setPosition(0, -std::max(0.0f, total - view.height));
  else
    inner->setPosition(saved);
}

void BaseListAdapter::setItem(int index) {
  if (!scrollView_) return;
  const int count = getCount();
  if (index < 0 || index >= count) return;
  float before = 0, after = 0;
  const float own = rowHeight(index);
  for (int i = 0; i < index; ++i) before += rowHeight(i);
  for (int i = index + 1; i < count; ++i) after += rowHeight(i);
  // Distances from the row's middle to the list's top and bottom. With ten rows of 100 and a view
  // of 500, row 5 has a = 550 and b = 450, giving y = -200; row 1 stops at the top (-500), row 8
  // at the bottom (0).
  const float a = before + own / 2, b = after + own / 2;
  const float h = scrollView_->getSize().height;
  engine::Node* inner = scrollView_->getInnerContainer();
  if (a < h / 2)
    inner->setPosition(0, -std::max(0.0f, a + b - h));
  else if (b < h / 2)
    inner->setPosition(0, 0);
  else
    inner->setPosition(0, -(b - h / 2));
}
