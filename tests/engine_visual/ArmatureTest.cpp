/*
 * Plays skeleton animations in a scene stepped frame by frame, and checks poses, events and error
 * handling. The fixture loads one armature description, and its listener turns each callback into
 * a line of text starting with the current tick. Tests start a movement, advance it with run, then
 * compare those lines or the pose of a bone. Ticks count steps, while movements count description
 * frames, and the two differ once the speed scale is not 1.
 */
#include <string>
#include <vector>

#include "VisualFixture.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/base/Log.h"

using namespace engine;

namespace {
// Notes every movement and frame event with the frame tick it came on.
struct Listener : Ref {
  std::vector<std::string> events;
  int* tick = nullptr;
  bool stopOnTwo = false;
  bool init() { return true; }
  void onMovement(Armature* a, MovementEventType type, const std::string& movement) {
    // Indexed by the enum's numeric value, so the order must match MovementEventType.
    static const char* names[] = {"start", "complete", "loop"};
    events.push_back(std::to_string(*tick) + " " + names[static_cast<int>(type)] + " " + movement);
    (void)a;
  }
  // Writes tick, event name, the frame the event is described on, and the bone, as in "60 event
  // two 60 digit".
  void onFrame(Bone* bone, const std::string& name, int origin, int current) {
    events.push_back(std::to_string(*tick) + " event " + name + " " + std::to_string(origin) + " " +
                     (bone ? bone->getBoneName() : "-"));
    (void)current;
    if (stopOnTwo && name == "two") bone->getArmature()->getAnimation()->stop();
  }
};
}  // namespace

class ArmatureTest : public VisualTest {
 protected:
  // The data manager is a singleton, so it is emptied before loading; otherwise armatures from an
  // earlier test could hide a failed load.
  void SetUp() override {
    VisualTest::SetUp();
    ArmatureDataManager::destroyInstance();
    ASSERT_TRUE(ArmatureDataManager::getInstance()->addArmatureFileInfo(
        "armature/321_action0.png", "armature/321_action0.plist", "armature/321_action.ExportJson"));
    listener = createAndInit<Listener>();
    // Keeps the listener beyond the autorelease pool until TearDown releases it.
    listener->retain();
    // Both callbacks read the tick through this pointer without checking it, so it must be set
    // before any movement runs.
    listener->tick = &tick;
  }
  void TearDown() override {
    listener->release();
    VisualTest::TearDown();
    ArmatureDataManager::destroyInstance();
  }
  Armature* make() {
    Armature* a = Armature::create("321_action");
    a->getAnimation()->setMovementEventCallFunc(listener, &Listener::onMovement);
    a->getAnimation()->setFrameEventCallFunc(listener, &Listener::onFrame);
    scene()->addChild(a);
    return a;
  }
  void run(int frames) {
    for (int i = 0; i < frames; ++i) {
      // Raised before the step, so events from the first step carry tick 1.
      ++tick;
      host.step();
    }
  }
  Listener* listener = nullptr;
  int tick = 0;
};

TEST_F(ArmatureTest, CountdownFiresItsEventsOnTheDescribedFramesThenCompletes) {
  Armature* a = make();
  EXPECT_EQ(a->getContentSize(), Size(32, 32));
  EXPECT_EQ(a->getAnchorPoint(), Vec2(0.5f, 0.5f)) << "the skeleton origin is the picture's centre";
  ASSERT_EQ(a->getBones().size(), 2u);
  EXPECT_EQ(a->getBone("glow")->getParent(), a->getBone("digit")) << "parents come first whatever the order";
  // The second argument 0 turns looping off, so the movement ends in "complete".
  EXPECT_TRUE(a->getAnimation()->playByIndex(0, 0));
  run(200);
  // The first step reports the start and the event on frame 0 together; after that tick and frame
  // agree. The 20 steps beyond frame 180 must add nothing.
  EXPECT_EQ(listener->events, (std::vector<std::string>{
                                  "1 start play",
                                  "1 event three 0 digit",
                                  "60 event two 60 digit",
                                  "120 event one 120 digit",
                                  "170 event start 170 digit",
                                  "180 complete play",
                              }));
  EXPECT_TRUE(a->getAnimation()->isComplete());
  EXPECT_FALSE(a->getAnimation()->isPlaying());
  // The last keyframe's pose is held.
  EXPECT_EQ(a->getBone("digit")->getDisplayName(), "go.png");
  EXPECT_FLOAT_EQ(a->getBone("digit")->getScaleX(), 2);
  EXPECT_EQ(a->getBone("digit")->getOpacity(), 0);
}

TEST_F(ArmatureTest, KeyframesHoldOrTweenBetweenFrames) {
  Armature* a = make();
  a->getAnimation()->play("play", 0);
  // One step short of the keyframe at 60: the picture must hold until then and switch on exactly
  // that step.
  run(59);
  EXPECT_EQ(a->getBone("digit")->getDisplayName(), "three.png");
  run(1);
  EXPECT_EQ(a->getBone("digit")->getDisplayName(), "two.png");
  EXPECT_FALSE(a->getBone("glow")->getDisplay()->isVisible()) << "an empty display shows nothing";
  run(115);  // frame 175: halfway from scale 1 to 2
  EXPECT_NEAR(a->getBone("digit")->getScaleX(), 1.5f, 1e-3);
  // Halfway from 255 to 0 is 127.5, so the tolerance accepts rounding either way.
  EXPECT_NEAR(a->getBone("digit")->getOpacity(), 128, 1);
}

