#include <cmath>
#include <cstdlib>
#include <string>

#include "MessageScreensFixture.h"
#include "engine/ui/BitmapTextLabel.h"
#include "engine/ui/TextLabel.h"
#include "menu/GameLuckDrawLayer.h"

namespace {

// The values the wheel pictures show, sector k centred 18° + 36° k anticlockwise
// from the pointer (as drawn by the asset generator).
constexpr int kFirstWheel[] = {5, 20, 4, 5, 2, 10, 2, 4, 2, 4};
constexpr int kSecondWheel[] = {3, 10, 2, 3, 1, 5, 1, 2, 1, 2};

// The sector under the pointer for a dial turned clockwise by this angle.
int sectorUnderPointer(float rotation) {
  float a = std::fmod(rotation, 360.0f);
  if (a < 0) a += 360;
  return static_cast<int>(a / 36) % 10;
}

class GameLuckDrawLayerTest : public MessageScreensTest {
 protected:
  GameLuckDrawLayer* openWheel(int gold) { return wheel = open(GameLuckDrawLayer::create(gold)); }
  engine::ui::Widget* w(const std::string& name) { return find(wheel->getWidgets(), name); }
  std::string text(const std::string& name) {
    if (auto* bitmap = dynamic_cast<engine::ui::BitmapTextLabel*>(w(name))) return bitmap->getText();
    if (auto* label = dynamic_cast<engine::ui::TextLabel*>(w(name))) return label->getText();
    return "?";
  }
  static LotteryResponse spinAnswer(int multiple, int goldBase, int needDiamond, bool again, int gold) {
    LotteryResponse answer;
    answer.set_multiple(multiple);
    answer.set_goldbase(goldBase);
    answer.set_needdiamond(needDiamond);
    answer.set_islottery(again);
    answer.mutable_userinfo()->set_gold(gold);
    return answer;
  }
  // Spins through the button and waits for the answer and the dial's stop.
  void spin() {
    const size_t before = peer->received().size();
    press(w("select"));
    ASSERT_TRUE(stepUntil([&] {
      return peer->received().size() > before && wheel->getState() != GameLuckDrawLayer::State::Spinning;
    }));
    host.advance(3.0f);
  }

