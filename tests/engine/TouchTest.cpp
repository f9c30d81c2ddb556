/*
 * Checks which layers see a touch, in what order, and who gets the rest of it. Each layer writes
 * its name and the event to a log owned by the fixture, so a test compares the whole sequence at
 * once, including events that must be absent. The same layers also log the back and menu keys, and
 * one test converts a touch to a layer's own coordinates.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineTest.h"
#include "engine/2d/Layer.h"
#include "engine/input/TouchDispatcher.h"

using namespace engine;
using testing_support::EngineTest;

namespace {
struct TouchLayer : Layer {
  std::vector<std::string>* log = nullptr;
  std::string name;
  // Returned from the began handler. A layer that returns false gets no later event of that touch.
  bool claim = true;
  bool removeOnEnd = false;
  Vec2 lastLocal;
  static TouchLayer* make(std::vector<std::string>* log, std::string name, int priority, bool swallow, bool claim = true) {
    auto* l = createAndInit<TouchLayer>();
    l->log = log;
    l->name = std::move(name);
    l->claim = claim;
    l->setTouchPriority(priority);
    l->setSwallowsTouches(swallow);
    l->setTouchEnabled(true);
    return l;
  }
  bool ccTouchBegan(Touch* t, Event*) override {
    log->push_back(name + " began " + std::to_string(t->getID()));
    lastLocal = convertTouchToNodeSpace(t);
    return claim;
  }
  void ccTouchMoved(Touch*, Event*) override { log->push_back(name + " moved"); }
  void ccTouchEnded(Touch*, Event*) override {
    log->push_back(name + " ended");
    // May drop the last reference the tree holds on this layer, so it comes last in the handler
    // and no member is used after it.
    if (removeOnEnd) removeFromParent();
  }
  void ccTouchCancelled(Touch*, Event*) override { log->push_back(name + " cancelled"); }
  void keyBackClicked() override { log->push_back(name + " back"); }
  void keyMenuClicked() override { log->push_back(name + " menu"); }
};
}  // namespace

class TouchTest : public EngineTest {
 protected:
  std::vector<std::string> log;
};

TEST_F(TouchTest, LowerPriorityFirstAndAmongEqualsTheLastRegistered) {
  scene()->addChild(TouchLayer::make(&log, "p0-old", 0, false, false));
  scene()->addChild(TouchLayer::make(&log, "p0-new", 0, false, false));
  scene()->addChild(TouchLayer::make(&log, "p-1", -1, false, false));
  host.tap(Vec2(1, 1));
  // No layer claims the touch, so it reaches all three and none of them logs an end.
  EXPECT_EQ(log, (std::vector<std::string>{"p-1 began 0", "p0-new began 0", "p0-old began 0"}));
}

TEST_F(TouchTest, SwallowingClaimHidesTheTouchAndOnlyClaimersSeeItsEnd) {
  scene()->addChild(TouchLayer::make(&log, "below", 5, false));
  scene()->addChild(TouchLayer::make(&log, "passes", -5, true, false));
  scene()->addChild(TouchLayer::make(&log, "swallows", 0, true));
  host.touchDown(Vec2(1, 1), 3);
  host.touchMove(Vec2(2, 2), 3);
  host.touchUp(Vec2(2, 2), 3);
  // "passes" is asked first but does not claim, so its swallow setting has no effect. "swallows"
  // claims the touch, which therefore never gets to "below".
  EXPECT_EQ(log, (std::vector<std::string>{"passes began 3", "swallows began 3", "swallows moved", "swallows ended"}));
}

TEST_F(TouchTest, HandlerLeavingDuringItsOwnEndIsSafe) {
  auto* first = TouchLayer::make(&log, "first", 0, false);
  first->removeOnEnd = true;
  scene()->addChild(first);
  scene()->addChild(TouchLayer::make(&log, "second", 1, false));
  host.tap(Vec2(1, 1));
  host.tap(Vec2(1, 1));
  // The layer that removes itself must not cost the other its end of the same touch. The second
  // tap then finds only the layer that stayed.
  EXPECT_EQ(log, (std::vector<std::string>{"first began 0", "second began 0", "first ended", "second ended",
                                           "second began 0", "second ended"}));
}

TEST_F(TouchTest, TouchPointConvertsToNodeSpaceAndLayersOffSceneGetNothing) {
  auto* layer = TouchLayer::make(&log, "l", 0, true);
  layer->setPosition(100, 50);
  scene()->addChild(layer);
  host.touchDown(Vec2(110, 70));
  // The touch point less the layer's position: 110 - 100 and 70 - 50.
  EXPECT_EQ(layer->lastLocal, Vec2(10, 20));
  host.touchCancel(Vec2(110, 70));
  layer->retain();
  // Removal from the scene alone must stop the touches; the test never turns them off. The
  // reference taken before keeps the layer alive through the tap.
  layer->removeFromParent();
  host.tap(Vec2(1, 1));
  EXPECT_EQ(log, (std::vector<std::string>{"l began 0", "l cancelled"}));
  layer->release();
}

TEST_F(TouchTest, KeysReachLayersThatEnabledTheKeypad) {
  auto* on = TouchLayer::make(&log, "on", 0, false);
  on->setKeypadEnabled(true);
  scene()->addChild(on);
  scene()->addChild(TouchLayer::make(&log, "off", 0, false));
  host.pressBack();
  host.pressMenu();
  // The layer that did not ask for keys stays silent, so the keypad is off unless enabled.
  EXPECT_EQ(log, (std::vector<std::string>{"on back", "on menu"}));
}
