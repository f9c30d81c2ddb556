// The screens after a game's result: which dialogs come in which order, the
// cards of the defeated enemies and the rolling total.
#include "RoadFixture.h"
#include "config/PlayerLoader.h"
#include "engine/platform/FileUtils.h"
#include "engine/plugin/SimulatedSocial.h"
#include "engine/plugin/SocialManager.h"
#include "engine/ui/TextLabel.h"
#include "game/ActorLineUp.h"
#include "game/Player.h"
#include "menu/GameResultEnemyCardLayer.h"
#include "menu/LevelUpDialogLayer.h"
#include "menu/NewScoreDialogLayer.h"

namespace {

// No game is played here: the tests fill GameData by hand and call checkGameResultShow(), which
// starts the dialogs and then the result layer. An empty scene stands in for the game's.
class ResultScreensTest : public RoadTest {
 protected:
  void SetUp() override {
    RoadTest::SetUp();
    // The game's scene, where the dialogs of the result go.
    engine::Director::getInstance()->replaceScene(engine::Scene::create());
    // A frame has to pass before the new scene is the running one.
    host.step();
    GameData::shareData()->init();
  }
  // Builds an actor for each id from the player configuration and records it as defeated. This has
  // to happen before checkGameResultShow(), as the result's cards come from this record.
  static void defeat(std::initializer_list<int> ids) {
    for (int id : ids)
      GameData::shareData()->addDefeatEnemy(
          ActorLineUp::createActor(PlayerLoader::sharePlayerLoader()->getActorById(id)));
  }
  // Null while another layer is the current one, so it also tells whether the results are showing
  // yet.
  GameResultLayer* resultLayer() {
    return dynamic_cast<GameResultLayer*>(MenuController::shareData()->getCurrentLayer());
  }
  BaseDialogLayer* dialog() { return DialogController::shareData()->getCurrentDialog(); }
};

TEST_F(ResultScreensTest, TheDialogsComeForWhatTheReplyTells) {
  struct Case {
    // -1 means that the reply had nothing to tell. 0 is a real old score and still brings the
    // dialog, as the second case shows.
    int oldWeekScore, oldLevel;
    std::vector<std::string> dialogs;
  };
  const Case cases[] = {
      {-1, -1, {}},
      {0, -1, {"score"}},
      {-1, 3, {"level"}},
      {1200, 3, {"score", "level"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "week " << c.oldWeekScore << ", level " << c.oldLevel);
    // The previous case ended on the menu scene with the result layer showing, so each case goes
    // home and sets up a new game scene before it starts.
    enterHome();
    engine::Director::getInstance()->replaceScene(engine::Scene::create());
    host.step();
    engine::Scene* game = engine::Director::getInstance()->getRunningScene();
    GameData* data = GameData::shareData();
    // Set after enterHome(), directly before the call that reads them.
    data->oldWeekScore = c.oldWeekScore;
    data->oldLevel = c.oldLevel;
    data->checkGameResultShow(0);
    for (const std::string& expected : c.dialogs) {
      host.advance(0.4f);
      BaseDialogLayer* shown = dialog();
      ASSERT_NE(shown, nullptr) << expected;
      EXPECT_EQ(shown->getParent(), game) << "on the game's scene";
      if (expected == "score") EXPECT_NE(dynamic_cast<NewScoreDialogLayer*>(shown), nullptr);
      if (expected == "level") EXPECT_NE(dynamic_cast<LevelUpDialogLayer*>(shown), nullptr);
      shown->keyBackClicked();  // the back key cannot close them
      host.advance(0.4f);
      // The same dialog must still be the current one after the time a closing would take.
      EXPECT_EQ(dialog(), shown);
      // Closing one dialog brings the next: with both values set, the score comes first and the
      // level after it.
      pressInDialog("ui_ok_btn");
    }
    host.advance(0.1f);
    // After the last dialog, or at once when there is none, the menu scene takes over from the
    // game's scene and shows the results.
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), MenuScene::scene());
    EXPECT_NE(resultLayer(), nullptr);
    EXPECT_EQ(DialogController::shareData()->getDialogCount(), 0u);
  }
}

TEST_F(ResultScreensTest, WithoutDefeatedEnemiesOneTouchOnTheScreenEnablesTheButtons) {
  enterHome();
  GameData::shareData()->checkGameResultShow(0);
  host.advance(1.0f);
  GameResultLayer* result = resultLayer();
  ASSERT_NE(result, nullptr);
  // Without enemies there is no last card whose roll could end and enable the buttons, so the
  // touch has to do it.
  EXPECT_EQ(result->getLastCard(), nullptr);
  EXPECT_FALSE(result->areButtonsEnabled());
  press(result->widget("ui_yellow_button"));
  EXPECT_FALSE(MenuScene::shareGameScene()->isWaitNetLayer()) << "the buttons wait for the total";
  // The middle of the 720 × 1280 screen.
  host.tap(engine::Vec2(360, 640));
  host.step();
  EXPECT_TRUE(result->areButtonsEnabled());
}

