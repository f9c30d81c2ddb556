/*
 * Holds one loaded layout tree as its only managed content and takes its size from it. A failed
 * load returns before the old content is removed.
 */
#include "engine/ui/ListRow.h"

#include "engine/ui/LayoutLoader.h"

namespace engine::ui {

ListRow* ListRow::create() { return createAndInit<ListRow>(); }

ListRow* ListRow::create(const std::string& layoutFile) {
  ListRow* row = create();
  if (row) row->loadLayout(layoutFile);
  return row;
}

bool ListRow::init() {
  if (!Widget::init()) return false;
  setTouchEnabled(false);
  return true;
}

bool ListRow::loadLayout(const std::string& layoutFile) {
  Widget* tree = LayoutLoader::load(layoutFile);
  if (!tree) return false;
  if (content_) removeChild(content_, true);
  content_ = tree;
  // The tree's lower-left corner sits on the row's.
  const Size& size = tree->getContentSize();
  // With an anchor of (0.5, 0.5) and a size of 100 by 40, the position becomes (50, 20).
  tree->setPosition(Vec2(tree->getAnchorPoint().x * size.width, tree->getAnchorPoint().y * size.height));
  addChild(tree);
  setSize(size);
  return true;
}

}  // namespace engine::ui
