#pragma once

#include <climits>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

// Member function called by the scheduler; any Ref subclass's void(float) member
// converts to it with toSchedule().
using SelSchedule = void (Ref::*)(float);

template <class T>
SelSchedule toSchedule(void (T::*member)(float)) {
  return static_cast<SelSchedule>(member);
}

constexpr unsigned kRepeatForever = UINT_MAX - 1;

// Drives per-frame updates (ordered by priority, lower first) and interval
// callbacks. Targets are retained while they have anything scheduled.
// Scheduling and unscheduling from inside a callback is safe: removals take
// effect at once, additions from the next tick.
class Scheduler {
 public:
  Scheduler();
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  // repeat: how many times it fires after the first (kRepeatForever: no end).
  // An interval of 0, or one shorter than a frame, fires once per frame.
  void schedule(SelSchedule selector, Ref* target, float interval, unsigned repeat, float delay, bool paused);
  void schedule(SelSchedule selector, Ref* target, float interval, bool paused) {
    schedule(selector, target, interval, kRepeatForever, 0, paused);
  }
  void unschedule(SelSchedule selector, Ref* target);
  bool isScheduled(SelSchedule selector, Ref* target) const;

  // Per-frame update calling `selector` (normally the node's update).
  void scheduleUpdate(Ref* target, SelSchedule selector, int priority, bool paused);
  void unscheduleUpdate(Ref* target);
  bool hasUpdate(Ref* target) const;

  void unscheduleAllForTarget(Ref* target);
  void unscheduleAll();

  void pauseTarget(Ref* target);
  void resumeTarget(Ref* target);
  bool isTargetPaused(Ref* target) const;

  void setTimeScale(float scale) { timeScale_ = scale; }
  float getTimeScale() const { return timeScale_; }

  // One tick of the frame loop.
  void update(float dt);

 private:
  struct Timer {
    SelSchedule selector;
    float interval;
    unsigned repeat;
    float delay;
    float elapsed = 0;
    unsigned timesFired = 0;
    bool delayDone = false;
    bool removed = false;
    // Its callback is running; scheduling it again from there starts it anew.
    bool firing = false;
    bool rearmed = false;
  };
  struct TargetEntry {
    RefPtr<Ref> target;
    std::vector<Timer> timers;
    bool paused = false;
    bool hasUpdate = false;
    bool updateRemoved = false;
    int updatePriority = 0;
    SelSchedule updateSelector = nullptr;
    unsigned long updateOrder = 0;  // insertion order among equal priorities
  };

  TargetEntry* find(Ref* target) const;
  TargetEntry& findOrCreate(Ref* target, bool paused);
  void collectGarbage();
  static bool fireTimer(Timer& timer, Ref* target, float dt);

  std::unordered_map<Ref*, std::unique_ptr<TargetEntry>> entries_;
  std::vector<TargetEntry*> creationOrder_;  // deterministic timer order
  std::vector<TargetEntry*> updateOrder_;    // sorted by (priority, insertion)
  bool updateOrderDirty_ = false;
  std::vector<TargetEntry*> tickList_;  // reused every tick: no allocation in steady frames
  unsigned long nextUpdateOrder_ = 0;
  bool ticking_ = false;
  bool needsCollect_ = false;
  float timeScale_ = 1.0f;
};

}  // namespace engine
