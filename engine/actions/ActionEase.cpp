/*
 * Implements the easing wrappers: each bends the progress it receives and passes the result to the
 * action it holds. The wrapper keeps the time, while the inner action is started, updated and
 * stopped along with it. Most curves come from one macro that pairs a formula with its create and
 * clone functions; the power curves also carry a rate and a kind.
 */
#include "engine/actions/ActionEase.h"

#include <cmath>

namespace engine {

// Takes over the inner duration once, so changing it on the inner action later has no effect here.
// A null inner leaves nothing to release.
bool ActionEase::init(ActionInterval* inner) {
  if (!inner) return false;
  inner_ = inner;
  inner_->retain();
  initWithDuration(inner->getDuration());
  return true;
}

ActionEase::~ActionEase() {
  if (inner_) inner_->release();
}

void ActionEase::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  inner_->startWithTarget(target);
}

void ActionEase::stop() {
  inner_->stop();
  ActionInterval::stop();
}

namespace {
float bounceOut(float t) {
  if (t < 1 / 2.75f) return 7.5625f * t * t;
  if (t < 2 / 2.75f) {
    t -= 1.5f / 2.75f;
    return 7.5625f * t * t + 0.75f;
  }
  if (t < 2.5f / 2.75f) {
    t -= 2.25f / 2.75f;
    return 7.5625f * t * t + 0.9375f;
  }
  t -= 2.625f / 2.75f;
  return 7.5625f * t * t + 0.984375f;
}

template <class T>
T* makeEase(ActionInterval* inner) {
  T* a = new T();
  if (!a->init(inner)) {
    delete a;
    return nullptr;
  }
  a->autorelease();
  return a;
}
}  // namespace

// Several formulas return exactly 1 from t = 1 on, because inner actions finish on t >= 1; the
// exponential curve alone would stop at 1 - 2^-10 = 0.999.
#define ENGINE_DEFINE_EASE(Name, expr)                                                           \
  Name* Name::create(ActionInterval* inner) { return makeEase<Name>(inner); }                   \
  Name* Name::clone() const { return Name::create(static_cast<ActionInterval*>(inner_->clone())); } \
  float Name::ease(float t) const { return (expr); }

ENGINE_DEFINE_EASE(EaseBounceIn, 1 - bounceOut(1 - t))
ENGINE_DEFINE_EASE(EaseBounceOut, t >= 1 ? 1.0f : bounceOut(t))
ENGINE_DEFINE_EASE(EaseBounceInOut, t < 0.5f ? (1 - bounceOut(1 - 2 * t)) * 0.5f : bounceOut(2 * t - 1) * 0.5f + 0.5f)
ENGINE_DEFINE_EASE(EaseSineIn, t >= 1 ? 1.0f : 1 - std::cos(t * kPi / 2))
ENGINE_DEFINE_EASE(EaseSineOut, t >= 1 ? 1.0f : std::sin(t * kPi / 2))
ENGINE_DEFINE_EASE(EaseSineInOut, t >= 1 ? 1.0f : -0.5f * (std::cos(kPi * t) - 1))
ENGINE_DEFINE_EASE(EaseExponentialOut, t >= 1 ? 1.0f : 1 - std::pow(2.0f, -10 * t))
ENGINE_DEFINE_EASE(EaseBackOut, t >= 1 ? 1.0f : ((t - 1) * (t - 1) * ((1.70158f + 1) * (t - 1) + 1.70158f) + 1))
#undef ENGINE_DEFINE_EASE

EaseRate* EaseRate::create(ActionInterval* inner, float rate, Kind kind) {
  EaseRate* a = makeEase<EaseRate>(inner);
  if (a) {
    a->rate_ = rate;
    a->kind_ = kind;
  }
  return a;
}

EaseRate* EaseRate::clone() const {
  return EaseRate::create(static_cast<ActionInterval*>(inner_->clone()), rate_, kind_);
}

// With rate 2, t = 0.25 gives 0.0625 for In, 0.5 for Out and 0.125 for InOut, whose halves meet at
// 0.5.
float EaseRate::ease(float t) const {
  if (t >= 1) return 1;
  switch (kind_) {
    case Kind::In:
      return std::pow(t, rate_);
    case Kind::Out:
      return std::pow(t, 1 / rate_);
    case Kind::InOut:
      t *= 2;
      return t < 1 ? 0.5f * std::pow(t, rate_) : 1 - 0.5f * std::pow(2 - t, rate_);
  }
  return t;
}

}  // namespace engine
