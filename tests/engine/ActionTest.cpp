/*
 * Runs actions on nodes in a live scene and checks their effects frame by frame. host.step()
 * advances time by a sixtieth of a second per frame, so a duration in seconds times 60 is the
 * number of frames to expect. The tests cover when actions end, the exact values they leave, the
 * order and frame of callbacks, and pausing or stopping. Recorder notes each callback with the
 * director's frame count, which lets a test check the moment as well as the order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineTest.h"
#include "engine/actions/Actions.h"

using namespace engine;
using testing_support::EngineTest;

namespace {
// The two lists grow together, so the same index in both describes one call.
struct Recorder : Node {
  std::vector<std::string> calls;
  std::vector<unsigned long> frames;
  void mark(const std::string& what) {
    calls.push_back(what);
    frames.push_back(Director::getInstance()->getTotalFrames());
  }
  void a() { mark("a"); }
  void b() { mark("b"); }
  // Tells the node the action runs on from any other that might be passed in.
  void withNode(Node* n) { mark(n == this ? "node" : "other"); }
  void withData(Node*, void* d) { mark(*static_cast<std::string*>(d)); }
};
}  // namespace

class ActionTest : public EngineTest {
 protected:
  // Creates the node on first use and returns the same one afterwards. The scene owns it, so the
  // plain pointer is good only while the node stays there.
  Recorder* node() {
    if (!node_) {
      node_ = createAndInit<Recorder>();
      scene()->addChild(node_);
    }
    return node_;
  }
  Recorder* node_ = nullptr;
};

TEST_F(ActionTest, IntervalActionsEndOnTheFrameTheirDurationSays) {
  struct Case {
    const char* name;
    // Holds a maker instead of an action, so that each action is created just before it runs.
    FiniteTimeAction* (*make)();
    int frames;
  };
  // Frames are seconds times 60: 1/12 s gives 5, and three rounds of 0.1 s give 18.
  const Case cases[] = {
      {"MoveTo 1 s", [] { return static_cast<FiniteTimeAction*>(MoveTo::create(1, Vec2(60, 0))); }, 60},
      {"ScaleTo 0.5 s", [] { return static_cast<FiniteTimeAction*>(ScaleTo::create(0.5f, 2)); }, 30},
      {"Delay 1/12 s", [] { return static_cast<FiniteTimeAction*>(DelayTime::create(1.0f / 12)); }, 5},
      {"Sequence 0.25 + 0.25", [] {
         return static_cast<FiniteTimeAction*>(Sequence::create({DelayTime::create(0.25f), DelayTime::create(0.25f)}));
       }, 30},
      {"Repeat 3 × 0.1", [] { return static_cast<FiniteTimeAction*>(Repeat::create(DelayTime::create(0.1f), 3)); }, 18},
  };
  for (const Case& c : cases) {
    auto* n = Node::create();
    scene()->addChild(n);
    n->runAction(c.make());
    // Checks both sides of the end: still running one frame early, gone on the very next frame.
    host.step(c.frames - 1);
    EXPECT_EQ(n->getNumberOfRunningActions(), 1u) << c.name;
    host.step();
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u) << c.name;
  }
}

TEST_F(ActionTest, EndValuesAreExact) {
  auto* n = node();
  n->setPosition(10, 10);
  n->runAction(Spawn::create({MoveBy::create(0.3f, Vec2(5, -5)), ScaleTo::create(0.2f, 1.5f, 0.5f),
                              RotateTo::create(0.1f, 350), FadeTo::create(0.3f, 100), TintTo::create(0.2f, 0, 128, 255)}));
  // A spawn lasts as long as its longest part, here 0.3 s or 18 frames. The shorter parts must
  // hold their end values until then.
  host.step(18);
  EXPECT_EQ(n->getPosition(), Vec2(15, 5));
  EXPECT_FLOAT_EQ(n->getScaleX(), 1.5f);
  EXPECT_FLOAT_EQ(n->getScaleY(), 0.5f);
  EXPECT_FLOAT_EQ(n->getRotation(), -10);  // the short way round
  EXPECT_EQ(n->getOpacity(), 100);
  EXPECT_EQ(n->getColor(), Color3B(0, 128, 255));
}

TEST_F(ActionTest, PathsReachTheirEnds) {
  auto* n = node();
  // The first point is the end of the curve; the other two only shape it.
  BezierConfig curve{Vec2(100, 0), Vec2(0, 50), Vec2(100, 50)};
  n->runAction(Sequence::create({BezierTo::create(0.5f, curve), JumpBy::create(0.5f, Vec2(0, 0), 40, 2)}));
  host.step(30);  // the jump has just begun
  EXPECT_EQ(n->getPositionX(), 100);
  EXPECT_NEAR(n->getPositionY(), 0, 1e-3);
  // Two jumps share 30 frames, 15 each, so 8 frames in the node is near the top of the first.
  host.step(8);
  EXPECT_GT(n->getPositionY(), 20);  // mid-jump
  host.step(22);
  EXPECT_NEAR(n->getPositionY(), 0, 1e-3);
}

TEST_F(ActionTest, SequenceCallbacksRunOnceInOrderEvenInOneLongFrame) {
  auto* n = node();
  std::string data = "data";
  n->runAction(Sequence::create({CallFunc::create(n, &Recorder::a), DelayTime::create(0.1f), CallFunc::create(n, &Recorder::b),
                                 CallFuncN::create(n, &Recorder::withNode), CallFuncND::create(n, &Recorder::withData, &data)}));
  // A single frame of 5 s passes the whole sequence at once. Callbacks have no duration of their
  // own, yet none may be skipped or run twice.
  Director::getInstance()->mainLoop(5.0f);
  EXPECT_EQ(n->calls, (std::vector<std::string>{"a", "b", "node", "data"}));
  EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, CallbackTimingInsideASequence) {
  auto* n = node();
  unsigned long start = Director::getInstance()->getTotalFrames();
  n->runAction(Sequence::create({DelayTime::create(0.5f), CallFunc::create(n, &Recorder::a)}));
  host.step(40);
  ASSERT_EQ(n->frames.size(), 1u);
  // A frame is counted only after its actions have run, so during the 30th frame the total has
  // risen by 29.
  EXPECT_EQ(n->frames[0] - start, 29u) << "fires during the 30th frame";
}

TEST_F(ActionTest, RepeatForeverKeepsItsRhythm) {
  auto* n = node();
  n->runAction(RepeatForever::create(Sequence::create({DelayTime::create(0.25f), CallFunc::create(n, &Recorder::a)})));
  host.step(60 * 10);
  // Ten seconds hold 40 rounds of 0.25 s. The last one falls on the final frame, so time lost at
  // any restart would leave 39.
  EXPECT_EQ(n->calls.size(), 40u);
}

TEST_F(ActionTest, StopByTagAllAndPausePerTarget) {
  auto* n = node();
  auto* tagged = MoveBy::create(1, Vec2(60, 0));
  tagged->setTag(7);
  n->runAction(tagged);
  n->runAction(ScaleBy::create(1, 2));
  EXPECT_EQ(n->getActionByTag(7), tagged);
  n->stopActionByTag(7);
  EXPECT_EQ(n->getNumberOfRunningActions(), 1u);
  n->pauseSchedulerAndActions();
  host.step(30);
  EXPECT_FLOAT_EQ(n->getScale(), 1);
  n->resumeSchedulerAndActions();
  // The 30 paused frames do not count: the scaling needs its full 60 frames after the resume, 59
  // here and one more below.
  host.step(59);
  EXPECT_LT(n->getScale(), 2);
  host.step(1);
  EXPECT_FLOAT_EQ(n->getScale(), 2);
  n->runAction(RepeatForever::create(RotateBy::create(1, 360)));
  n->stopAllActions();
  EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, InstantActionsAndRemoveSelf) {
  auto* n = Node::create();
  scene()->addChild(n);
  n->runAction(Sequence::create({Hide::create(), Place::create(Vec2(3, 4)), DelayTime::create(0.1f), Show::create(),
                                 RemoveSelf::create()}));
  // Hide and Place take no time, so both are done in the first frame, before the delay.
  host.step();
  EXPECT_FALSE(n->isVisible());
  EXPECT_EQ(n->getPosition(), Vec2(3, 4));
  host.step(6);
  // The node may already be freed after removing itself, so the scene is asked instead.
  EXPECT_EQ(scene()->getChildrenCount(), 0u);
}

TEST_F(ActionTest, EasingsStartAndEndInPlace) {
  using Make = ActionInterval* (*)(ActionInterval*);
  const Make easings[] = {
      [](ActionInterval* a) -> ActionInterval* { return EaseBounceOut::create(a); },
      [](ActionInterval* a) -> ActionInterval* { return EaseSineIn::create(a); },
      [](ActionInterval* a) -> ActionInterval* { return EaseSineOut::create(a); },
      [](ActionInterval* a) -> ActionInterval* { return EaseSineInOut::create(a); },
  };
  for (Make ease : easings) {
    auto* n = Node::create();
    scene()->addChild(n);
    n->runAction(ease(MoveTo::create(0.5f, Vec2(100, 0))));
    // Half of the 30 frames: an easing changes the pace but must stay between start and end here.
    host.step(15);
    EXPECT_GT(n->getPositionX(), 0);
    EXPECT_LT(n->getPositionX(), 100);
    host.step(15);
    EXPECT_FLOAT_EQ(n->getPositionX(), 100);
  }
}

TEST_F(ActionTest, StoppingFromInsideACallbackIsSafe) {
  struct Stopper : Node {
    int after = 0;
    void stopMe() { stopAllActions(); }
    void never() { ++after; }
  };
  auto* n = createAndInit<Stopper>();
  scene()->addChild(n);
  // Both callbacks are due in the same frame, so the stop has to take effect inside the running
  // sequence, not at the next frame.
  n->runAction(Sequence::create({CallFunc::create(n, &Stopper::stopMe), CallFunc::create(n, &Stopper::never)}));
  host.step(3);
  EXPECT_EQ(n->after, 0);
  EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}