  GameLuckDrawLayer* wheel = nullptr;
};

TEST_F(GameLuckDrawLayerTest, StartsOnTheFirstWheelWithAFreeSpin) {
  UserData::shareUserData()->Diamond = 0;
  openWheel(120);
  EXPECT_EQ(wheel->goldBase, 120);
  EXPECT_EQ(wheel->multiple, 0);
  EXPECT_EQ(wheel->nextCost, 0);
  EXPECT_TRUE(wheel->canSpin);
  EXPECT_EQ(wheel->wheelMax, 20);
  EXPECT_EQ(wheel->getActiveDial(), w("pan_1"));
  EXPECT_EQ(text("ui_shangdian_number"), "120");
  EXPECT_EQ(text("ui_brownnumber_Clone"), "120");
  EXPECT_EQ(text("ui_brownnumber"), "2400");
  for (const char* hidden : {"pan_2", "diam", "diam_num", "mul_1", "total_1", "unclose", "unselect"})
    EXPECT_FALSE(w(hidden)->isVisible()) << hidden;
  EXPECT_TRUE(w("select")->isTouchEnabled());
  EXPECT_TRUE(w("close")->isTouchEnabled());

  // No diamonds, yet the first spin goes to the server.
  LotteryResponse answer = spinAnswer(5, 600, 10, true, 1600);
  answerWith(answer);
  press(w("select"));
  EXPECT_EQ(DialogController::shareData()->getDialogCount(), 0u);
  ASSERT_TRUE(stepUntil([&] { return !peer->received().empty(); }));
  EXPECT_EQ(peer->received().back().action, "lottery");
}

TEST_F(GameLuckDrawLayerTest, ASpinStopsOnItsResultThenTheSecondWheelOffersAPaidOne) {
  UserData::shareUserData()->Diamond = 3;
  answerWith(spinAnswer(5, 600, 10, true, 1600));
  openWheel(120);
  press(w("select"));
  // Waiting for the answer: both buttons off, their covers on, the light turning.
  EXPECT_FALSE(w("select")->isTouchEnabled());
  EXPECT_FALSE(w("close")->isTouchEnabled());
  EXPECT_TRUE(w("unclose")->isVisible());
  EXPECT_TRUE(w("unselect")->isVisible());
  ASSERT_NE(wheel->getLightEffect(), nullptr);

  ASSERT_TRUE(stepUntil([&] { return wheel->getState() == GameLuckDrawLayer::State::ShowingResult; }));
  EXPECT_EQ(wheel->getLightEffect(), nullptr);
  EXPECT_EQ(kFirstWheel[sectorUnderPointer(w("pan_1")->getRotation())], 5);
  EXPECT_TRUE(w("mul_1")->isVisible());
  EXPECT_EQ(text("mul_1"), "5");
  EXPECT_EQ(text("total_1"), "600");
  EXPECT_FALSE(w("mul")->isVisible());
  EXPECT_EQ(UserData::shareUserData()->Gold, 1600);
  EXPECT_FALSE(w("select")->isTouchEnabled()) << "buttons stay off while the result shows";

  host.advance(4.1f);
  EXPECT_EQ(wheel->wheelMax, 10);
  EXPECT_EQ(wheel->getActiveDial(), w("pan_2"));
  EXPECT_FALSE(w("pan_1")->isVisible());
  EXPECT_TRUE(w("pan_2")->isVisible());
  EXPECT_TRUE(w("diam")->isVisible());
  EXPECT_EQ(text("diam_num"), "10");
  EXPECT_EQ(text("ui_brownnumber"), "6000") << "ten times the gold on the second wheel";
  EXPECT_EQ(text("ui_shangdian_number"), "600");
  EXPECT_TRUE(w("select")->isTouchEnabled());
  EXPECT_FALSE(w("unselect")->isVisible());
  EXPECT_FALSE(w("unclose")->isVisible());

  // Three diamonds do not pay ten: the shop is offered, the wheel stays ready.
  press(w("select"));
  auto* ask = dynamic_cast<ConfirmDialog*>(DialogController::shareData()->getCurrentDialog());
  ASSERT_NE(ask, nullptr);
  EXPECT_EQ(ask->confirmType, 2);
  EXPECT_EQ(peer->received().size(), 1u);
  EXPECT_EQ(wheel->getState(), GameLuckDrawLayer::State::Ready);
  host.advance(0.5f);
  engine::ui::Widget* ok = nullptr;
  for (engine::Node* child : ask->getContent()->getChildren())
    if (auto* group = dynamic_cast<engine::ui::TouchGroup*>(child)) ok = group->getWidgetByName("ok_btn");
  press(ok);
  EXPECT_EQ(MenuController::shareData()->getCurrentLayer()->typeName, "DiamondLayer");
  host.advance(0.5f);
}

TEST_F(GameLuckDrawLayerTest, LaterSpinsOfTheSecondDialStopOnTheirSectorsToo) {
  UserData::shareUserData()->Diamond = 100;
  int spins = 0;
  const int results[] = {20, 3, 1, 10, 2};
  peer->setResponder([&](const GameServerPeer::Received&) {
    GameServerPeer::Reply reply;
    reply.plain = spinAnswer(results[spins % 5], 100, 5, true, 0).SerializeAsString();
    ++spins;
    return reply;
  });
  openWheel(100);
  spin();
  EXPECT_EQ(kFirstWheel[sectorUnderPointer(w("pan_1")->getRotation())], 20);
  host.advance(4.1f);
  for (int k = 1; k < 5; ++k) {
    spin();
    EXPECT_EQ(kSecondWheel[sectorUnderPointer(w("pan_2")->getRotation())], results[k]) << "spin " << k;
    host.advance(4.1f);
  }
}

TEST_F(GameLuckDrawLayerTest, AnErrorAnswerIsShownAndChangesNothing) {
  LotteryResponse answer;
  answer.set_error("This game has no luck draw");
  answerWith(answer);
  UserData::shareUserData()->Gold = 900;
  openWheel(150);
  press(w("select"));
  ASSERT_TRUE(stepUntil(
      [&] { return !peer->received().empty() && wheel->getState() == GameLuckDrawLayer::State::Ready; }));
  EXPECT_EQ(confirmText(), "This game has no luck draw");
  EXPECT_EQ(wheel->goldBase, 150);
  EXPECT_EQ(wheel->multiple, 0);
  EXPECT_EQ(wheel->wheelMax, 20);
  EXPECT_EQ(UserData::shareUserData()->Gold, 900);
  EXPECT_EQ(wheel->getLightEffect(), nullptr);
  EXPECT_TRUE(w("select")->isTouchEnabled());
  EXPECT_FALSE(w("unselect")->isVisible());
  EXPECT_FALSE(w("mul_1")->isVisible());
  host.advance(5);
  EXPECT_EQ(wheel->getActiveDial(), w("pan_1")) << "still the first wheel";
}

TEST_F(GameLuckDrawLayerTest, StopAnglesLieWithinTheirSectors) {
  openWheel(10);
  srand48(3);
  for (int wheelMax : {20, 10}) {
    wheel->wheelMax = wheelMax;
    const int* shown = wheelMax == 20 ? kFirstWheel : kSecondWheel;
    for (int result : {20, 10, 5, 4, 3, 2, 1}) {
      const bool onWheel = GameLuckDrawLayer::sectorAngle(wheelMax, result, 0) >= 0;
      for (int draw = 0; draw < 40; ++draw) {
        const float angle = wheel->GetDegree(result);
        if (!onWheel) {
          EXPECT_EQ(angle, -1) << result;
          continue;
        }
        const float a0 = GameLuckDrawLayer::sectorAngle(wheelMax, result, 0);
        const float a1 = GameLuckDrawLayer::sectorAngle(wheelMax, result, 1);
        EXPECT_TRUE(std::fabs(angle - a0) <= 9 || std::fabs(angle - a1) <= 9) << result << " " << angle;
        EXPECT_EQ(shown[sectorUnderPointer(angle)], result) << "wheel " << wheelMax << " angle " << angle;
      }
    }
  }
}

TEST_F(GameLuckDrawLayerTest, LeavingGoesBackHomeButNotDuringASpin) {
  answerWith(spinAnswer(2, 40, 0, false, 0));
  openWheel(20);
  press(w("select"));
  host.pressBack();
  EXPECT_EQ(MenuController::shareData()->getCurrentLayer(), wheel) << "the back key waits for the result";
  ASSERT_TRUE(stepUntil([&] { return wheel->getState() == GameLuckDrawLayer::State::ShowingResult; }));
  host.advance(4.1f);
  EXPECT_FALSE(w("select")->isTouchEnabled()) << "no further spin allowed";
  EXPECT_TRUE(w("unselect")->isVisible());
  EXPECT_FALSE(w("diam")->isVisible()) << "no price for a free or refused spin";

  press(w("close"));
  ASSERT_EQ(MenuController::shareData()->getLayerCount(), 1u);
  EXPECT_EQ(MenuController::shareData()->getCurrentLayer()->typeName, "GameRankLayer");
}

}  // namespace

namespace {

TEST_F(GameLuckDrawLayerTest, TheEndOfASpecialGameBringsTheMenuBackWithTheWheel) {
  engine::Director::getInstance()->replaceScene(engine::Scene::create());  // the game scene
  host.step();
  GameLuckDrawLayer* shown = GameLuckDrawLayer::showAfterSpecialGame(320);
  ASSERT_NE(shown, nullptr);
  host.advance(0.7f);
  EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), MenuScene::scene());
  EXPECT_EQ(MenuController::shareData()->getCurrentLayer(), shown);
  EXPECT_EQ(shown->goldBase, 320);
  EXPECT_EQ(MenuController::shareData()->getLayerCount(), 2u) << "above the stack the game left";
}

}  // namespace
