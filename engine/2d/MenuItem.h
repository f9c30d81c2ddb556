#pragma once

#include "engine/2d/Node.h"
#include "engine/base/Callback.h"

namespace engine {

// One choice of a Menu: a node of some size that calls back with itself
// when a touch that began on it ends on it.
class MenuItem : public Node {
 public:
  using Activation = Callback<Ref*>;

  bool init(Activation callback);

  virtual void selected() { selected_ = true; }
  virtual void unselected() { selected_ = false; }
  virtual void activate();
  bool isSelected() const { return selected_; }

  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isEnabled() const { return enabled_; }

  // The item's rectangle in its parent's space.
  Rect rect() const { return boundingBox(); }

  // A callback usually targets the screen that owns the menu: cleaning up lets that loop go.
  void cleanup() override;

 private:
  Activation callback_;
  bool selected_ = false;
  bool enabled_ = true;
};

// An item showing a node (a label or a picture), which it grows a little
// while pressed.
class MenuItemLabel : public MenuItem {
 public:
  static constexpr float kPressedZoom = 1.2f;

  static MenuItemLabel* create(Node* label, Activation callback) {
    return createAndInit<MenuItemLabel>(label, std::move(callback));
  }
  bool init(Node* label, Activation callback);

  void selected() override;
  void unselected() override;
  void activate() override;
  Node* getLabel() const { return label_; }

 private:
  Node* label_ = nullptr;  // a child
  float originalScale_ = 1;
};

}  // namespace engine
