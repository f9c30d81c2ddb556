#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "engine/base/Ref.h"

namespace engine {

// A (target, member function) pair. The target is retained while the callback
// is held, so an object cannot be freed under a pending call.
template <typename... Args>
class Callback {
 public:
  Callback() = default;

  template <class T, class Base = T>
  Callback(T* target, void (Base::*member)(Args...)) : target_(target) {
    static_assert(std::is_base_of<Ref, T>::value, "targets are engine objects");
    if (target && member) {
      fn_ = [target, member](Args... args) { (target->*member)(std::forward<Args>(args)...); };
    }
  }

  // A free function or lambda without a retained target (engine-internal use).
  explicit Callback(std::function<void(Args...)> fn) : fn_(std::move(fn)) {}

  explicit operator bool() const { return static_cast<bool>(fn_); }
  Ref* target() const { return target_.get(); }
  void operator()(Args... args) const {
    if (fn_) fn_(std::forward<Args>(args)...);
  }
  void reset() {
    fn_ = nullptr;
    target_.reset();
  }

 private:
  RefPtr<Ref> target_;
  std::function<void(Args...)> fn_;
};

}  // namespace engine
