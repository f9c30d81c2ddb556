#pragma once

#include <map>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchDelegate.h"

namespace engine {

// Offers each touch to the handlers by priority (lower first; among equal
// priorities the last registered first). A swallowing handler that claims a
// touch hides it from the handlers after it. Handlers added or removed while a
// touch is being dispatched take effect after it.
class TouchDispatcher {
 public:
  void addTargetedDelegate(TouchDelegate* delegate, int priority, bool swallowsTouches);
  void removeDelegate(TouchDelegate* delegate);
  void removeAllDelegates();
  void setPriority(int priority, TouchDelegate* delegate);
  bool hasDelegate(const TouchDelegate* delegate) const;
  void setDispatchEvents(bool on) { enabled_ = on; }
  bool isDispatchEvents() const { return enabled_; }

  // Entry points of the host, locations in design coordinates.
  void touchBegan(int id, const Vec2& location);
  void touchMoved(int id, const Vec2& location);
  void touchEnded(int id, const Vec2& location);
  void touchCancelled(int id, const Vec2& location);
  void cancelAllTouches();

 private:
  struct Handler {
    TouchDelegate* delegate;
    int priority;
    bool swallows;
    unsigned long order;
    std::vector<int> claimed;  // ids of touches this handler claimed
    bool removed = false;
  };
  void dispatch(TouchPhase phase, Touch* touch);
  void applyPending();
  void sortHandlers();

  std::vector<Handler> handlers_;
  std::vector<Handler> toAdd_;
  std::map<int, RefPtr<Touch>> active_;
  unsigned long nextOrder_ = 0;
  int dispatching_ = 0;  // nesting depth
  bool enabled_ = true;
  Event event_;
};

class KeypadDispatcher {
 public:
  void addDelegate(KeypadDelegate* delegate);
  void removeDelegate(KeypadDelegate* delegate);
  void removeAllDelegates() { delegates_.clear(); }
  void backClicked();
  void menuClicked();

 private:
  std::vector<KeypadDelegate*> delegates_;
};

}  // namespace engine
