/*
 * Drives timed actions: step() turns seconds into progress from 0 to 1, and update() applies that
 * progress to the node. Starting state is read in startWithTarget(), so an action must be started
 * before it is updated, and starting it again begins a new pass from the node's current state.
 * Sequence, Spawn and Repeat feed their children local progress through update(), while
 * RepeatForever steps its child. Containers retain their children and release them on destruction.
 * An update with 1 completes an action, and stop() drops the target.
 */
#include "engine/actions/ActionInterval.h"

#include <algorithm>
#include <cmath>

#include "engine/2d/Node.h"
#include "engine/base/Types.h"

namespace engine {

namespace {

// Deep copy: every child is cloned, so the copy shares no running state with the original. The new
// container retains the clones itself.
template <class T>
T* cloneOf(const std::vector<FiniteTimeAction*>& actions) {
  std::vector<FiniteTimeAction*> copies;
  copies.reserve(actions.size());
  for (auto* a : actions) copies.push_back(static_cast<FiniteTimeAction*>(a->clone()));
  return T::create(copies);
}
}  // namespace

// ---- ActionInterval ----

bool ActionInterval::initWithDuration(float duration) {
  // Negative durations become zero, which step() treats as finished on the first step.
  duration_ = std::max(duration, 0.0f);
  elapsed_ = 0;
  return true;
}

void ActionInterval::startWithTarget(Node* target) {
  FiniteTimeAction::startWithTarget(target);
  elapsed_ = 0;
}

void ActionInterval::step(float dt) {
  elapsed_ += dt;
  // A zero duration takes this branch and so never reaches the division below. The epsilon lets
  // rounding in the summed frame times still count as the end.
  if (duration_ <= 0 || elapsed_ + kTimeEpsilon >= duration_) {
    // Raises elapsed_ to the duration when the epsilon ended the action early, but keeps any
    // excess, which RepeatForever carries into its next pass.
    elapsed_ = std::max(elapsed_, duration_);
    update(1.0f);
  } else {
    update(elapsed_ / duration_);
  }
}

// ---- moves ----

MoveBy* MoveBy::create(float duration, const Vec2& delta) { return createAndInit<MoveBy>(duration, delta); }

bool MoveBy::init(float duration, const Vec2& delta) {
  initWithDuration(duration);
  delta_ = delta;
  return true;
}

void MoveBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  // start_ is the path's origin and may shift, previous_ is the last position written here, and
  // origin_ stays fixed to show whether a shift happened.
  start_ = previous_ = origin_ = target->getPosition();
}

void MoveBy::update(float t) {
  if (!target_) return;
  // Another action moving the same node shifts our path along with it.
  Vec2 current = target_->getPosition();
  // Whatever moved the node since the last write is added to the start. With delta (100, 0) from
  // (0, 0), a node left at (50, 0) and pushed to (50, 20) ends at (100, 20).
  start_ += current - previous_;
  // If the path was not shifted, the last update writes the stored end itself, since start_ +
  // delta_ can miss it by a rounding error.
  Vec2 next = (t >= 1.0f && exactEnd_ && start_ == origin_) ? *exactEnd_ : start_ + delta_ * t;
  target_->setPosition(next);
  previous_ = next;
}

MoveBy* MoveBy::clone() const { return MoveBy::create(duration_, delta_); }
MoveBy* MoveBy::reverse() const { return MoveBy::create(duration_, -delta_); }

MoveTo* MoveTo::create(float duration, const Vec2& position) {
  return createAndInit<MoveTo>(duration, position);
}

bool MoveTo::init(float duration, const Vec2& position) {
  initWithDuration(duration);
  end_ = position;
  // Points into this very object, so a MoveTo must not be copied member by member; clone() goes
  // through create() and sets a fresh pointer.
  exactEnd_ = &end_;
  return true;
}

void MoveTo::startWithTarget(Node* target) {
  MoveBy::startWithTarget(target);
  // The distance is known only now: inside a Sequence the earlier actions have already moved the
  // node.
  delta_ = end_ - target->getPosition();
}

MoveTo* MoveTo::clone() const { return MoveTo::create(duration_, end_); }

// ---- Bezier ----

