#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/Ref.h"

namespace engine {

class Node;

// Runs actions on their targets. Targets and actions are retained while an
// action runs; a paused target keeps its actions without stepping them.
class ActionManager {
 public:
  ActionManager() = default;
  ~ActionManager();
  ActionManager(const ActionManager&) = delete;
  ActionManager& operator=(const ActionManager&) = delete;

  void addAction(Action* action, Node* target, bool paused);
  void removeAction(Action* action);
  void removeActionByTag(int tag, Node* target);
  void removeAllActionsFromTarget(Node* target);
  void removeAllActions();
  Action* getActionByTag(int tag, Node* target) const;
  unsigned getNumberOfRunningActionsInTarget(Node* target) const;

  void pauseTarget(Node* target);
  void resumeTarget(Node* target);

  void update(float dt);

 private:
  struct Entry {
    RefPtr<Node> target;
    std::vector<RefPtr<Action>> actions;
    bool paused = false;
  };
  Entry* find(Node* target) const;
  void collect();

  std::unordered_map<Node*, std::unique_ptr<Entry>> entries_;
  std::vector<Entry*> order_;     // deterministic stepping order: by first action
  std::vector<Entry*> tickList_;  // reused
  bool ticking_ = false;
  bool dirty_ = false;
};

}  // namespace engine
