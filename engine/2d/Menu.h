#pragma once

#include <initializer_list>

#include "engine/2d/Layer.h"
#include "engine/2d/MenuItem.h"

namespace engine {

// A layer of MenuItems taking single touches at kDefaultPriority: a touch
// that begins on an enabled item selects it, moving off unselects it, and
// ending on it activates it. A disabled menu takes no touches at all.
class Menu : public Layer {
 public:
  static constexpr int kDefaultPriority = -128;

  static Menu* create(std::initializer_list<MenuItem*> items) { return createAndInit<Menu>(items); }
  bool init(std::initializer_list<MenuItem*> items);

  void addItem(MenuItem* item);
  // Lines the items up side by side, centred on the menu's origin.
  void alignItemsHorizontallyWithPadding(float padding);

  void setEnabled(bool enabled);
  bool isEnabled() const { return enabled_; }

  bool ccTouchBegan(Touch* touch, Event* event) override;
  void ccTouchMoved(Touch* touch, Event* event) override;
  void ccTouchEnded(Touch* touch, Event* event) override;
  void ccTouchCancelled(Touch* touch, Event* event) override;
  void onExit() override;

 private:
  MenuItem* itemAt(Touch* touch) const;
  bool isShown() const;

  bool enabled_ = true;
  bool tracking_ = false;  // a touch began on an item
  RefPtr<MenuItem> selected_;
};

}  // namespace engine
