/*
 * Keeps one entry per target, holding its timers and its per-frame update, and runs them from
 * update(): first the updates by priority, then the timers in the order their entries were made.
 * Removal takes two steps: the unschedule methods only set flags, and collectGarbage() erases what
 * is flagged, at once when idle but after the tick when a callback asked for it. That delay keeps
 * the raw entry pointers in the order lists and the tick list valid while callbacks run.
 */
#include "engine/base/Scheduler.h"

#include <algorithm>

#include "engine/base/Types.h"

namespace engine {

Scheduler::Scheduler() = default;

Scheduler::~Scheduler() { unscheduleAll(); }

Scheduler::TargetEntry* Scheduler::find(Ref* target) const {
  auto it = entries_.find(target);
  return it == entries_.end() ? nullptr : it->second.get();
}

// `paused` counts only when the entry is made. A target that already has one keeps its current
// state, so a later schedule call neither pauses nor wakes it.
Scheduler::TargetEntry& Scheduler::findOrCreate(Ref* target, bool paused) {
  if (TargetEntry* e = find(target)) return *e;
  auto entry = std::make_unique<TargetEntry>();
  entry->target = target;
  entry->paused = paused;
  TargetEntry& ref = *entry;
  entries_.emplace(target, std::move(entry));
  creationOrder_.push_back(&ref);
  return ref;
}

void Scheduler::schedule(SelSchedule selector, Ref* target, float interval, unsigned repeat, float delay,
                         bool paused) {
  if (!selector || !target) return;
  TargetEntry& e = findOrCreate(target, paused);
  for (Timer& t : e.timers) {
    if (t.selector == selector && !t.removed) {
      if (t.firing) {
        // Scheduled again from its own callback: after this run it starts
        // over as asked, instead of ending with the run.
        t.interval = interval;
        t.repeat = repeat;
        t.delay = delay;
        t.rearmed = true;
        return;
      }
      t.interval = interval;  // rescheduling only changes the interval
      return;
    }
  }
  e.timers.push_back(Timer{selector, interval, repeat, delay});
}

void Scheduler::unschedule(SelSchedule selector, Ref* target) {
  TargetEntry* e = find(target);
  if (!e) return;
  for (Timer& t : e->timers)
    if (t.selector == selector) t.removed = true;
  needsCollect_ = true;
  if (!ticking_) collectGarbage();
}

bool Scheduler::isScheduled(SelSchedule selector, Ref* target) const {
  TargetEntry* e = find(target);
  if (!e) return false;
  for (const Timer& t : e->timers)
    if (t.selector == selector && !t.removed) return true;
  return false;
}

void Scheduler::scheduleUpdate(Ref* target, SelSchedule selector, int priority, bool paused) {
  if (!target || !selector) return;
  TargetEntry& e = findOrCreate(target, paused);
  if (e.hasUpdate && !e.updateRemoved && e.updatePriority == priority && e.updateSelector == selector) return;
  // An update removed during a tick stays in updateOrder_ until collection, so listing it again
  // would call it twice per tick. A changed priority or selector also takes a new order number,
  // which puts the target behind others of equal priority.
  bool wasListed = e.hasUpdate;
  e.hasUpdate = true;
  e.updateRemoved = false;
  e.updatePriority = priority;
  e.updateSelector = selector;
  e.updateOrder = nextUpdateOrder_++;
  if (!wasListed) updateOrder_.push_back(&e);
  updateOrderDirty_ = true;
}

void Scheduler::unscheduleUpdate(Ref* target) {
  TargetEntry* e = find(target);
  if (!e || !e->hasUpdate) return;
  e->updateRemoved = true;
  needsCollect_ = true;
  if (!ticking_) collectGarbage();
}

bool Scheduler::hasUpdate(Ref* target) const {
  TargetEntry* e = find(target);
  return e && e->hasUpdate && !e->updateRemoved;
}

void Scheduler::unscheduleAllForTarget(Ref* target) {
  TargetEntry* e = find(target);
  if (!e) return;
  for (Timer& t : e->timers) t.removed = true;
  if (e->hasUpdate) e->updateRemoved = true;
  needsCollect_ = true;
  if (!ticking_) collectGarbage();
}

void Scheduler::unscheduleAll() {
  for (TargetEntry* e : creationOrder_) {
    for (Timer& t : e->timers) t.removed = true;
    if (e->hasUpdate) e->updateRemoved = true;
  }
  needsCollect_ = true;
  if (!ticking_) collectGarbage();
}

void Scheduler::pauseTarget(Ref* target) {
  if (TargetEntry* e = find(target)) e->paused = true;
}

void Scheduler::resumeTarget(Ref* target) {
  if (TargetEntry* e = find(target)) e->paused = false;
}

bool Scheduler::isTargetPaused(Ref* target) const {
  TargetEntry* e = find(target);
  return e && e->paused;
}

bool Scheduler::fireTimer(Timer& timer, Ref* target, float dt) {
  timer.elapsed += dt;
  // With a delay of 3 and an interval of 1 the first call comes after 3 s and later ones 1 s
  // apart. Without a delay the first call waits one interval.
  float threshold = timer.delayDone ? timer.interval : (timer.delay > 0 ? timer.delay : timer.interval);
  if (timer.elapsed + kTimeEpsilon < threshold) return false;
  float elapsed = timer.elapsed;
  // The overshoot goes to the callback and is not carried over: an interval of 0.1 with a 0.25 s
  // frame gives one call with 0.25, not two.
  timer.elapsed = 0;
  timer.delayDone = true;
  ++timer.timesFired;
  // With repeat 2 the third call makes timesFired 3, which is above 2, so the timer is flagged
  // before that last callback runs.
  if (timer.repeat != kRepeatForever && timer.timesFired > timer.repeat) timer.removed = true;
  SelSchedule selector = timer.selector;
  (target->*selector)(elapsed);
  return true;
}

void Scheduler::update(float dt) {
  // Scales updates and timers alike. At scale 0 updates still run, with dt 0, while timers that
  // have time left to wait stand still.
  dt *= timeScale_;
  ticking_ = true;

  if (updateOrderDirty_) {
    std::stable_sort(updateOrder_.begin(), updateOrder_.end(),
                     [](const TargetEntry* a, const TargetEntry* b) {
                       return a->updatePriority != b->updatePriority ? a->updatePriority < b->updatePriority
                                                                     : a->updateOrder < b->updateOrder;
                     });
    updateOrderDirty_ = false;
  }
  // Callbacks may append to updateOrder_ and so invalidate an iteration over it; the tick walks a
  // copy instead. The copy can still name updates flagged by an earlier callback, hence the test
  // before each call.
  tickList_.assign(updateOrder_.begin(), updateOrder_.end());
  for (TargetEntry* e : tickList_) {
    if (e->hasUpdate && !e->updateRemoved && !e->paused) (e->target.get()->*(e->updateSelector))(dt);
  }

  tickList_.assign(creationOrder_.begin(), creationOrder_.end());
  for (TargetEntry* e : tickList_) {
    if (e->paused) continue;
    // Timers added during this tick wait for the next one.
    const size_t count = e->timers.size();
    for (size_t i = 0; i < count; ++i) {
      // Tested again for each timer because a callback may have paused its own target.
      if (e->paused) break;
      if (e->timers[i].removed) continue;
      Timer timer = e->timers[i];  // the callback may grow the vector
      e->timers[i].firing = true;
      bool fired = fireTimer(timer, e->target.get(), dt);
      // Looked up again by index, since the callback may have moved the vector's storage. The
      // index still fits because nothing is erased during a tick.
      Timer& stored = e->timers[i];
      stored.firing = false;
      // A re-armed timer keeps the settings schedule() has just stored and counts from zero.
      // Writing the local copy back would bring its removed flag along and end a one-shot that
      // asked to run again.
      if (stored.rearmed && !stored.removed) {
        stored.rearmed = false;
        stored.elapsed = 0;
        stored.delayDone = false;
        stored.timesFired = 0;
      } else if (!stored.removed) {
        // fireTimer() worked on the copy, so progress is written back here, also for a timer that
        // has not fired yet.
        stored.elapsed = timer.elapsed;
        stored.delayDone = timer.delayDone;
        stored.timesFired = timer.timesFired;
        if (timer.removed) stored.removed = true;
      }
      if (fired && stored.removed) needsCollect_ = true;
    }
  }

  ticking_ = false;
  if (needsCollect_) collectGarbage();
}

void Scheduler::collectGarbage() {
  needsCollect_ = false;
  std::vector<RefPtr<Ref>> released;  // released last: a destructor may call back into us
  for (TargetEntry* e : creationOrder_) {
    e->timers.erase(
        std::remove_if(e->timers.begin(), e->timers.end(), [](const Timer& t) { return t.removed; }),
        e->timers.end());
    if (e->hasUpdate && e->updateRemoved) {
      e->hasUpdate = false;
      e->updateRemoved = false;
      updateOrder_.erase(std::find(updateOrder_.begin(), updateOrder_.end(), e));
    }
  }
  // Looks at the timers and the update flag, not at the target, so the answer stays the same after
  // the loop below has moved the target out.
  auto dead = [](const TargetEntry* e) { return e->timers.empty() && !e->hasUpdate; };
  for (TargetEntry* e : creationOrder_) {
    if (dead(e)) released.push_back(std::move(e->target));
  }
  if (released.empty()) return;
  // entries_ owns the objects these pointers lead to, and `dead` reads through them, so the list
  // must be pruned before the entries are freed.
  creationOrder_.erase(std::remove_if(creationOrder_.begin(), creationOrder_.end(), dead),
                       creationOrder_.end());
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (dead(it->second.get()))
      it = entries_.erase(it);
    else
      ++it;
  }
  released.clear();
}

}  // namespace engine
