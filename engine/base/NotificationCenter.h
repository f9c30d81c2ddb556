#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

// Named broadcast between objects that do not know each other. An observer is
// a (target, member function taking the posted object) pair registered for a
// name; like every stored callback it retains its target until removed, so an
// observer must remove itself (typically when it leaves the scene).
// Observers may add or remove observers while a post runs: a post calls the
// observers registered when it started that are still registered when their
// turn comes. Main thread only.
class NotificationCenter {
 public:
  static NotificationCenter* getInstance();
  ~NotificationCenter();

  // One registration per (target, name); a second one is ignored.
  template <class T, class Base = T>
  void addObserver(T* target, void (Base::*member)(Ref*), const std::string& name) {
    static_assert(std::is_base_of<Ref, T>::value, "observers are engine objects");
    if (!target || !member) return;
    addObserverFunction(
        target, [target, member](Ref* object) { (target->*member)(object); }, name);
  }

  void removeObserver(Ref* target, const std::string& name);
  void removeAllObservers(Ref* target);
  void postNotification(const std::string& name, Ref* object = nullptr);

  bool hasObserver(Ref* target, const std::string& name) const;
  size_t observerCount() const { return observers_.size(); }

 private:
  struct Observer {
    unsigned long id;
    RefPtr<Ref> target;
    std::function<void(Ref*)> call;
    std::string name;
  };

  void addObserverFunction(Ref* target, std::function<void(Ref*)> call, const std::string& name);
  bool isRegistered(unsigned long id) const;

  std::vector<Observer> observers_;
  unsigned long nextId_ = 1;
};

}  // namespace engine