namespace {
// Cubic Bezier for one axis. At t = 0.5 the weights are 1/8, 3/8, 3/8 and 1/8, so points 0, 0, 80,
// 80 give 30 + 10 = 40.
float bezierAt(float a, float b, float c, float d, float t) {
  float u = 1 - t;
  return u * u * u * a + 3 * t * u * u * b + 3 * t * t * u * c + t * t * t * d;
}
}  // namespace

BezierBy* BezierBy::create(float duration, const BezierConfig& config) {
  return createAndInit<BezierBy>(duration, config);
}

bool BezierBy::init(float duration, const BezierConfig& config) {
  initWithDuration(duration);
  config_ = config;
  return true;
}

void BezierBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = previous_ = origin_ = target->getPosition();
}

void BezierBy::update(float t) {
  if (!target_) return;
  // The first point is 0 because the curve is an offset from start_; the other points must be
  // relative too.
  float x = bezierAt(0, config_.controlPoint1.x, config_.controlPoint2.x, config_.endPosition.x, t);
  float y = bezierAt(0, config_.controlPoint1.y, config_.controlPoint2.y, config_.endPosition.y, t);
  Vec2 current = target_->getPosition();
  start_ += current - previous_;
  Vec2 next = (t >= 1.0f && exactEnd_ && start_ == origin_) ? *exactEnd_ : start_ + Vec2(x, y);
  target_->setPosition(next);
  previous_ = next;
}

BezierBy* BezierBy::clone() const { return BezierBy::create(duration_, config_); }

BezierTo* BezierTo::create(float duration, const BezierConfig& config) {
  return createAndInit<BezierTo>(duration, config);
}

bool BezierTo::init(float duration, const BezierConfig& config) {
  BezierBy::init(duration, config);
  // Kept apart from config_, which each start overwrites with offsets, so that restarts and clones
  // still work from the absolute points.
  absolute_ = config;
  exactEnd_ = &absolute_.endPosition;
  return true;
}

void BezierTo::startWithTarget(Node* target) {
  BezierBy::startWithTarget(target);
  Vec2 p = target->getPosition();
  config_.controlPoint1 = absolute_.controlPoint1 - p;
  config_.controlPoint2 = absolute_.controlPoint2 - p;
  config_.endPosition = absolute_.endPosition - p;
}

BezierTo* BezierTo::clone() const { return BezierTo::create(duration_, absolute_); }

// ---- jumps ----

JumpBy* JumpBy::create(float duration, const Vec2& delta, float height, int jumps) {
  return createAndInit<JumpBy>(duration, delta, height, jumps);
}

bool JumpBy::init(float duration, const Vec2& delta, float height, int jumps) {
  initWithDuration(duration);
  delta_ = delta;
  height_ = height;
  jumps_ = std::max(jumps, 1);
  return true;
}

void JumpBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = previous_ = target->getPosition();
}

void JumpBy::update(float t) {
  if (!target_) return;
  // Position within the current hop, from 0 to 1. With two jumps and t = 0.625 the product is
  // 1.25, a quarter into the second hop.
  float frac = std::fmod(t * jumps_, 1.0f);
  // The last update lands at ground height regardless of rounding in the product.
  if (t >= 1.0f) frac = 0;
  // The parabola is 0 at both ends of a hop and reaches height_ in the middle: height 40 at a
  // quarter gives 40 * 4 * 0.25 * 0.75 = 30. The vertical travel is added on top.
  float y = height_ * 4 * frac * (1 - frac) + delta_.y * t;
  float x = delta_.x * t;
  Vec2 current = target_->getPosition();
  start_ += current - previous_;
  Vec2 next = start_ + Vec2(x, y);
  target_->setPosition(next);
  previous_ = next;
}

JumpBy* JumpBy::clone() const { return JumpBy::create(duration_, delta_, height_, jumps_); }

JumpTo* JumpTo::create(float duration, const Vec2& position, float height, int jumps) {
  auto* a = new JumpTo();
  a->init(duration, position, height, jumps);
  // init() stored the absolute position as a delta; startWithTarget() replaces that using end_.
  a->end_ = position;
  a->autorelease();
  return a;
}

void JumpTo::startWithTarget(Node* target) {
  JumpBy::startWithTarget(target);
  delta_ = end_ - target->getPosition();
}