TEST_F(ResultScreensTest, CardsLandOnTheirPileAndTheLastRollsTheTotalUp) {
  defeat({5, 9, 2});
  GameData::shareData()->totalScore = 30000;
  enterHome();
  GameData::shareData()->checkGameResultShow(0);
  host.advance(0.7f);  // slid in: the cards start
  GameResultLayer* result = resultLayer();
  ASSERT_NE(result, nullptr);
  GameResultEnemyCardLayer* last = result->getLastCard();
  ASSERT_NE(last, nullptr);
  // Long enough for the third card to start and land, but short enough that the total is still
  // rolling: 30000 in steps of 279 takes 108 frames, just under two seconds at 60 frames a second.
  host.advance(3 * GameResultLayer::kCardInterval + GameResultLayer::kFlightTime + 0.05f);
  const engine::Vec2 pile = result->widget("EnemyCard")->getPosition();
  int cards = 0;
  for (engine::Node* child : result->getWidgets()->getChildren()) {
    // The cards hang among the layout's own widgets, so the cast picks them out.
    auto* card = dynamic_cast<GameResultEnemyCardLayer*>(child);
    if (!card) continue;
    ++cards;
    const engine::Size size = card->getContentSize();
    EXPECT_TRUE(card->isVisible());
    // A card's position is its lower left corner, so half its size is added to compare its centre
    // with the pile.
    EXPECT_NEAR(card->getPositionX() + size.width / 2, pile.x, 10);
    EXPECT_NEAR(card->getPositionY() + size.height / 2, pile.y, 10);
    ASSERT_NE(card->getActor(), nullptr);
    EXPECT_EQ(card->getActor()->getParent(), card->getWidgets()->getWidgetByName("enemyShadow"));
  }
  EXPECT_EQ(cards, 3);
  // 30000 rolls in steps of 279, one a frame.
  ASSERT_TRUE(last->counting);
  const int before = last->shownTotal;
  host.step();
  EXPECT_EQ(last->shownTotal - before, 279);
  EXPECT_FALSE(result->areButtonsEnabled());
  // The touch ends the roll early. The total must then be exactly 30000, not the next multiple of
  // 279.
  host.tap(engine::Vec2(360, 640));
  host.step();
  host.step();
  EXPECT_FALSE(last->counting);
  EXPECT_EQ(last->shownTotal, 30000);
  auto* total = dynamic_cast<engine::ui::TextLabel*>(last->getWidgets()->getWidgetByName("ui_zongfenshu"));
  ASSERT_NE(total, nullptr);
  EXPECT_EQ(total->getText(), "30000");
  EXPECT_TRUE(result->areButtonsEnabled());
}

TEST_F(ResultScreensTest, TheNewScoreIsSharedWithAPictureAndTheDialogStays) {
  // The simulated service keeps what was last shared, so the test can read it back. With another
  // service the cast gives null and the test stops here.
  auto* service = dynamic_cast<engine::SimulatedSocial*>(engine::SocialManager::getInstance()->getService());
  ASSERT_NE(service, nullptr);
  UserData::shareUserData()->shareText = "My best week! https://example.invalid/play";
  // 0 and not -1, so that the score dialog comes.
  GameData::shareData()->oldWeekScore = 0;
  GameData::shareData()->checkGameResultShow(0);
  host.advance(0.4f);
  BaseDialogLayer* score = dialog();
  ASSERT_NE(dynamic_cast<NewScoreDialogLayer*>(score), nullptr);
  pressInDialog("ui_show_btn");
  EXPECT_EQ(service->lastShareContent().at("content"), "My best week! https://example.invalid/play");
  // Just the path handed to the service is compared, not the picture itself.
  EXPECT_EQ(service->lastShareContent().at("image"),
            engine::FileUtils::getInstance()->getWritablePath() + "share.png");
  EXPECT_EQ(dialog(), score);
}

TEST_F(ResultScreensTest, ARankingThatCannotBeFetchedIsToldAndTheResultsStay) {
  enterHome();
  GameData::shareData()->checkGameResultShow(0);
  host.advance(1.0f);
  GameResultLayer* result = resultLayer();
  ASSERT_NE(result, nullptr);
  // The ranking button reacts only once the buttons are enabled; without this touch no request
  // would be sent and no error would come.
  host.tap(engine::Vec2(360, 640));
  host.step();
  server.reset();  // the server is gone
  press(result->widget("ui_yellow_button"));
  // The wait also has to end when the request fails, or the player would be stuck behind the wait
  // layer.
  ASSERT_TRUE(waitForAnswer());
  host.step();
  ConfirmDialog* error = currentConfirm();
  ASSERT_NE(error, nullptr);
  EXPECT_EQ(error->getMessage(), TextLoader::shareTextLoader()->getString("connect_error"));
  EXPECT_EQ(MenuController::shareData()->getCurrentLayer(), result);
}

TEST_F(ResultScreensTest, TheWhyButtonExplainsTheMissionOnceTheButtonsAreOn) {
  enterHome();
  GameData::shareData()->checkGameResultShow(0);
  host.advance(1.0f);
  GameResultLayer* result = resultLayer();
  ASSERT_NE(result, nullptr);
  // Pressed too early on purpose: while the buttons are off, no help may open.
  press(result->widget("ui_botton_why"));
  EXPECT_EQ(currentConfirm(), nullptr);
  host.tap(engine::Vec2(360, 640));
  host.step();
  press(result->widget("ui_botton_why"));
  host.step();
  ConfirmDialog* help = currentConfirm();
  ASSERT_NE(help, nullptr);
  // The mission as the server describes it.
  EXPECT_FALSE(UserData::shareUserData()->mission->Help.empty());
  EXPECT_EQ(help->getMessage(), UserData::shareUserData()->mission->Help);
}

TEST(GameResultEnemyCardLayerTest, TheRollTakes200StepsFrom30001On) {
  // Up to 30000 the step is a fixed 279. Above that it is the total divided by 200 in whole
  // numbers: 30001 / 200 gives 150 and 60000 / 200 gives 300. The step therefore drops at the
  // boundary, and the roll there takes longer, not shorter.
  EXPECT_EQ(GameResultEnemyCardLayer::stepFor(30000), 279);
  EXPECT_EQ(GameResultEnemyCardLayer::stepFor(30001), 150);
  EXPECT_EQ(GameResultEnemyCardLayer::stepFor(60000), 300);
}

}  // namespace
