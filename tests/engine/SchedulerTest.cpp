/*
 * Checks on which frames scheduled callbacks run, in which order, and when they stop. A node type
 * records its calls, either by frame number or by name in a log shared between nodes, and the host
 * steps whole frames of a sixtieth of a second. The tests cover priorities, intervals, changes
 * made from inside a running callback, leaving and re-entering the scene, a paused director, and
 * the reference the scheduler holds on its target.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineTest.h"
#include "engine/base/Scheduler.h"

using namespace engine;
using testing_support::EngineTest;

namespace {
struct Ticker : Node {
  std::vector<std::string>* shared = nullptr;
  std::string name;
  std::vector<unsigned long> fired;
  int updates = 0;
  static Ticker* make(std::vector<std::string>* shared = nullptr, std::string name = "") {
    auto* t = createAndInit<Ticker>();
    t->shared = shared;
    t->name = std::move(name);
    return t;
  }
  void update(float) override {
    ++updates;
    if (shared) shared->push_back(name);
  }
  // Stores the frame number instead of a count, so that a test can check the exact frame of each
  // firing.
  void tick(float) { fired.push_back(Director::getInstance()->getTotalFrames()); }
  int later = 0;
  void other(float) {}
  void countLater(float) { ++later; }
  int again = 0;
  // A one-shot that asks for itself once more from its own run.
  void onceAgain(float) {
    fired.push_back(Director::getInstance()->getTotalFrames());
    // The first run raises the counter to 1 and schedules again, the second raises it to 2 and
    // stops, which makes two runs in all.
    if (++again < 2) scheduleOnce(&Ticker::onceAgain, 0.1f);
  }
  void selfRemoving(float) {
    ++updates;
    unschedule(&Ticker::selfRemoving);
    schedule(&Ticker::countLater);  // added during a tick: runs from the next one
  }
};
}  // namespace

class SchedulerTest : public EngineTest {
 protected:
  Ticker* add(Ticker* t) {
    scene()->addChild(t);
    return t;
  }
};

TEST_F(SchedulerTest, UpdatesRunByPriorityThenRegistration) {
  std::vector<std::string> order;
  auto* late = add(Ticker::make(&order, "late"));
  auto* first = add(Ticker::make(&order, "first"));
  auto* second = add(Ticker::make(&order, "second"));
  late->scheduleUpdateWithPriority(5);
  first->scheduleUpdateWithPriority(-1);
  second->scheduleUpdateWithPriority(-1);
  host.step();
  // Lower priorities run first, and the two at -1 run in the order they were registered. The node
  // added first runs last because of its 5.
  EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "late"}));
}

TEST_F(SchedulerTest, IntervalsDelaysAndRepeatsFireOnTheRightFrames) {
  struct Case {
    float interval;
    unsigned repeat;
    float delay;
    std::vector<unsigned long> expected;  // frame numbers (0-based) within 130 frames
  };
  // The repeat count gives the runs after the first, so 0.5 s with 2 repeats fires three times. A
  // delay takes the place of the first interval: 0.25 s is 15 frames, which is frame 14 counting
  // from 0, and the next run follows 60 frames later at 74.
  const Case cases[] = {
      {1.0f, kRepeatForever, 0, {59, 119}},
      {0.5f, 2, 0, {29, 59, 89}},
      {1.0f, 1, 0.25f, {14, 74}},
      {0.001f, 2, 0, {0, 1, 2}},  // shorter than a frame: once per frame
  };
  for (const Case& c : cases) {
    auto* t = add(Ticker::make());
    // The frame counter runs on from case to case, so the expected numbers are relative to the
    // frame at which this case starts.
    unsigned long base = Director::getInstance()->getTotalFrames();
    t->scheduleSelector(toSchedule(&Ticker::tick), c.interval, c.repeat, c.delay);
    host.step(130);
    std::vector<unsigned long> got;
    for (auto f : t->fired) got.push_back(f - base);
    EXPECT_EQ(got, c.expected) << "interval " << c.interval;
    t->removeFromParent();
  }
}

TEST_F(SchedulerTest, OnceAndUnscheduleFromInsideATick) {
  auto* t = add(Ticker::make());
  t->scheduleOnce(&Ticker::tick, 0.1f);
  t->schedule(&Ticker::selfRemoving);
  host.step(1);
  EXPECT_EQ(t->updates, 1);
  EXPECT_EQ(t->later, 0);
  EXPECT_FALSE(t->isScheduled(&Ticker::selfRemoving));
  host.step(20);
  // The callback added in the first step runs once in each of the 20 that follow, while the
  // one-shot of 0.1 s fires once within them.
  EXPECT_EQ(t->later, 20);
  EXPECT_EQ(t->fired.size(), 1u);
  EXPECT_FALSE(t->isScheduled(&Ticker::tick));
}

TEST_F(SchedulerTest, AOneShotScheduledAgainFromItsOwnRunFiresAgain) {
  auto* t = add(Ticker::make());
  t->scheduleOnce(&Ticker::onceAgain, 0.1f);
  host.step(30);
  ASSERT_EQ(t->fired.size(), 2u) << "the second run was not lost with the first";
  // 0.1 s is 6 frames, and one frame either way allows for rounding in the summed time.
  EXPECT_NEAR(static_cast<double>(t->fired[1] - t->fired[0]), 6, 1);
  EXPECT_FALSE(t->isScheduled(&Ticker::onceAgain));
}

TEST_F(SchedulerTest, CallbacksStopOffTheSceneAndResumeOnReturn) {
  auto* t = add(Ticker::make());
  t->retain();
  t->scheduleUpdate();
  t->schedule(&Ticker::tick, 0.0f);
  host.step(3);
  t->removeFromParentAndCleanup(false);
  host.step(3);
  EXPECT_EQ(t->updates, 3);
  scene()->addChild(t);
  host.step(2);
  EXPECT_EQ(t->updates, 5);
  // An interval of zero fires on each frame: three before leaving the scene and two after coming
  // back, none while away.
  EXPECT_EQ(t->fired.size(), 5u);
  t->removeFromParentAndCleanup(true);  // cleanup unschedules for good
  scene()->addChild(t);
  host.step(2);
  EXPECT_EQ(t->updates, 5);
  t->release();
}

TEST_F(SchedulerTest, SchedulingRetainsTheTargetUntilUnscheduled) {
  auto* t = Ticker::make();
  t->schedule(&Ticker::other, 1.0f);
  AutoreleasePool::current().drain();
  // The pool has let go and the node was never added to a parent, so the one reference left is the
  // scheduler's.
  EXPECT_EQ(t->getReferenceCount(), 1u);
  // Without this reference, unscheduling would delete the node before its count could be read.
  t->retain();
  t->unschedule(&Ticker::other);
  EXPECT_EQ(t->getReferenceCount(), 1u);
  t->release();
}

TEST_F(SchedulerTest, PausedDirectorFreezesTimers) {
  auto* t = add(Ticker::make());
  t->scheduleUpdate();
  Director::getInstance()->pause();
  host.step(5);
  Director::getInstance()->resume();
  host.step(1);
  // The five paused steps are not made up after resuming.
  EXPECT_EQ(t->updates, 1);
}