JumpTo* JumpTo::clone() const { return JumpTo::create(duration_, end_, height_, jumps_); }

// ---- scale ----

ScaleTo* ScaleTo::create(float duration, float scale) {
  return createAndInit<ScaleTo>(duration, scale, scale);
}
ScaleTo* ScaleTo::create(float duration, float sx, float sy) {
  return createAndInit<ScaleTo>(duration, sx, sy);
}

bool ScaleTo::init(float duration, float sx, float sy) {
  initWithDuration(duration);
  endX_ = sx;
  endY_ = sy;
  return true;
}

void ScaleTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  startX_ = target->getScaleX();
  startY_ = target->getScaleY();
  deltaX_ = endX_ - startX_;
  deltaY_ = endY_ - startY_;
}

// Writes absolute values from the recorded start, so unlike MoveBy it overrides scale changes made
// by others in the meantime.
void ScaleTo::update(float t) {
  if (!target_) return;
  target_->setScaleX(startX_ + deltaX_ * t);
  target_->setScaleY(startY_ + deltaY_ * t);
}

ScaleTo* ScaleTo::clone() const { return ScaleTo::create(duration_, endX_, endY_); }

ScaleBy* ScaleBy::create(float duration, float scale) { return create(duration, scale, scale); }

ScaleBy* ScaleBy::create(float duration, float sx, float sy) {
  auto* a = new ScaleBy();
  a->init(duration, sx, sy);
  a->autorelease();
  return a;
}

void ScaleBy::startWithTarget(Node* target) {
  ScaleTo::startWithTarget(target);
  // Here endX_ and endY_ hold factors, not final scales: from scale 2 with factor 1.5 the delta is
  // 1 and the node ends at 3. This must follow the base call, which reads the start and sets
  // deltas meant for ScaleTo.
  deltaX_ = startX_ * endX_ - startX_;
  deltaY_ = startY_ * endY_ - startY_;
}

ScaleBy* ScaleBy::clone() const { return ScaleBy::create(duration_, endX_, endY_); }
// Undoing a multiplication takes the reciprocal: factor 2 is reversed by 0.5.
ScaleBy* ScaleBy::reverse() const { return ScaleBy::create(duration_, 1 / endX_, 1 / endY_); }

// ---- rotate ----

RotateTo* RotateTo::create(float duration, float degrees) {
  return createAndInit<RotateTo>(duration, degrees, 0.0f, false);
}
RotateTo* RotateTo::create(float duration, float dx, float dy) {
  return createAndInit<RotateTo>(duration, dx, dy, true);
}

bool RotateTo::init(float duration, float degreesX, float degreesY, bool withY) {
  initWithDuration(duration);
  endX_ = degreesX;
  endY_ = degreesY;
  withY_ = withY;
  return true;
}

namespace {
// Shortest turn from `from` to `to`, both taken modulo 360.
float shortestTurn(float& from, float to) {
  // Reduces the caller's start value as well, because the turn is added to it later. From 710 to
  // 10, the start becomes 350 and the difference -340 becomes 20, ending at 370, the same heading
  // as 10.
  from = std::fmod(from, 360.0f);
  float diff = to - from;
  if (diff > 180) diff -= 360;
  if (diff < -180) diff += 360;
  return diff;
}
}  // namespace

void RotateTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  startX_ = target->getRotation();
  diffX_ = shortestTurn(startX_, endX_);
  if (withY_) {
    startY_ = target->getRotationY();
    diffY_ = shortestTurn(startY_, endY_);
  }
}

void RotateTo::update(float t) {
  if (!target_) return;
  target_->setRotation(startX_ + diffX_ * t);
  // With a single angle setRotationY() is not called at all.
  if (withY_) target_->setRotationY(startY_ + diffY_ * t);
}

RotateTo* RotateTo::clone() const {
  return withY_ ? RotateTo::create(duration_, endX_, endY_) : RotateTo::create(duration_, endX_);
}

RotateBy* RotateBy::create(float duration, float degrees) {
  return createAndInit<RotateBy>(duration, degrees, 0.0f, false);
}
RotateBy* RotateBy::create(float duration, float dx, float dy) {
  return createAndInit<RotateBy>(duration, dx, dy, true);
}

