/*
 * Keeps one entry per target with its list of actions, and steps them all once per update. Entries
 * are owned by entries_, while order_ and tickList_ only point at them. Removal happens in two
 * stages: a slot is emptied and dirty_ set, then collect drops empty slots and entries, at once
 * or, during a tick, when the tick ends. This lets a step add or remove actions while update is
 * walking the lists.
 */
#include "engine/actions/ActionManager.h"

#include <algorithm>

#include "engine/2d/Node.h"

namespace engine {

ActionManager::~ActionManager() { removeAllActions(); }

ActionManager::Entry* ActionManager::find(Node* target) const {
  auto it = entries_.find(target);
  return it == entries_.end() ? nullptr : it->second.get();
}

// The paused argument counts only when it creates the target's entry; a target that already has
// one keeps its current state. The action is stored before it is started, so lookups made from
// startWithTarget already find it.
void ActionManager::addAction(Action* action, Node* target, bool paused) {
  if (!action || !target) return;
  Entry* e = find(target);
  if (!e) {
    auto entry = std::make_unique<Entry>();
    entry->target = target;
    entry->paused = paused;
    e = entry.get();
    entries_.emplace(target, std::move(entry));
    order_.push_back(e);
  }
  e->actions.emplace_back(action);
  action->startWithTarget(target);
}

void ActionManager::removeAction(Action* action) {
  if (!action) return;
  Entry* e = find(action->getTarget());
  if (!e) return;
  for (auto& a : e->actions) {
    if (a.get() == action) {
      a->stop();
      // Emptied, not erased, so the indexes update is walking do not shift.
      a.reset();
      dirty_ = true;
      break;
    }
  }
  if (!ticking_) collect();
}

void ActionManager::removeActionByTag(int tag, Node* target) {
  Entry* e = find(target);
  if (!e) return;
  for (auto& a : e->actions) {
    if (a && a->getTag() == tag) {
      a->stop();
      a.reset();
      dirty_ = true;
      break;
    }
  }
  if (!ticking_) collect();
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
  Entry* e = find(target);
  if (!e) return;
  for (auto& a : e->actions) {
    if (a) {
      // The slot is emptied first, so code called from stop no longer finds this action; the extra
      // reference keeps it alive until stop returns.
      RefPtr<Action> keep = a;
      a.reset();
      keep->stop();
    }
  }
  dirty_ = true;
  if (!ticking_) collect();
}

void ActionManager::removeAllActions() {
  for (Entry* e : order_) {
    for (auto& a : e->actions) {
      if (a) {
        RefPtr<Action> keep = a;
        a.reset();
        keep->stop();
      }
    }
  }
  dirty_ = true;
  if (!ticking_) collect();
}

Action* ActionManager::getActionByTag(int tag, Node* target) const {
  Entry* e = find(target);
  if (!e) return nullptr;
  for (const auto& a : e->actions)
    if (a && a->getTag() == tag) return a.get();
  return nullptr;
}

unsigned ActionManager::getNumberOfRunningActionsInTarget(Node* target) const {
  Entry* e = find(target);
  if (!e) return 0;
  unsigned n = 0;
  for (const auto& a : e->actions)
    if (a) ++n;
  return n;
}

// Without an entry nothing is recorded: pausing a node before its first action has no effect on
// that action.
void ActionManager::pauseTarget(Node* target) {
  if (Entry* e = find(target)) e->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
  if (Entry* e = find(target)) e->paused = false;
}

void ActionManager::update(float dt) {
  ticking_ = true;
  // A snapshot, because a step may append to order_. Targets first added during this tick wait for
  // the next one, and the pointers stay valid since collect does not run while ticking_ is set.
  tickList_.assign(order_.begin(), order_.end());
  for (Entry* e : tickList_) {
    if (e->paused) continue;
    // Actions added while stepping start on the next frame.
    const size_t count = e->actions.size();
    for (size_t i = 0; i < count; ++i) {
      // A step may pause its own target, which holds back the rest of its actions in this same
      // tick.
      if (e->paused) break;
      Action* action = e->actions[i].get();
      if (!action) continue;
      RefPtr<Action> hold(action);
      action->step(dt);
      // If the step removed the action, its slot is empty and stop has already been called, so it
      // must not be called again.
      if (e->actions[i].get() == action && action->isDone()) {
        e->actions[i].reset();
        action->stop();
        dirty_ = true;
      }
    }
  }
  ticking_ = false;
  if (dirty_) collect();
}

void ActionManager::collect() {
  dirty_ = false;
  std::vector<RefPtr<Node>> released;  // released last: destructors may call back
  for (Entry* e : order_) {
    e->actions.erase(std::remove_if(e->actions.begin(), e->actions.end(), [](const RefPtr<Action>& a) { return !a; }),
                     e->actions.end());
    if (e->actions.empty()) released.push_back(std::move(e->target));
  }
  if (released.empty()) return;
  auto empty = [](const Entry* e) { return e->actions.empty(); };
  // order_ must be pruned before entries_: the test reads each Entry, and erasing from entries_
  // destroys it.
  order_.erase(std::remove_if(order_.begin(), order_.end(), empty), order_.end());
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (empty(it->second.get()))
      it = entries_.erase(it);
    else
      ++it;
  }
  released.clear();
}

}  // namespace engine
