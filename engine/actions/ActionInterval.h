/*
 * Declares the actions that take time, plus containers that run other actions. ActionManager calls
 * startWithTarget, then step with each frame's dt until isDone, then stop; update(t) is the hook
 * where a concrete class applies its effect. Values given at creation are kept apart from those
 * that depend on the node, such as start_ or from_, which can only be known once startWithTarget
 * supplies a target.
 */
#pragma once

#include <initializer_list>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/Types.h"

namespace engine {

// An action spread over a duration. The first step already counts its dt, so
// an action of one second at 60 fps ends on the 60th frame after it started.
class ActionInterval : public FiniteTimeAction {
 public:
  bool initWithDuration(float duration);
  void startWithTarget(Node* target) override;
  void step(float dt) override;
  // Inclusive, so a zero duration is done at elapsed 0. ActionManager asks only after stepping, so
  // such an action still gets one step there.
  bool isDone() const override { return elapsed_ >= duration_; }
  float getElapsed() const { return elapsed_; }

 protected:
  float elapsed_ = 0;
};

// Moves by an offset. MoveTo builds on this class and does not override reverse, so calling
// reverse on a MoveTo runs the version declared here.
class MoveBy : public ActionInterval {
 public:
  // Absolute moves land exactly on their end unless another action shifted the path.
  static MoveBy* create(float duration, const Vec2& delta);
  bool init(float duration, const Vec2& delta);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  MoveBy* clone() const override;
  MoveBy* reverse() const override;

 protected:
  Vec2 delta_, start_, previous_, origin_;
  // Null by default. The class declares no destructor, so nothing here frees what this points to,
  // and the pointee has to stay alive for as long as the pointer is used.
  const Vec2* exactEnd_ = nullptr;
};

class MoveTo : public MoveBy {
 public:
  static MoveTo* create(float duration, const Vec2& position);
  // Hides MoveBy::init, which has the same parameter types but takes an offset, not a position.
  // Neither is declared virtual here, so the static type of the caller's pointer decides which one
  // runs.
  bool init(float duration, const Vec2& position);
  void startWithTarget(Node* target) override;
  MoveTo* clone() const override;

 private:
  Vec2 end_;
};

// The struct does not record which space its points are in: BezierBy takes them as offsets from
// the start position, BezierTo as absolute coordinates.
struct BezierConfig {
  Vec2 endPosition, controlPoint1, controlPoint2;
};

// Cubic Bezier path relative to the start position.
class BezierBy : public ActionInterval {
 public:
  static BezierBy* create(float duration, const BezierConfig& config);
  bool init(float duration, const BezierConfig& config);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  BezierBy* clone() const override;

 protected:
  BezierConfig config_;
  Vec2 start_, previous_, origin_;
  const Vec2* exactEnd_ = nullptr;
};

// Cubic Bezier path in absolute coordinates.
class BezierTo : public BezierBy {
 public:
  static BezierTo* create(float duration, const BezierConfig& config);
  bool init(float duration, const BezierConfig& config);
  void startWithTarget(Node* target) override;
  BezierTo* clone() const override;

 private:
  // Kept apart from the inherited config_, because offsets from the start depend on where the node
  // stands when the action starts, while these points do not.
  BezierConfig absolute_;
};

class JumpBy : public ActionInterval {
 public:
  static JumpBy* create(float duration, const Vec2& delta, float height, int jumps);
  bool init(float duration, const Vec2& delta, float height, int jumps);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  JumpBy* clone() const override;

 protected:
  Vec2 delta_, start_, previous_;
  float height_ = 0;
  int jumps_ = 1;
};

// Declares no init of its own, so init here is JumpBy's, which knows nothing of end_. Code that
// builds a JumpTo has to fill end_ separately.
class JumpTo : public JumpBy {
 public:
  static JumpTo* create(float duration, const Vec2& position, float height, int jumps);
  void startWithTarget(Node* target) override;
  JumpTo* clone() const override;

 private:
  Vec2 end_;
};

class ScaleTo : public ActionInterval {
 public:
  static ScaleTo* create(float duration, float scale);
  static ScaleTo* create(float duration, float sx, float sy);
  bool init(float duration, float sx, float sy);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  ScaleTo* clone() const override;

 protected:
  float endX_ = 1, endY_ = 1, startX_ = 1, startY_ = 1, deltaX_ = 0, deltaY_ = 0;
};

// Inherits init and update from ScaleTo and changes the start, so after startWithTarget the
// inherited start, end and delta fields must hold what ScaleTo::update expects.
class ScaleBy : public ScaleTo {
 public:
  static ScaleBy* create(float duration, float scale);
  static ScaleBy* create(float duration, float sx, float sy);
  void startWithTarget(Node* target) override;
  ScaleBy* clone() const override;
  ScaleBy* reverse() const override;
};

class RotateTo : public ActionInterval {
 public:
  static RotateTo* create(float duration, float degrees);
  static RotateTo* create(float duration, float degreesX, float degreesY);
  // The flag can tell a Y angle of 0 from no separate Y angle, which degreesY alone could not.
  bool init(float duration, float degreesX, float degreesY, bool withY);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  RotateTo* clone() const override;

