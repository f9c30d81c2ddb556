/*
 * Drives a scripted player against a live scene, first alone and then through Journey, which runs
 * a list of steps and saves a picture for each screen reached. The player has no clock of its own:
 * it advances through a function it is given, which steps the host by one frame and returns false
 * once the window is closed. Waits are therefore counted in frames, and the tests can predict them
 * exactly. JourneyTest replaces picture saving with functions that record paths, and reads the
 * progress report from captured standard output.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineTest.h"
#include "common/DemoGame.h"
#include "common/Journey.h"
#include "common/ScriptedPlayer.h"
#include "engine/2d/Layer.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/TouchGroup.h"

namespace {

using engine::ui::TouchEventType;

// Only the end of a touch counts, so a press followed by its release is one tap.
struct TapCounter : engine::Ref {
  bool init() { return true; }
  int taps = 0;
  void onTouch(engine::Ref*, TouchEventType type) {
    if (type == TouchEventType::Ended) ++taps;
  }
};

class ScriptedPlayerTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    counter = engine::createAndInit<TapCounter>();
    // The fixture keeps its own reference so that the counter outlives the frames a test steps
    // through; TearDown gives it back.
    counter->retain();
  }
  void TearDown() override {
    counter->release();
    EngineTest::TearDown();
  }
  // A panel with one button in its middle area, as a layout gives it.
  engine::ui::Button* addButton(const std::string& name, const engine::Vec2& at) {
    auto* group = engine::ui::TouchGroup::create();
    auto* button = engine::ui::Button::create();
    button->setName(name);
    button->setContentSize(engine::Size(120, 60));
    button->setPosition(at);
    button->setTouchEnabled(true);
    button->addTouchEventListener(counter, &TapCounter::onTouch);
    group->addWidget(button);
    scene()->addChild(group);
    return button;
  }
  // The function captures only this and is not called during construction, so it may use the
  // members declared below it.
  ScriptedPlayer player{[this] {
    host.step();
    ++stepped;
    return true;
  }};
  TapCounter* counter = nullptr;
  int stepped = 0;
};

TEST_F(ScriptedPlayerTest, SeesOnlyWhatIsShownAndTapsItWhereItIs) {
  auto* hidden = engine::Layer::create();
  hidden->setVisible(false);
  auto* inside = engine::Node::create();
  inside->setName("inside");
  hidden->addChild(inside);
  scene()->addChild(hidden);
  EXPECT_FALSE(player.shows("inside"));  // its parent is hidden
  hidden->setVisible(true);
  EXPECT_TRUE(player.shows("inside"));
  EXPECT_FALSE(player.shows("nowhere"));

  engine::ui::Button* button = addButton("ok_btn", engine::Vec2(500, 300));
  player.frame();  // the group takes touches once it runs
  EXPECT_TRUE(player.tap("ok_btn"));
  EXPECT_EQ(counter->taps, 1);
  button->setVisible(false);
  EXPECT_FALSE(player.tap("ok_btn"));  // a hidden button cannot be touched
  EXPECT_EQ(counter->taps, 1);
  // A finger elsewhere misses it.
  button->setVisible(true);
  player.tapAt(engine::Vec2(100, 1000));
  EXPECT_EQ(counter->taps, 1);
}

TEST_F(ScriptedPlayerTest, WaitsFrameByFrameWithinItsBound) {
  auto* later = engine::Node::create();
  later->setName("later");
  later->setVisible(false);
  scene()->addChild(later);
  int frames = 0;
  // The condition is checked once before the first frame and again after each one. It holds at the
  // tenth check, which has cost nine frames.
  EXPECT_TRUE(player.waitFor(
      [&] {
        if (++frames == 10) later->setVisible(true);
        return player.shows("later");
      },
      100));
  EXPECT_EQ(stepped, 9);
  // A wait that fails uses up its whole bound, here 25 more frames.
  EXPECT_FALSE(player.waitForName("never", 25));
  EXPECT_EQ(stepped, 9 + 25);
}

TEST_F(ScriptedPlayerTest, ClosedWindowStopsThePlayer) {
  int steps = 0;
  // The third call reports the closed window, which ends the wait long before its bound of 1000
  // frames.
  ScriptedPlayer closing([&] { return ++steps < 3; });
  EXPECT_FALSE(closing.waitForName("never", 1000));
  EXPECT_TRUE(closing.isClosed());
  EXPECT_EQ(steps, 3);
  // Once closed, the player refuses further frames without calling the step function, so the count
  // stays at 3.
  EXPECT_FALSE(closing.frame());
  EXPECT_EQ(steps, 3);
}

class JourneyTest : public ScriptedPlayerTest {
 protected:
  // Runs the steps with recorders in place of real picture files and leaves the report in out. The
  // capture must be collected before returning, or the next run could not start its own.
  int run(const std::vector<JourneyStep>& steps) {
    Journey journey(
        player, "journey_test_pictures",
        [this](const std::string& path) {
          saved.push_back(path);
          return true;
        },
        [this](const std::vector<std::string>& pictures, const std::string& path) {
          sheet = path;
          // The sheet succeeds only if it is made from exactly the saved pictures in the order
          // they were saved.
          return pictures == saved;
        });
    testing::internal::CaptureStdout();
    const int status = journey.run(steps);
    out = testing::internal::GetCapturedStdout();
    return status;
  }
  engine::Node* addNamed(const std::string& name, bool visible) {
    auto* node = engine::Node::create();
    node->setName(name);
    node->setVisible(visible);
    scene()->addChild(node);
    return node;
  }
  std::vector<std::string> saved;
  std::string sheet;
  std::string out;
};

TEST_F(JourneyTest, StopsAtTheFirstScreenThatDoesNotAppear) {
  addNamed("home", true);
  engine::Node* shop = addNamed("shop", false);
  addButton("shop_btn", engine::Vec2(360, 200));
  counter->taps = 0;
  using namespace journey;
  // A step gives its name, what to do, what must then be visible, and how many frames that may
  // take. The later fields are optional.
  std::vector<JourneyStep> steps = {
      {"home", nothing(), sees("home")},
      {"shop", tap("shop_btn"), sees("shop"), 20},
      {"after", nothing(), sees("home")},
  };
  EXPECT_EQ(run(steps), 1);
  EXPECT_EQ(counter->taps, 1);
  EXPECT_NE(out.find("journey: 01-home"), std::string::npos) << out;
  EXPECT_NE(out.find("journey: FAILED at 02-shop: it did not appear within 20 frames"), std::string::npos)
      << out;
  EXPECT_EQ(out.find("03-after"), std::string::npos) << out;
  // The failing screen is pictured too, under a name that marks it, while the step after it is not
  // reached.
  ASSERT_EQ(saved.size(), 2u);
  EXPECT_EQ(saved[0], "journey_test_pictures/01-home.png");
  EXPECT_EQ(saved[1], "journey_test_pictures/02-shop-FAILED.png");

  shop->setVisible(true);  // the same road, now with the shop
  // Pictures left from the first run would make the comparison with the sheet's list fail.
  saved.clear();
  EXPECT_EQ(run(steps), 0) << out;
  EXPECT_EQ(saved.size(), 3u);
  EXPECT_EQ(sheet, "journey_test_pictures/contact-sheet.png");
  EXPECT_NE(out.find("journey: all 3 screens"), std::string::npos) << out;
}

TEST_F(JourneyTest, AnErrorMessageOnTheWayFailsThatScreen) {
  addNamed("home", true);
  engine::Node* box = addNamed("confirm_box", false);
  // The failure report quotes the text of this label once the box around it is visible.
  auto* text = engine::ui::TextLabel::create("The server refused the game", "", 20);
  text->setName("TextArea");
  box->addChild(text);
  using namespace journey;
  // Nothing named board exists, so the second step could only run out its 200 frames. The visible
  // message is reported instead of a missing screen.
  const std::vector<JourneyStep> steps = {
      {"home", nothing(), sees("home")},
      {"game", [&](ScriptedPlayer&) { return box->setVisible(true), true; }, sees("board"), 200},
  };
  EXPECT_EQ(run(steps), 1);
  EXPECT_NE(
      out.find("journey: FAILED at 02-game: the game shows the message \"The server refused the game\""),
      std::string::npos)
      << out;
  // A step that expects the box is not failed by it.
  box->setVisible(false);
  saved.clear();
  // The awaited screen is the message itself, so the last field tells the journey not to treat it
  // as an error.
  std::vector<JourneyStep> asked = {{"question", [&](ScriptedPlayer&) { return box->setVisible(true), true; },
                                     sees("TextArea"), 10, /*messageExpected=*/true}};
  EXPECT_EQ(run(asked), 0) << out;
}

