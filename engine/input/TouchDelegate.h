#pragma once

namespace engine {

class Touch;
class Event;

// Receiver of single targeted touches. Only a touch whose began was claimed
// (returned true) delivers its moves and its end.
class TouchDelegate {
 public:
  virtual ~TouchDelegate() = default;
  virtual bool ccTouchBegan(Touch* touch, Event* event) = 0;
  virtual void ccTouchMoved(Touch* touch, Event* event) {
    (void)touch;
    (void)event;
  }
  virtual void ccTouchEnded(Touch* touch, Event* event) {
    (void)touch;
    (void)event;
  }
  virtual void ccTouchCancelled(Touch* touch, Event* event) {
    (void)touch;
    (void)event;
  }
};

class KeypadDelegate {
 public:
  virtual ~KeypadDelegate() = default;
  virtual void keyBackClicked() {}
  virtual void keyMenuClicked() {}
};

}  // namespace engine