bool RotateBy::init(float duration, float degreesX, float degreesY, bool withY) {
  initWithDuration(duration);
  deltaX_ = degreesX;
  deltaY_ = degreesY;
  withY_ = withY;
  return true;
}

void RotateBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  startX_ = target->getRotation();
  startY_ = target->getRotationY();
}

// The delta is applied as given, without reduction, so 720 makes two full turns.
void RotateBy::update(float t) {
  if (!target_) return;
  target_->setRotation(startX_ + deltaX_ * t);
  if (withY_) target_->setRotationY(startY_ + deltaY_ * t);
}

RotateBy* RotateBy::clone() const {
  return withY_ ? RotateBy::create(duration_, deltaX_, deltaY_) : RotateBy::create(duration_, deltaX_);
}
RotateBy* RotateBy::reverse() const {
  return withY_ ? RotateBy::create(duration_, -deltaX_, -deltaY_) : RotateBy::create(duration_, -deltaX_);
}

// ---- fades and tints ----

FadeTo* FadeTo::create(float duration, uint8_t opacity) { return createAndInit<FadeTo>(duration, opacity); }

bool FadeTo::init(float duration, uint8_t opacity) {
  initWithDuration(duration);
  to_ = opacity;
  return true;
}

void FadeTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  from_ = target->getOpacity();
}

void FadeTo::update(float t) {
  if (!target_) return;
  // The difference is computed as int, so fading down works: from 200 to 50 at t = 0.25 gives
  // 162.5, rounded to 163.
  target_->setOpacity(static_cast<uint8_t>(std::lround(from_ + (to_ - from_) * t)));
}

FadeTo* FadeTo::clone() const { return FadeTo::create(duration_, to_); }

// Starts from the node's current opacity rather than from 0, so on a fully opaque node it changes
// nothing.
FadeIn* FadeIn::create(float duration) {
  auto* a = new FadeIn();
  a->init(duration, 255);
  a->autorelease();
  return a;
}
FadeIn* FadeIn::clone() const { return FadeIn::create(duration_); }

FadeOut* FadeOut::create(float duration) {
  auto* a = new FadeOut();
  a->init(duration, 0);
  a->autorelease();
  return a;
}
FadeOut* FadeOut::clone() const { return FadeOut::create(duration_); }

TintTo* TintTo::create(float duration, uint8_t r, uint8_t g, uint8_t b) {
  return createAndInit<TintTo>(duration, r, g, b);
}

bool TintTo::init(float duration, uint8_t r, uint8_t g, uint8_t b) {
  initWithDuration(duration);
  to_ = Color3B(r, g, b);
  return true;
}

void TintTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  from_ = target->getColor();
}

void TintTo::update(float t) {
  if (!target_) return;
  // Blends one color channel, rounding to the nearest value instead of cutting off the fraction.
  auto mix = [t](uint8_t a, uint8_t b) { return static_cast<uint8_t>(std::lround(a + (b - a) * t)); };
  target_->setColor(Color3B(mix(from_.r, to_.r), mix(from_.g, to_.g), mix(from_.b, to_.b)));
}

TintTo* TintTo::clone() const { return TintTo::create(duration_, to_.r, to_.g, to_.b); }

Blink* Blink::create(float duration, int blinks) { return createAndInit<Blink>(duration, blinks); }

bool Blink::init(float duration, int blinks) {
  initWithDuration(duration);
  // At least one blink, since update() divides by this count.
  blinks_ = std::max(blinks, 1);
  return true;
}

void Blink::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  originalVisible_ = target->isVisible();
}

void Blink::update(float t) {
  if (!target_) return;
  if (t >= 1.0f) {
    target_->setVisible(originalVisible_);
    return;
  }
  float slice = 1.0f / blinks_;
  // Each slice is hidden in its first half and visible in its second. With two blinks a slice is
  // 0.5, so t = 0.1 hides the node and t = 0.3 shows it.
  target_->setVisible(std::fmod(t, slice) > slice / 2);
}

void Blink::stop() {
  // Restores the visibility when the blink is cut short; it has to come before the base stop(),
  // which clears the target.
  if (target_) target_->setVisible(originalVisible_);
  ActionInterval::stop();
}

Blink* Blink::clone() const { return Blink::create(duration_, blinks_); }