TEST_F(ArmatureTest, LoopingPassesFireEachEventOncePerPassAndSpeedScales) {
  Armature* a = make();
  a->getAnimation()->play("spin");  // loops by its own setting
  // Two frames per step: the event on frame 10 comes at tick 5 and the 30-frame pass ends at tick
  // 15. In the second pass they come at ticks 20 and 30.
  a->getAnimation()->setSpeedScale(2);
  run(30);  // 60 description frames: two passes
  EXPECT_EQ(listener->events, (std::vector<std::string>{
                                  "1 start spin",
                                  "5 event tick 10 glow",
                                  "15 loop spin",
                                  "20 event tick 10 glow",
                                  "30 loop spin",
                              }));
  EXPECT_TRUE(a->getAnimation()->isPlaying());
  run(4);  // frame 8 of the third pass: rotation tweens 0 → 360 over 30 frames
  // 4 steps at double speed reach frame 8, and 360 degrees over 30 frames is 12 per frame, so 96.
  EXPECT_NEAR(a->getBone("digit")->getRotation(), 8 * 12, 1e-2);

  // A huge step (a long stall) skips whole passes instead of replaying them all.
  listener->events.clear();
  // One step now covers a million frames, over 33,000 passes of 30, so replaying them all would
  // far exceed the limit of 20 events.
  a->getAnimation()->setSpeedScale(1e6f);
  run(1);
  EXPECT_LE(listener->events.size(), 20u);
  EXPECT_TRUE(a->getAnimation()->isPlaying());

  listener->events.clear();
  a->getAnimation()->play("spin", 0);  // the caller overrides the loop
  // The huge speed is still set from above and must be reset before the next step, or the movement
  // would finish at once.
  a->getAnimation()->setSpeedScale(1);
  run(40);
  // The pass takes 30 of the 40 steps, so it completed 10 ticks ago.
  EXPECT_EQ(listener->events.back(), std::to_string(tick - 10) + " complete spin");
}

TEST_F(ArmatureTest, CallbacksMayStopTheMovementAndArmaturesCarryChildren) {
  listener->stopOnTwo = true;
  Armature* a = make();
  Node* child = Node::create();
  a->addChild(child);
  a->getAnimation()->playByIndex(0);
  run(200);
  // The callback stops the movement at frame 60, and the other 140 steps add no event, not even
  // "complete".
  EXPECT_EQ(listener->events.back(), "60 event two 60 digit");
  EXPECT_EQ(child->getParent(), a);

  // Paused movement does not advance.
  listener->stopOnTwo = false;
  listener->events.clear();
  a->getAnimation()->play("play", 0);
  a->getAnimation()->pause();
  run(100);
  // play itself reports nothing: the start is sent by the first step that advances, so a pause
  // right after play holds it back.
  EXPECT_TRUE(listener->events.empty());
  a->getAnimation()->resume();
  run(1);
  // The start and the event on frame 0, both delayed by the pause.
  EXPECT_EQ(listener->events.size(), 2u);
}

TEST_F(ArmatureTest, UnknownNamesAndBrokenDescriptionsAreLoggedNeverFatal) {
  LogCapture log;
  Armature* ghost = Armature::create("no_such_armature");
  // An unknown name still gives an armature, one without size or movements, so callers need no
  // null check.
  ASSERT_NE(ghost, nullptr);
  EXPECT_TRUE(log.contains("no_such_armature"));
  EXPECT_FALSE(ghost->getAnimation()->playByIndex(0));
  EXPECT_EQ(ghost->getContentSize(), Size(0, 0));

  // Cleared before each case so that an earlier message cannot satisfy the next check.
  log.clear();
  EXPECT_FALSE(make()->getAnimation()->play("dance"));
  EXPECT_TRUE(log.contains("dance"));

  log.clear();
  auto* manager = ArmatureDataManager::getInstance();
  EXPECT_FALSE(manager->addArmatureFileInfo("armature/321_action0.png", "", "armature/broken.ExportJson"));
  EXPECT_TRUE(log.contains("armature/broken.ExportJson"));
  EXPECT_FALSE(manager->addArmatureFileInfo("", "", "armature/absent.ExportJson"));
  EXPECT_TRUE(log.contains("armature/absent.ExportJson"));

  log.clear();
  // Unlike a file that fails as a whole, this one loads: bad entries are logged and left out, and
  // the good ones stay usable.
  EXPECT_TRUE(manager->addArmatureFileInfo("", "", "armature/partly_broken.ExportJson"));
  EXPECT_TRUE(log.contains("an armature has no \"name\""));
  EXPECT_TRUE(log.contains("\"ghost\""));
  EXPECT_TRUE(log.contains("movement \"nodur\": has no \"duration\""));
  auto partial = manager->getArmatureData("partial");
  ASSERT_NE(partial, nullptr);
  // The movement without a duration was dropped, which leaves only "ok".
  ASSERT_EQ(partial->movements.size(), 1u);
  EXPECT_EQ(partial->movements[0].name, "ok");
}
