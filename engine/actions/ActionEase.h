/*
 * Declares actions that run another interval action along a curve. The inherited timer produces
 * linear progress, ease() reshapes it, and the inner action gets only the result through update(),
 * so its own clock does not advance.
 */
#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// Wraps an interval action and reshapes its progress curve.
class ActionEase : public ActionInterval {
 public:
  // Must succeed before any other call, since starting, updating and stopping use the inner action
  // unchecked.
  bool init(ActionInterval* inner);
  ~ActionEase() override;
  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override { inner_->update(ease(t)); }
  ActionInterval* getInnerAction() const { return inner_; }

 protected:
  // Maps linear progress to eased progress. The value may leave the range 0 to 1 on the way, as
  // EaseBackOut does, but should reach 1 at the end so that the inner action completes.
  virtual float ease(float t) const = 0;
  // Retained by init() and released by the destructor.
  ActionInterval* inner_ = nullptr;
};

#define ENGINE_DECLARE_EASE(Name)                         \
  class Name : public ActionEase {                        \
   public:                                                \
    static Name* create(ActionInterval* inner);           \
    Name* clone() const override;                         \
                                                          \
   protected:                                             \
    float ease(float t) const override;                   \
  };

ENGINE_DECLARE_EASE(EaseBounceIn)
ENGINE_DECLARE_EASE(EaseBounceOut)
ENGINE_DECLARE_EASE(EaseBounceInOut)
ENGINE_DECLARE_EASE(EaseSineIn)
ENGINE_DECLARE_EASE(EaseSineOut)
ENGINE_DECLARE_EASE(EaseSineInOut)
ENGINE_DECLARE_EASE(EaseExponentialOut)
ENGINE_DECLARE_EASE(EaseBackOut)
#undef ENGINE_DECLARE_EASE

// Power curves with a rate (t^rate and its mirror).
class EaseRate : public ActionEase {
 public:
  enum class Kind { In, Out, InOut };
  static EaseRate* create(ActionInterval* inner, float rate, Kind kind);
  EaseRate* clone() const override;

 protected:
  float ease(float t) const override;

 private:
  float rate_ = 2;
  Kind kind_ = Kind::In;
};

// Shorthand functions, not classes: with rate 2, EaseIn is at 0.25 halfway through and EaseOut at
// about 0.71.
inline EaseRate* EaseIn(ActionInterval* inner, float rate) { return EaseRate::create(inner, rate, EaseRate::Kind::In); }
inline EaseRate* EaseOut(ActionInterval* inner, float rate) {
  return EaseRate::create(inner, rate, EaseRate::Kind::Out);
}
inline EaseRate* EaseInOut(ActionInterval* inner, float rate) {
  return EaseRate::create(inner, rate, EaseRate::Kind::InOut);
}

}  // namespace engine
