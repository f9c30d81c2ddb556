#pragma once

#include "engine/ui/Panel.h"

namespace engine::ui {

// A clipped view on a larger inner container. Children added to the view go
// into the container; dragging moves it within its bounds (the container never
// leaves a gap at the view's edges) and a released drag coasts to a stop.
class ScrollView : public Widget {
 public:
  enum class Direction { None, Vertical, Horizontal, Both };

  static ScrollView* create();
  bool init() override;

  void setDirection(Direction d) { direction_ = d; }
  Direction getDirection() const { return direction_; }

  // At least the view's size; keeps the container's top edge at the view's top.
  void setInnerContainerSize(const Size& size);
  const Size& getInnerContainerSize() const { return inner_->getContentSize(); }
  Panel* getInnerContainer() const { return inner_.get(); }

  void jumpToTop();
  void jumpToBottom();
  void jumpToLeft();
  void jumpToRight();
  // Animated over `time` seconds; attenuated eases out.
  void scrollToTop(float time, bool attenuated);
  void scrollToBottom(float time, bool attenuated);
  void scrollToLeft(float time, bool attenuated);
  void scrollToRight(float time, bool attenuated);
  void stopScrolling();
  bool isScrolling() const { return coasting_ || autoScrolling_; }

  // The view's children are the container's.
  using Widget::addChild;
  void addChild(Node* child, int zOrder, int tag) override;
  void removeChild(Node* child, bool cleanup = true) override;
  void removeAllChildrenWithCleanup(bool cleanup) override;
  const std::vector<Node*>& getChildren() const { return inner_->getChildren(); }
  size_t getChildrenCount() const { return inner_->getChildrenCount(); }
  Node* getChildByName(const std::string& name) const { return inner_->getChildByName(name); }
  Node* getChildByTag(int tag) const { return inner_->getChildByTag(tag); }

  void setContentSize(const Size& size) override;
  bool clipsChildren() const override { return true; }
  bool interceptsDrags() const override { return direction_ != Direction::None; }
  void onPressBegan(const Vec2& point) override;
  void onDragBegan(const Vec2& point) override;
  void onDragMoved(const Vec2& point) override;
  void onDragEnded(const Vec2& point) override;

  void onEnter() override;
  void update(float dt) override;
  void visit(Renderer* renderer, const AffineTransform& parentTransform) override;

 private:
  Vec2 clamp(const Vec2& position) const;
  Vec2 axisFiltered(const Vec2& delta) const;
  void startAutoScroll(const Vec2& target, float time, bool attenuated);

  RefPtr<Panel> inner_;
  Direction direction_ = Direction::Vertical;
  Vec2 lastDragPoint_;
  Vec2 velocity_;
  double clock_ = 0, lastMoveTime_ = 0;
  bool coasting_ = false;
  bool autoScrolling_ = false;
  Vec2 autoFrom_, autoTo_;
  float autoTime_ = 0, autoElapsed_ = 0;
  bool autoAttenuated_ = false;
};

}  // namespace engine::ui
