#pragma once

#include <string>

#include "engine/2d/Node.h"
#include "engine/base/Callback.h"

namespace engine {
class Sprite;
}

namespace engine::ui {

enum class TouchEventType { Began, Moved, Ended, Canceled };
// (sender, event): the listener that game screens install on their buttons.
using TouchEventListener = Callback<Ref*, TouchEventType>;

// Where a widget's pictures come from: a file, or a frame of the sprite-frame cache.
enum class TextureSource { File, Frame };

// Base of the widget tree: a node with a size, a name for lookups and touch
// events. Touches reach widgets through the TouchGroup that holds the tree.
// Children may be nodes of any type; colour and opacity cascade to them.
class Widget : public Node {
 public:
  static Widget* create();
  bool init() override;

  void setSize(const Size& size) { setContentSize(size); }
  const Size& getSize() const { return getContentSize(); }

  // Takes touches (only then it can be pressed).
  virtual void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
  bool isTouchEnabled() const { return touchEnabled_; }
  // A disabled widget ignores touches; buttons also show their disabled look.
  virtual void setEnabled(bool enabled);
  bool isEnabled() const { return enabled_; }
  // Not bright: drawn greyed (buttons show their disabled picture).
  virtual void setBright(bool bright);
  bool isBright() const { return bright_; }
  bool isHighlighted() const { return highlighted_; }

  template <class T, class Base = T>
  void addTouchEventListener(T* target, void (Base::*member)(Ref*, TouchEventType)) {
    listener_ = TouchEventListener(target, member);
  }
  void addTouchEventListener(TouchEventListener listener) { listener_ = std::move(listener); }
  void removeTouchEventListener() { listener_.reset(); }
  // A listener usually targets the screen that owns this widget, which keeps
  // the widget: cleaning up lets that loop go.
  void cleanup() override {
    listener_.reset();
    Node::cleanup();
  }

  // First widget with this name below this one (depth first, in child order),
  // also through children that are not widgets; none when absent.
  Widget* findByName(const std::string& name) const;
  Widget* findByTag(int tag) const;

  // True when the world point lies on the widget's rectangle.
  virtual bool hitTest(const Vec2& worldPoint) const;
  // Children outside this widget's rectangle cannot be touched (scroll views).
  virtual bool clipsChildren() const { return false; }
  // Takes over a drag that started on one of its descendants (scroll views).
  virtual bool interceptsDrags() const { return false; }

  // Called by the touch group; world coordinates.
  virtual void onPressBegan(const Vec2& point);
  virtual void onPressMoved(const Vec2& point);
  virtual void onPressEnded(const Vec2& point);
  virtual void onPressCanceled(const Vec2& point);
  // Drags handed over from a descendant (interceptsDrags only).
  virtual void onDragBegan(const Vec2& point) { (void)point; }
  virtual void onDragMoved(const Vec2& point) { (void)point; }
  virtual void onDragEnded(const Vec2& point) { (void)point; }

  const Vec2& getTouchStartPos() const { return touchStart_; }
  const Vec2& getTouchMovePos() const { return touchMove_; }
  const Vec2& getTouchEndPos() const { return touchEnd_; }

 protected:
  // A picture from a file or a frame; an empty sprite when it is missing.
  static Sprite* makePicture(const std::string& name, TextureSource source);
  // Draws a node the widget owns but does not list as a child (its pictures
  // and texts), in the widget's space and with its displayed colour/opacity.
  void drawDecoration(Node* decoration, Renderer* renderer, const AffineTransform& transform) const;

  // Whether "not bright" is shown by greying the pictures (buttons with a
  // disabled picture show that instead).
  virtual bool greysWhenNotBright() const { return true; }
  virtual void onHighlightChanged() {}
  virtual void onBrightOrEnabledChanged() {}
  void setHighlighted(bool highlighted);
  void fire(TouchEventType type);

 private:
  bool touchEnabled_ = false;
  bool enabled_ = true;
  bool bright_ = true;
  bool highlighted_ = false;
  Vec2 touchStart_, touchMove_, touchEnd_;
  TouchEventListener listener_;
};

}  // namespace engine::ui
