#pragma once

#include "engine/2d/Layer.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

// A layer holding widget trees and handing them the touches it receives from
// the touch dispatcher at its priority (it swallows what it claims). A touch
// goes to the topmost visible, enabled, touchable widget under it; with the
// root taking touches the group also claims touches that hit no widget (a
// modal tree). A drag of more than kDragThreshold inside a scroll view
// scrolls it and cancels the press of the widget it started on.
class TouchGroup : public Layer {
 public:
  static constexpr float kDragThreshold = 10;

  static TouchGroup* create();
  bool init() override;

  void addWidget(Widget* widget);
  void removeWidget(Widget* widget);
  void clear();
  Widget* getRootWidget() const { return root_.get(); }
  Widget* getWidgetByName(const std::string& name) const;
  Widget* getWidgetByTag(int tag) const;

  void setRootTouchEnabled(bool enabled) { root_->setTouchEnabled(enabled); }
  bool isRootTouchEnabled() const { return root_->isTouchEnabled(); }

  void onExit() override;
  bool ccTouchBegan(Touch* touch, Event* event) override;
  void ccTouchMoved(Touch* touch, Event* event) override;
  void ccTouchEnded(Touch* touch, Event* event) override;
  void ccTouchCancelled(Touch* touch, Event* event) override;

  // The widget a touch at this world point would press (none: no widget).
  Widget* widgetAt(const Vec2& worldPoint) const;

 private:
  Widget* findTarget(Node* node, const Vec2& point) const;
  bool stillInTree(const Widget* widget) const;
  void finish();

  RefPtr<Widget> root_;
  RefPtr<Widget> pressed_;
  RefPtr<Widget> dragger_;  // scroll view above the pressed widget
  bool dragging_ = false;
  int touchId_ = -1;
};

}  // namespace engine::ui
