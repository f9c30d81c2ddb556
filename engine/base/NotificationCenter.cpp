#include "engine/base/NotificationCenter.h"

#include <algorithm>
#include <iterator>

#include "engine/base/Singleton.h"

namespace engine {

NotificationCenter* NotificationCenter::getInstance() {
  return Singleton<NotificationCenter>::get([] { return new NotificationCenter(); });
}

NotificationCenter::~NotificationCenter() {
  // Targets released here may remove themselves in their destructors; they
  // must find an intact (empty) list rather than one being torn down.
  std::vector<Observer> dying;
  dying.swap(observers_);
}

void NotificationCenter::addObserverFunction(Ref* target, std::function<void(Ref*)> call,
                                             const std::string& name) {
  if (hasObserver(target, name)) return;
  observers_.push_back(Observer{nextId_++, target, std::move(call), name});
}

bool NotificationCenter::hasObserver(Ref* target, const std::string& name) const {
  return std::any_of(observers_.begin(), observers_.end(),
                     [&](const Observer& o) { return o.target.get() == target && o.name == name; });
}

bool NotificationCenter::isRegistered(unsigned long id) const {
  return std::any_of(observers_.begin(), observers_.end(), [id](const Observer& o) { return o.id == id; });
}

void NotificationCenter::removeObserver(Ref* target, const std::string& name) {
  // Move the entries out first: dropping the last reference to a target may
  // run its destructor, which may itself call back into the center.
  std::vector<Observer> removed;
  auto it = std::stable_partition(observers_.begin(), observers_.end(), [&](const Observer& o) {
    return !(o.target.get() == target && o.name == name);
  });
  std::move(it, observers_.end(), std::back_inserter(removed));
  observers_.erase(it, observers_.end());
}

void NotificationCenter::removeAllObservers(Ref* target) {
  std::vector<Observer> removed;
  auto it = std::stable_partition(observers_.begin(), observers_.end(),
                                  [&](const Observer& o) { return o.target.get() != target; });
  std::move(it, observers_.end(), std::back_inserter(removed));
  observers_.erase(it, observers_.end());
}

void NotificationCenter::postNotification(const std::string& name, Ref* object) {
  // A snapshot keeps the iteration valid while observers change the list, and
  // its references keep each target alive through its own call.
  RefPtr<Ref> keepObject(object);
  std::vector<Observer> snapshot;
  for (const auto& o : observers_)
    if (o.name == name) snapshot.push_back(o);
  for (const auto& o : snapshot) {
    if (isRegistered(o.id)) o.call(object);
  }
}

}  // namespace engine
