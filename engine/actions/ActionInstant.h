/*
 * Defines actions without duration that take effect a single time per start. Both step() and a
 * container's update() lead to the same guarded call of execute(), and starting again re-arms it.
 * The callback variants differ in what they pass along: nothing, the node, or the node with a
 * pointer or a retained object.
 */
#pragma once

#include "engine/actions/Action.h"
#include "engine/base/Callback.h"
#include "engine/base/Types.h"

namespace engine {

// Happens at once, on the first step.
class ActionInstant : public FiniteTimeAction {
 public:
  // Re-arming here lets Repeat run the same instant action on every pass.
  void startWithTarget(Node* target) override {
    FiniteTimeAction::startWithTarget(target);
    done_ = false;
  }
  void step(float dt) override {
    (void)dt;
    update(1.0f);
  }
  // Progress is ignored: the first update after a start fires, whatever t is. Without a target
  // nothing fires and the action stays not done.
  void update(float t) override {
    (void)t;
    if (!done_ && target_) {
      // Set before execute() so that a callback leading back into update() cannot fire the action
      // a second time.
      done_ = true;
      execute();
    }
  }
  bool isDone() const override { return done_; }

 protected:
  virtual void execute() = 0;

 private:
  bool done_ = false;
};

class Show : public ActionInstant {
 public:
  static Show* create();
  Show* clone() const override { return create(); }
  ActionInstant* reverse() const override;

 protected:
  void execute() override;
};

class Hide : public ActionInstant {
 public:
  static Hide* create();
  Hide* clone() const override { return create(); }
  ActionInstant* reverse() const override;

 protected:
  void execute() override;
};

class ToggleVisibility : public ActionInstant {
 public:
  static ToggleVisibility* create();
  ToggleVisibility* clone() const override { return create(); }

 protected:
  void execute() override;
};

class Place : public ActionInstant {
 public:
  static Place* create(const Vec2& position);
  Place* clone() const override { return create(position_); }

 protected:
  void execute() override;

 private:
  Vec2 position_;
};

class RemoveSelf : public ActionInstant {
 public:
  static RemoveSelf* create(bool cleanup = true);
  RemoveSelf* clone() const override { return create(cleanup_); }

 protected:
  void execute() override;

 private:
  bool cleanup_ = true;
};

// Calls a (target, member) pair: plain, with the node running the action, or
// with the node and a caller-supplied object.
class CallFunc : public ActionInstant {
 public:
  template <class T>
  static CallFunc* create(T* target, void (T::*member)()) {
    return create(Callback<>(target, member));
  }
  static CallFunc* create(Callback<> callback);
  CallFunc* clone() const override { return create(callback_); }

 protected:
  void execute() override { callback_(); }

 private:
  Callback<> callback_;
};

class CallFuncN : public ActionInstant {
 public:
  // Adapts a member function that takes a node subclass. The cast to N is unchecked, so the action
  // must run on a node that really is an N.
  template <class T, class N>
  static CallFuncN* create(T* target, void (T::*member)(N*)) {
    // The RefPtr keeps the target alive as long as a copy of the callback exists, clones included;
    // the raw pointer is captured as well because the call needs the type T.
    return create(Callback<Node*>(std::function<void(Node*)>(
        [keep = RefPtr<Ref>(target), target, member](Node* n) { (target->*member)(static_cast<N*>(n)); })));
  }
  static CallFuncN* create(Callback<Node*> callback);
  CallFuncN* clone() const override { return create(callback_); }

 protected:
  void execute() override { callback_(target_); }

 private:
  Callback<Node*> callback_;
};

class CallFuncND : public ActionInstant {
 public:
  template <class T, class N>
  static CallFuncND* create(T* target, void (T::*member)(N*, void*), void* data) {
    // The target is retained by the callback, but the data pointer is passed on as it is.
    return create(Callback<Node*, void*>(std::function<void(Node*, void*)>(
                      [keep = RefPtr<Ref>(target), target, member](Node* n, void* d) {
                        (target->*member)(static_cast<N*>(n), d);
                      })),
                  data);
  }
  static CallFuncND* create(Callback<Node*, void*> callback, void* data);
  CallFuncND* clone() const override { return create(callback_, data_); }

 protected:
  void execute() override { callback_(target_, data_); }

 private:
  Callback<Node*, void*> callback_;
  // Not owned, and shared with clones: it must stay valid until the last of them has run.
  void* data_ = nullptr;
};

// Calls with the node and a retained object.
class CallFuncO : public ActionInstant {
 public:
  // T and O must both derive from Ref. The object travels as a Ref* and is cast back to O* just
  // before the call.
  template <class T, class N, class O>
  static CallFuncO* create(T* target, void (T::*member)(N*, O*), O* object) {
    return create(Callback<Node*, Ref*>(std::function<void(Node*, Ref*)>(
                      [keep = RefPtr<Ref>(target), target, member](Node* n, Ref* o) {
                        (target->*member)(static_cast<N*>(n), static_cast<O*>(o));
                      })),
                  object);
  }
  static CallFuncO* create(Callback<Node*, Ref*> callback, Ref* object);
  // The clone shares the object and holds its own reference to it.
  CallFuncO* clone() const override { return create(callback_, object_.get()); }

 protected:
  void execute() override { callback_(target_, object_.get()); }

 private:
  Callback<Node*, Ref*> callback_;
  RefPtr<Ref> object_;
};

}  // namespace engine
