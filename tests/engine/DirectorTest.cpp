/*
 * Checks the director's frame loop: scene changes, release of autoreleased objects, screen
 * conversion, stopping, and hooks after the update. Requests such as replaceScene take effect only
 * with the next host.step(). NamedScene writes its enter and exit events to a shared list, which
 * the fixture clears before each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineTest.h"
#include "engine/2d/Layer.h"

using namespace engine;
using testing_support::EngineTest;

namespace {
std::vector<std::string> gEvents;
struct NamedScene : Scene {
  std::string name;
  static NamedScene* make(const std::string& n) {
    auto* s = createAndInit<NamedScene>();
    s->name = n;
    return s;
  }
  void onEnter() override {
    Scene::onEnter();
    gEvents.push_back("enter " + name);
  }
  // Records before the base class handles the exit, the reverse of onEnter.
  void onExit() override {
    gEvents.push_back("exit " + name);
    Scene::onExit();
  }
};
}  // namespace

class DirectorTest : public EngineTest {
 protected:
  Director* director = Director::getInstance();
  void SetUp() override {
    EngineTest::SetUp();
    gEvents.clear();
  }
};

TEST_F(DirectorTest, SceneStackSwitchesAtTheNextFrame) {
  auto* a = NamedScene::make("a");
  director->replaceScene(a);
  EXPECT_NE(director->getRunningScene(), a);
  host.step();
  EXPECT_EQ(director->getRunningScene(), a);
  director->pushScene(NamedScene::make("b"));
  host.step();
  director->popScene();
  host.step();
  EXPECT_EQ(director->getRunningScene(), a);
  // A pushed scene makes the one below exit although it stays on the stack, so "enter a" appears
  // again after the pop.
  EXPECT_EQ(gEvents, (std::vector<std::string>{"enter a", "exit a", "enter b", "exit b", "enter a"}));
  director->popScene();  // the last scene: the director ends
  host.step();
  EXPECT_TRUE(director->isEnded());
  EXPECT_EQ(director->getRunningScene(), nullptr);
}

TEST_F(DirectorTest, AutoreleasedObjectsLiveUntilTheEndOfTheFrame) {
  auto* n = Node::create();
  n->retain();
  // One count belongs to the creation and is given back when the frame ends; the other is the
  // test's own.
  EXPECT_EQ(n->getReferenceCount(), 2u);
  host.step();
  EXPECT_EQ(n->getReferenceCount(), 1u);
  n->release();
}

TEST_F(DirectorTest, ExactFitStretchesTheDesignAreaOverTheWindow) {
  director->setFrameSize(540, 1280);
  director->setDesignResolutionSize(720, 1280, ResolutionPolicy::ExactFit);
  EXPECT_EQ(director->getWinSize(), Size(720, 1280));
  EXPECT_EQ(director->getVisibleSize(), Size(720, 1280));
  EXPECT_EQ(director->getVisibleOrigin(), Vec2());
  // The x axis is stretched, 270 * 720 / 540 = 360. The y axis keeps its scale but is turned over,
  // 1280 - 320 = 960.
  Vec2 p = director->convertScreenToDesign(Vec2(270, 320));  // window origin is top-left
  EXPECT_FLOAT_EQ(p.x, 360);
  EXPECT_FLOAT_EQ(p.y, 960);
}

TEST_F(DirectorTest, StoppedAnimationRunsNoFrames) {
  unsigned long before = director->getTotalFrames();
  director->stopAnimation();
  host.step(5);
  // Steps taken while stopped are not made up for later: only the five after the restart count.
  EXPECT_EQ(director->getTotalFrames(), before);
  director->startAnimation();
  host.step(5);
  EXPECT_EQ(director->getTotalFrames(), before + 5);
}

TEST_F(DirectorTest, PostUpdateHooksRunEveryFrame) {
  int calls = 0;
  // The hook refers to a local variable, so it is removed by its id before the test ends.
  int id = director->addPostUpdateHook([&calls] { ++calls; });
  host.step(3);
  director->removePostUpdateHook(id);
  host.step(1);
  EXPECT_EQ(calls, 3);
}
