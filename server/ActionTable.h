#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "TypedAction.h"

// The actions the server answers, by name (the last path segment of the URL
// without ".action").
class ActionTable {
 public:
  // Every action of the request catalogue.
  static ActionTable standard();

  template <class Request, class Response>
  Action& add(const std::string& name, typename TypedAction<Request, Response>::ClaimOf claim,
              typename TypedAction<Request, Response>::Handler handler) {
    auto action = std::make_unique<TypedAction<Request, Response>>(std::move(claim), std::move(handler));
    Action& added = *action;
    actions_[name] = std::move(action);
    return added;
  }

  const Action* find(const std::string& name) const {
    auto it = actions_.find(name);
    return it == actions_.end() ? nullptr : it->second.get();
  }
  std::size_t size() const { return actions_.size(); }

 private:
  std::unordered_map<std::string, std::unique_ptr<Action>> actions_;
};
