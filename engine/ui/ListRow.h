#pragma once

#include "engine/ui/Widget.h"

namespace engine::ui {

// A widget wrapping one layout tree: the base of list rows and other custom
// widgets. Its size is the tree's; names are found inside the tree.
class ListRow : public Widget {
 public:
  static ListRow* create();
  static ListRow* create(const std::string& layoutFile);
  bool init() override;
  // Loads the layout as the row's content (replacing any earlier one);
  // false, logged by the loader, when the file cannot be used.
  bool loadLayout(const std::string& layoutFile);
  Widget* getContent() const { return content_; }

 private:
  Widget* content_ = nullptr;  // a child: owned by the tree
};

}  // namespace engine::ui