DelayTime* DelayTime::create(float duration) {
  auto* a = new DelayTime();
  // Changes nothing on the node; its duration alone makes a Sequence wait.
  a->initWithDuration(duration);
  a->autorelease();
  return a;
}
DelayTime* DelayTime::clone() const { return DelayTime::create(duration_); }

// ---- Sequence ----

Sequence* Sequence::create(std::initializer_list<FiniteTimeAction*> actions) {
  return create(std::vector<FiniteTimeAction*>(actions));
}
Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
  return createAndInit<Sequence>(actions);
}

bool Sequence::init(const std::vector<FiniteTimeAction*>& actions) {
  float total = 0;
  for (auto* a : actions) {
    if (!a) continue;  // a trailing null ends a list in some call sites
    a->retain();
    actions_.push_back(a);
    total += a->getDuration();
    // Running end times: children lasting 1, 0 and 2 seconds give 1, 1 and 3. They are fixed here,
    // so changing a child's duration afterwards does not alter the schedule.
    ends_.push_back(total);
  }
  initWithDuration(total);
  return !actions_.empty();
}

Sequence::~Sequence() {
  for (auto* a : actions_) a->release();
}

// Starts no child yet. Each is started when its turn comes, so that it reads the state its
// predecessor left on the node.
void Sequence::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  current_ = 0;
  currentStarted_ = false;
}

void Sequence::stop() {
  // Only the current child can be running, as update() has already stopped the ones before it.
  if (currentStarted_ && current_ < actions_.size()) actions_[current_]->stop();
  currentStarted_ = false;
  ActionInterval::stop();
}

void Sequence::update(float t) {
  const float time = t * duration_;
  // One call may finish several children. With end times 1, 1 and 3 and a time of 1.2, it
  // completes the first, fires the instant second one, then starts the third at (1.2 - 1) / 2 =
  // 0.1.
  while (current_ < actions_.size() && target_) {
    FiniteTimeAction* a = actions_[current_];
    const float start = current_ ? ends_[current_ - 1] : 0.0f;
    const float end = ends_[current_];
    if (!currentStarted_) {
      a->startWithTarget(target_);
      currentStarted_ = true;
    }
    // Testing t as well completes every remaining child on the last update, even if the multiplied
    // time falls short.
    if (t >= 1.0f || time + kTimeEpsilon >= end) {
      RefPtr<FiniteTimeAction> keep(a);  // a callback may stop this sequence
      a->update(1.0f);
      // stop() has cleared the flag and stopped the child already, so advancing here would act on
      // an ended sequence.
      if (!currentStarted_) return;  // stopped from inside
      a->stop();
      ++current_;
      currentStarted_ = false;
      continue;
    }
    const float d = end - start;
    // The previous child may end up to one epsilon early, which would make the progress slightly
    // negative without the clamp.
    a->update(d > 0 ? std::max(0.0f, (time - start) / d) : 1.0f);
    break;
  }
}

Sequence* Sequence::clone() const { return cloneOf<Sequence>(actions_); }

Sequence* Sequence::reverse() const {
  std::vector<FiniteTimeAction*> reversed;
  for (auto it = actions_.rbegin(); it != actions_.rend(); ++it) {
    auto* r = static_cast<FiniteTimeAction*>((*it)->reverse());
    // Actions that offer no reverse return null and are played forward as a clone, keeping their
    // place in the reversed order.
    reversed.push_back(r ? r : static_cast<FiniteTimeAction*>((*it)->clone()));
  }
  return Sequence::create(reversed);
}

// ---- Spawn ----

Spawn* Spawn::create(std::initializer_list<FiniteTimeAction*> actions) {
  return create(std::vector<FiniteTimeAction*>(actions));
}
Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) { return createAndInit<Spawn>(actions); }

bool Spawn::init(const std::vector<FiniteTimeAction*>& actions) {
  float longest = 0;
  for (auto* a : actions) {
    if (!a) continue;
    a->retain();
    actions_.push_back(a);
    longest = std::max(longest, a->getDuration());
  }
  // Sized together with the children, because stop() indexes it for each of them.
  finished_.assign(actions_.size(), false);
  initWithDuration(longest);
  return !actions_.empty();
}

Spawn::~Spawn() {
  for (auto* a : actions_) a->release();
}

