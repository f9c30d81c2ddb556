/*
 * Routes touches and keys from the host to registered delegates. Each finger id maps to a live
 * Touch; beginning one offers it to the handlers in sorted order, and those that claim it record
 * the id, which decides who receives its later phases. Handlers can call back into the dispatcher,
 * so while any dispatch runs the handler list keeps its size and order: additions queue, removals
 * only set a flag, and the outermost dispatch applies both at its end. Keys are simpler: every
 * registered delegate is called in registration order.
 */
#include "engine/input/TouchDispatcher.h"

#include <algorithm>

namespace engine {

namespace {
// Keeps a Ref-based delegate alive while one of its handlers runs.
RefPtr<Ref> holdDelegate(TouchDelegate* delegate) { return RefPtr<Ref>(dynamic_cast<Ref*>(delegate)); }
}  // namespace

void TouchDispatcher::addTargetedDelegate(TouchDelegate* delegate, int priority, bool swallowsTouches) {
  if (!delegate) return;
  Handler h{delegate, priority, swallowsTouches, nextOrder_++, {}};
  // Queued without a duplicate check, so a delegate removed and added again within one handler
  // comes back as a fresh entry; applyPending drops real duplicates.
  if (dispatching_) {
    toAdd_.push_back(std::move(h));
    return;
  }
  if (hasDelegate(delegate)) return;
  handlers_.push_back(std::move(h));
  sortHandlers();
}

void TouchDispatcher::removeDelegate(TouchDelegate* delegate) {
  toAdd_.erase(std::remove_if(toAdd_.begin(), toAdd_.end(), [&](const Handler& h) { return h.delegate == delegate; }),
               toAdd_.end());
  // The flag silences the handler at once, even for the rest of a running dispatch, while its
  // entry stays so that indexes and references remain valid.
  for (Handler& h : handlers_)
    if (h.delegate == delegate) h.removed = true;
  if (!dispatching_) applyPending();
}

void TouchDispatcher::removeAllDelegates() {
  toAdd_.clear();
  for (Handler& h : handlers_) h.removed = true;
  if (!dispatching_) applyPending();
}

void TouchDispatcher::setPriority(int priority, TouchDelegate* delegate) {
  for (Handler& h : handlers_)
    if (h.delegate == delegate && !h.removed) h.priority = priority;
  for (Handler& h : toAdd_)
    if (h.delegate == delegate) h.priority = priority;
  if (!dispatching_) sortHandlers();
}

bool TouchDispatcher::hasDelegate(const TouchDelegate* delegate) const {
  for (const Handler& h : handlers_)
    if (h.delegate == delegate && !h.removed) return true;
  for (const Handler& h : toAdd_)
    if (h.delegate == delegate) return true;
  return false;
}

void TouchDispatcher::sortHandlers() {
  std::stable_sort(handlers_.begin(), handlers_.end(), [](const Handler& a, const Handler& b) {
    // Registering A at 0, B at 0, then C at -1 gives C, B, A.
    return a.priority != b.priority ? a.priority < b.priority : a.order > b.order;
  });
}

void TouchDispatcher::applyPending() {
  // Removed entries must go before the queue is merged, or a re-added delegate would be taken for
  // a duplicate of its old entry.
  handlers_.erase(std::remove_if(handlers_.begin(), handlers_.end(), [](const Handler& h) { return h.removed; }),
                  handlers_.end());
  for (Handler& h : toAdd_) {
    bool present = false;
    for (const Handler& existing : handlers_) present = present || existing.delegate == h.delegate;
    if (!present) handlers_.push_back(std::move(h));
  }
  toAdd_.clear();
  sortHandlers();
}

void TouchDispatcher::dispatch(TouchPhase phase, Touch* touch) {
  // A handler may trigger another dispatch; the depth count keeps the inner one from applying
  // changes under the outer loop.
  ++dispatching_;
  const int id = touch->getID();
  for (size_t i = 0; i < handlers_.size(); ++i) {
    Handler& h = handlers_[i];
    if (h.removed) continue;
    auto claimedIt = std::find(h.claimed.begin(), h.claimed.end(), id);
    if (phase == TouchPhase::Began) {
      auto keep = holdDelegate(h.delegate);
      bool claimed = h.delegate->ccTouchBegan(touch, &event_);
      Handler& after = handlers_[i];  // the vector does not change while dispatching
      // A handler that removed itself during its began call gets no claim, and the touch passes on
      // to the next handler.
      if (claimed && !after.removed) {
        after.claimed.push_back(id);
        if (after.swallows) break;
      }
    } else if (claimedIt != h.claimed.end()) {
      // Dropped before the callback, since a nested dispatch may change `claimed` and invalidate
      // the iterator.
      if (phase != TouchPhase::Moved) h.claimed.erase(claimedIt);
      bool swallows = h.swallows;
      auto keep = holdDelegate(h.delegate);
      if (phase == TouchPhase::Moved)
        h.delegate->ccTouchMoved(touch, &event_);
      else if (phase == TouchPhase::Ended)
        h.delegate->ccTouchEnded(touch, &event_);
      else
        h.delegate->ccTouchCancelled(touch, &event_);
      if (swallows) break;
    }
  }
  if (--dispatching_ == 0) applyPending();
}

void TouchDispatcher::touchBegan(int id, const Vec2& location) {
  if (!enabled_) return;
  // An id that is already down is cancelled at its last location first, so its claims do not leak
  // into the new touch.
  if (active_.count(id)) touchCancelled(id, active_[id]->getLocation());
  RefPtr<Touch> touch(new Touch(id, location));
  touch->release();  // RefPtr holds the only reference
  active_[id] = touch;
  dispatch(TouchPhase::Began, touch.get());
}

void TouchDispatcher::touchMoved(int id, const Vec2& location) {
  auto it = active_.find(id);
  // Disabling stops begins and moves only; ends and cancels still pass, letting handlers finish
  // touches they claimed.
  if (!enabled_ || it == active_.end()) return;
  RefPtr<Touch> touch = it->second;
  touch->moveTo(location);
  dispatch(TouchPhase::Moved, touch.get());
}

void TouchDispatcher::touchEnded(int id, const Vec2& location) {
  auto it = active_.find(id);
  if (it == active_.end()) return;
  RefPtr<Touch> touch = it->second;
  // Forgotten before dispatching, so a handler sees the id as free; the local reference keeps the
  // touch alive. This also lets cancelAllTouches progress with every pass.
  active_.erase(it);
  touch->moveTo(location);
  dispatch(TouchPhase::Ended, touch.get());
}

void TouchDispatcher::touchCancelled(int id, const Vec2& location) {
  auto it = active_.find(id);
  if (it == active_.end()) return;
  RefPtr<Touch> touch = it->second;
  active_.erase(it);
  touch->moveTo(location);
  dispatch(TouchPhase::Cancelled, touch.get());
}

void TouchDispatcher::cancelAllTouches() {
  while (!active_.empty()) {
    auto it = active_.begin();
    touchCancelled(it->first, it->second->getLocation());
  }
}

void KeypadDispatcher::addDelegate(KeypadDelegate* delegate) {
  if (delegate && std::find(delegates_.begin(), delegates_.end(), delegate) == delegates_.end())
    delegates_.push_back(delegate);
}

void KeypadDispatcher::removeDelegate(KeypadDelegate* delegate) {
  delegates_.erase(std::remove(delegates_.begin(), delegates_.end(), delegate), delegates_.end());
}

void KeypadDispatcher::backClicked() {
  // A copy: a handler may close its own layer.
  std::vector<KeypadDelegate*> copy = delegates_;
  // Looking each one up in the live list skips delegates removed by an earlier handler, without
  // dereferencing them; ones added meanwhile wait for the next key.
  for (KeypadDelegate* d : copy)
    if (std::find(delegates_.begin(), delegates_.end(), d) != delegates_.end()) {
      auto keep = RefPtr<Ref>(dynamic_cast<Ref*>(d));
      d->keyBackClicked();
    }
}

void KeypadDispatcher::menuClicked() {
  std::vector<KeypadDelegate*> copy = delegates_;
  for (KeypadDelegate* d : copy)
    if (std::find(delegates_.begin(), delegates_.end(), d) != delegates_.end()) {
      auto keep = RefPtr<Ref>(dynamic_cast<Ref*>(d));
      d->keyMenuClicked();
    }
}

}  // namespace engine