TEST_F(JourneyTest, AScreenTheGameShowsOnlySometimesIsPassedByWhenItsAlternativeComes) {
  engine::Node* offer = addNamed("offer", false);
  engine::Node* result = addNamed("result", false);
  using namespace journey;
  // The comma expression shows the result first and then yields true as the outcome of the action.
  auto endOfGame = [&](ScriptedPlayer&) { return result->setVisible(true), true; };
  const std::vector<JourneyStep> steps = {
      {"offer", endOfGame, sees("offer"), 50, false, 5, sees("result")},
      {"result", nothing(), sees("result"), 50, false, 5},
  };
  // The first step ends through its alternative, since result is visible and offer is not. It
  // saves no picture but keeps its number, so the next one is still 02.
  EXPECT_EQ(run(steps), 0) << out;
  EXPECT_NE(out.find("journey: 01-offer not shown this time"), std::string::npos) << out;
  EXPECT_EQ(saved, std::vector<std::string>{"journey_test_pictures/02-result.png"});
  // When it does come, it is a screen like any other.
  offer->setVisible(true);
  saved.clear();
  // The result is still visible from the first run, so both conditions hold now, and the screen
  // itself takes precedence over its alternative.
  EXPECT_EQ(run(steps), 0) << out;
  EXPECT_EQ(saved.size(), 2u);
  // Neither coming is a failure.
  offer->setVisible(false);
  result->setVisible(false);
  // With no action to show either node, the step runs to its limit of 20 frames.
  const std::vector<JourneyStep> none = {{"offer", nothing(), sees("offer"), 20, false, 5, sees("result")}};
  EXPECT_EQ(run(none), 1);
  EXPECT_NE(out.find("FAILED at 01-offer: it did not appear within 20 frames"), std::string::npos) << out;
}

TEST_F(ScriptedPlayerTest, DemoGameStopsOnceTheWindowIsClosed) {
  DemoRun run;
  int frames = 0;
  run.stepFrame = [&] {
    host.step();
    return ++frames < 5;  // the fifth frame finds the window closed
  };
  HostOptions options;
  testing::internal::CaptureStdout();
  // Closing the window is a normal end, so the status is 0 and not an error.
  EXPECT_EQ(runDemoGame(options, host, run), 0);
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(frames, 5);  // no frame after that
  EXPECT_NE(out.find("window closed"), std::string::npos) << out;
}

}  // namespace