void Spawn::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  finished_.assign(actions_.size(), false);
  for (auto* a : actions_) a->startWithTarget(target);
}

void Spawn::stop() {
  for (size_t i = 0; i < actions_.size(); ++i)
    if (!finished_[i]) actions_[i]->stop();
  ActionInterval::stop();
}

void Spawn::update(float t) {
  const float time = t * duration_;
  for (size_t i = 0; i < actions_.size() && target_; ++i) {
    if (finished_[i]) continue;
    float d = actions_[i]->getDuration();
    // Local progress depends on each child's own duration: for lengths 1 and 2 at t = 0.25 the
    // time is 0.5, giving 0.5 and 0.25. Children without duration get 1 straight away, which also
    // avoids dividing by zero.
    float local = (t >= 1.0f || d <= 0 || time + kTimeEpsilon >= d) ? 1.0f : time / d;
    actions_[i]->update(local);
    if (local >= 1.0f) {
      // A finished child is stopped at once and left alone while the longer ones go on.
      finished_[i] = true;
      actions_[i]->stop();
    }
  }
}

Spawn* Spawn::clone() const { return cloneOf<Spawn>(actions_); }

// ---- Repeat ----

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
  return createAndInit<Repeat>(action, times);
}

bool Repeat::init(FiniteTimeAction* action, unsigned times) {
  if (!action) return false;
  inner_ = action;
  inner_->retain();
  times_ = std::max(times, 1u);
  // The child's duration is read once, and with a zero duration all passes run in a single step.
  initWithDuration(action->getDuration() * times_);
  return true;
}

Repeat::~Repeat() {
  if (inner_) inner_->release();
}

void Repeat::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  passesDone_ = 0;
  inner_->startWithTarget(target);
}

void Repeat::stop() {
  // After the last pass the child has been stopped and not restarted, so there is nothing left to
  // stop.
  if (passesDone_ < times_) inner_->stop();
  ActionInterval::stop();
}

void Repeat::update(float t) {
  const float passes = t * times_;
  // Closes every pass that has ended since the last update. With three passes and t = 0.5, passes
  // is 1.5: the first is completed and restarted, then the second is updated to 0.5.
  while (passesDone_ < times_ && target_ && (t >= 1.0f || passes + kTimeEpsilon >= passesDone_ + 1)) {
    inner_->update(1.0f);
    inner_->stop();
    ++passesDone_;
    // Restarting makes the child read the node afresh, so a repeated MoveBy continues from where
    // the last pass ended.
    if (passesDone_ < times_) inner_->startWithTarget(target_);
  }
  if (passesDone_ < times_ && target_) inner_->update(passes - passesDone_);
}

Repeat* Repeat::clone() const {
  return Repeat::create(static_cast<FiniteTimeAction*>(inner_->clone()), times_);
}

// ---- RepeatForever ----

RepeatForever* RepeatForever::create(ActionInterval* action) { return createAndInit<RepeatForever>(action); }

bool RepeatForever::init(ActionInterval* action) {
  if (!action) return false;
  inner_ = action;
  inner_->retain();
  return true;
}

RepeatForever::~RepeatForever() {
  if (inner_) inner_->release();
}

void RepeatForever::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  inner_->startWithTarget(target);
}

void RepeatForever::stop() {
  inner_->stop();
  Action::stop();
}

void RepeatForever::step(float dt) {
  inner_->step(dt);
  // Carry the overshoot into the next pass so the rhythm does not drift.
  for (int guard = 0; guard < 64 && target_ && inner_->isDone(); ++guard) {
    // A 0.5 second child whose elapsed time is 1.2 leaves 0.7; the next pass uses 0.5 of it and
    // the third begins at 0.2. It must be read before the restart, which resets the elapsed time.
    float overshoot = inner_->getElapsed() - inner_->getDuration();
    inner_->stop();
    inner_->startWithTarget(target_);
    // Stops after the restart, leaving a fresh pass for the next frame. A child without duration
    // would otherwise be done again at once, so it runs one pass per step.
    if (inner_->getDuration() <= 0 || overshoot <= 0) break;
    inner_->step(overshoot);
  }
}

RepeatForever* RepeatForever::clone() const {
  return RepeatForever::create(static_cast<ActionInterval*>(inner_->clone()));
}

}  // namespace engine