 private:
  float endX_ = 0, endY_ = 0, startX_ = 0, startY_ = 0, diffX_ = 0, diffY_ = 0;
  bool withY_ = false;
};

class RotateBy : public ActionInterval {
 public:
  static RotateBy* create(float duration, float degrees);
  static RotateBy* create(float duration, float degreesX, float degreesY);
  bool init(float duration, float degreesX, float degreesY, bool withY);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  RotateBy* clone() const override;
  RotateBy* reverse() const override;

 private:
  float deltaX_ = 0, deltaY_ = 0, startX_ = 0, startY_ = 0;
  bool withY_ = false;
};

class FadeTo : public ActionInterval {
 public:
  static FadeTo* create(float duration, uint8_t opacity);
  bool init(float duration, uint8_t opacity);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  FadeTo* clone() const override;

 protected:
  // Arithmetic on uint8_t promotes to int, so a downward difference keeps its sign: 0 - 255 is
  // -255. Stored back in a uint8_t it would wrap.
  uint8_t to_ = 255, from_ = 255;
};

// Start and update are FadeTo's; clone is overridden so that a copy is again a FadeIn.
class FadeIn : public FadeTo {
 public:
  static FadeIn* create(float duration);
  FadeIn* clone() const override;
};

class FadeOut : public FadeTo {
 public:
  static FadeOut* create(float duration);
  FadeOut* clone() const override;
};

class TintTo : public ActionInterval {
 public:
  static TintTo* create(float duration, uint8_t r, uint8_t g, uint8_t b);
  bool init(float duration, uint8_t r, uint8_t g, uint8_t b);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  TintTo* clone() const override;

 private:
  Color3B to_, from_;
};

// Overrides stop as well as update, so its own code also runs when ActionManager removes it
// midway, not just when its time is up.
class Blink : public ActionInterval {
 public:
  static Blink* create(float duration, int blinks);
  bool init(float duration, int blinks);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  void stop() override;
  Blink* clone() const override;

 private:
  int blinks_ = 1;
  bool originalVisible_ = true;
};

// Leaves the node alone: the wait comes wholly from the elapsed time kept by ActionInterval. A
// wait is the same backwards, so reverse is a plain clone.
class DelayTime : public ActionInterval {
 public:
  static DelayTime* create(float duration);
  void update(float t) override { (void)t; }
  DelayTime* clone() const override;
  DelayTime* reverse() const override { return clone(); }
};

// Runs its actions one after another. Each one gets its final update exactly
// once, in order, even when one frame spans several of them.
class Sequence : public ActionInterval {
 public:
  static Sequence* create(std::initializer_list<FiniteTimeAction*> actions);
  static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
  static Sequence* createWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two) {
    // The braces select the initializer_list overload, because the vector one would need a
    // conversion.
    return create({one, two});
  }
  bool init(const std::vector<FiniteTimeAction*>& actions);
  ~Sequence() override;
  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override;
  Sequence* clone() const override;
  Sequence* reverse() const override;

 private:
  // Raw pointers: destroying the vector releases none of them, so any change to how it is filled
  // has to be matched in the destructor.
  std::vector<FiniteTimeAction*> actions_;
  std::vector<float> ends_;
  // update is given only t, so the place reached in the list has to survive between calls here.
  size_t current_ = 0;
  bool currentStarted_ = false;
};

// Runs its actions together; lasts as long as the longest.
class Spawn : public ActionInterval {
 public:
  static Spawn* create(std::initializer_list<FiniteTimeAction*> actions);
  static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
  static Spawn* createWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two) { return create({one, two}); }
  bool init(const std::vector<FiniteTimeAction*>& actions);
  ~Spawn() override;
  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override;
  Spawn* clone() const override;

 private:
  std::vector<FiniteTimeAction*> actions_;
  // A packed vector<bool>: its elements are proxies, so they cannot be bound to a bool&.
  std::vector<bool> finished_;
};

class Repeat : public ActionInterval {
 public:
  static Repeat* create(FiniteTimeAction* action, unsigned times);
  bool init(FiniteTimeAction* action, unsigned times);
  ~Repeat() override;
  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override;
  // Counts passes, not elapsed time. With times_ at 3 it holds once passesDone_ reaches 3; with
  // times_ at 0 it holds from the beginning.
  bool isDone() const override { return passesDone_ >= times_; }
  Repeat* clone() const override;

 private:
  FiniteTimeAction* inner_ = nullptr;
  unsigned times_ = 1;
  unsigned passesDone_ = 0;
};

// Derives from Action, not FiniteTimeAction, so it cannot be passed to Sequence, Spawn or Repeat,
// which need an action that ends. As isDone stays false, ActionManager's update does not retire
// it; it runs until something removes it.
class RepeatForever : public Action {
 public:
  static RepeatForever* create(ActionInterval* action);
  bool init(ActionInterval* action);
  ~RepeatForever() override;
  void startWithTarget(Node* target) override;
  void stop() override;
  void step(float dt) override;
  bool isDone() const override { return false; }
  RepeatForever* clone() const override;
  ActionInterval* getInnerAction() const { return inner_; }

 private:
  ActionInterval* inner_ = nullptr;
};

}  // namespace engine
