// One game's road against the development server: ranking → item shop →
// game → new-score and level-up dialogs → result layer → ranking or shop,
// and the ways it is refused or fails.
#include "RoadFixture.h"
#include "engine/ui/TextLabel.h"
#include "menu/EnergyBarLayer.h"
#include "menu/GameResultEnemyCardLayer.h"
#include "menu/HeartShopDialog.h"
#include "menu/LevelUpDialogLayer.h"
#include "menu/NewScoreDialogLayer.h"
#include "menu/TopBarLayer.h"
#include "shop/GoldShopLayer.h"

namespace {

std::string labelText(engine::ui::TouchGroup* widgets, const char* name) {
  auto* label = dynamic_cast<engine::ui::TextLabel*>(widgets ? widgets->getWidgetByName(name) : nullptr);
  return label ? label->getText() : "<none>";
}

class GameRoadTest : public RoadTest {};

TEST_F(GameRoadTest, ShopGameResultsAndBackToTheRankingWithOneHeartFewerAndTheWeekScore) {
  // One game from the next level: this game raises it.
  server->execute("UPDATE accounts SET experience = 99 WHERE id = ?", {server->userId()});
  // The login comes after the change to the database, and the values below are read after both.
  ASSERT_TRUE(server->login());
  UserData* user = UserData::shareUserData();
  // Copied as plain numbers, because user points at the live account, which changes during the
  // game. Later checks are differences from these, so the starting amounts do not matter.
  const int hearts = user->Heart;
  const int gold = user->Gold;
  const int level = user->Level;
  // With no score this week, any score above 0 is a new best, which the first dialog below depends
  // on.
  ASSERT_EQ(user->WeekScore, 0);

  GameRankLayer* home = enterHome();
  ASSERT_NE(home, nullptr);
  MenuShopLayer* shop = openShop(home);
  ASSERT_NE(shop, nullptr);

  // Extra Time (type 3) for 600 gold: charged on the shown account at once.
  pressSlot(shop, 3);
  EXPECT_TRUE(UserGameItem::shareUserGameItem()->isUseItemInGame(3));
  EXPECT_EQ(user->Gold, gold - 600);
  // The bar's shown gold is a value of its own that counts towards the account's, so time has to
  // pass before the two are compared.
  host.advance(1.0f);
  auto* topBar = dynamic_cast<TopBarLayer*>(MenuScene::shareGameScene()->getTopLayer());
  ASSERT_NE(topBar, nullptr);
  EXPECT_EQ(topBar->getShownGold(), gold - 600) << "the top bar counts the charge out";

  press(shop->widget("ui_shop_start_btn"));
  ASSERT_TRUE(waitForAnswer());
  // The server charged the heart and the item.
  EXPECT_EQ(serverValue("hearts"), hearts - 1);
  // The price was already taken from the shown account when the slot was pressed; here the
  // server's own record has to agree.
  EXPECT_EQ(serverValue("gold"), gold - 600);
  EXPECT_EQ(user->Heart, hearts - 1);
  ASSERT_TRUE(playGame());
  // 65 is 60 seconds plus the 5 of the item.
  EXPECT_EQ(GameScene::shareGameScene()->getGameTime(), 65) << "the chosen item added 5 s";
  // Kept from before the server's answer, so that the result layer can be checked against what was
  // really played.
  const int playedScore = GameData::shareData()->getBaseScore();
  const int playedGold = GameData::shareData()->getGold();
  ASSERT_GT(playedScore, 0);
  ASSERT_TRUE(waitForResultAnswer());
  // The chosen items are used up once the result is answered, so the next game starts without
  // them.
  EXPECT_TRUE(UserGameItem::shareUserGameItem()->getInGameItems().empty());

  // First the week's new best, then the level-up, both on the game's scene.
  auto* score = dynamic_cast<NewScoreDialogLayer*>(DialogController::shareData()->getCurrentDialog());
  ASSERT_NE(score, nullptr);
  EXPECT_TRUE(inGame());
  const int total = static_cast<int>(serverValue("week_score"));
  // The total shown comes from the client's data but has to match the week score the server
  // stored.
  EXPECT_EQ(total, GameData::shareData()->totalScore);
  EXPECT_EQ(labelText(score->getWidgets(), "ui_high_score"), std::to_string(total));
  pressInDialog("ui_ok_btn");
  auto* levelUp = dynamic_cast<LevelUpDialogLayer*>(DialogController::shareData()->getCurrentDialog());
  ASSERT_NE(levelUp, nullptr);
  // The account was put at 99 experience before the login, so this one game is enough to raise the
  // level by one.
  EXPECT_EQ(labelText(levelUp->getWidgets(), "ui_level"), std::to_string(level + 1));
  pressInDialog("ui_ok_btn");

  // The result layer in the menu, with the server's numbers.
  ASSERT_TRUE(stepUntil([] {
    return dynamic_cast<GameResultLayer*>(MenuController::shareData()->getCurrentLayer()) != nullptr;
  }));
  // Looked up again because the lambda above reports just whether the layer is there.
  auto* result = dynamic_cast<GameResultLayer*>(MenuController::shareData()->getCurrentLayer());
  EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), MenuScene::scene());
  GameData* data = GameData::shareData();
  EXPECT_EQ(data->getBaseScore(), playedScore);
  EXPECT_EQ(data->getGold(), playedGold);
  EXPECT_EQ(labelText(result->getWidgets(), "ui_benjufenshu"), data->getBaseScoreString());
  // Uses the level from before the game: an account that rose from 5 to 6 expects 500 here, not
  // 600.
  EXPECT_EQ(labelText(result->getWidgets(), "ui_dengjijiangli"), std::to_string(level * 100));
  EXPECT_EQ(labelText(result->getWidgets(), "ui_jinbizhi"), std::to_string(playedGold));
  EXPECT_EQ(labelText(result->getWidgets(), "ui_jingyanzhi"), std::to_string(data->experience));
  // The buttons stay off while the cards fly in and the total is counted, so a press now would not
  // test the way out.
  EXPECT_FALSE(result->areButtonsEnabled());
  host.advance(1.0f);
  // The cards fly in; the last one rolls the total up. A touch skips the roll.
  const int defeated = data->getDefeatEnemyID();
  // An id of 0 or below means nobody was beaten; then no last card is expected and it is not
  // touched.
  if (defeated > 0) {
    ASSERT_NE(result->getLastCard(), nullptr);
    // Waits for the count to start, so that the tap falls into it. The second condition ends the
    // wait if the count is already over.
    ASSERT_TRUE(stepUntil([&] { return result->getLastCard()->counting || result->areButtonsEnabled(); }));
  }
  host.tap(engine::Vec2(360, 500));
  host.advance(0.2f);
  EXPECT_TRUE(result->areButtonsEnabled());
  // After the skip the card has to show the final total, not the number it had reached.
  if (defeated > 0)
    EXPECT_EQ(labelText(result->getLastCard()->getWidgets(), "ui_zongfenshu"), std::to_string(total));

  press(result->widget("ui_yellow_button"));
  ASSERT_TRUE(waitForAnswer());
  host.advance(0.7f);
  auto* back = dynamic_cast<GameRankLayer*>(MenuController::shareData()->getCurrentLayer());
  ASSERT_NE(back, nullptr);
  // One layer means that neither the shop nor the result layer was left under the ranking.
  EXPECT_EQ(MenuController::shareData()->getLayerCount(), 1u);
  EXPECT_EQ(user->Heart, hearts - 1);
  EXPECT_EQ(user->WeekScore, total);
  // With 5000 gold at the start and 40 won, this is 5000 - 600 + 40 = 4440.
  EXPECT_EQ(user->Gold, gold - 600 + playedGold) << "the game's gold on top of what the item left";
  EXPECT_EQ(user->Level, level + 1);
  // The player's own row in the week ranking is separate data from user->WeekScore, so both are
  // checked.
  const RankPlayer* own = user->getARankData(user->getUserId32(), user->weekRanking);
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(own->Score, total);

  // The bars lived through the game's scene: their buttons still open their shops.
  settle();
  MenuController* menu = MenuController::shareData();
  // Pairs each plus button with the tab its shop must open on.
  const struct {
    const char* button;
    int tab;
  } plusButtons[] = {{"TopAddGoldBtn", GoldShopLayer::kGoldTab},
                     {"TopAddCrystalBtn", GoldShopLayer::kDiamondTab}};
  for (const auto& plus : plusButtons) {
    // topBar was fetched before the game, so this press also depends on that same object still
    // being alive.
    press(topBar->getWidgets()->getWidgetByName(plus.button));
    host.advance(0.7f);
    auto* currencyShop = dynamic_cast<GoldShopLayer*>(menu->getCurrentLayer());
    ASSERT_NE(currencyShop, nullptr) << plus.button;
    EXPECT_EQ(currencyShop->getShopTab(), plus.tab) << plus.button;
    // Takes the shop off again, so that the next button is pressed from the ranking too.
    menu->pop();
    host.advance(0.7f);
    settle();
  }
  EnergyBarLayer* heartBar = EnergyBarLayer::shareEnergyBarLayer(false);
  press(heartBar->getWidgets()->getWidgetByName("ui_heart_add_btn"));
  EXPECT_NE(dynamic_cast<HeartShopDialog*>(DialogController::shareData()->getCurrentDialog()), nullptr);
}

TEST_F(GameRoadTest, PlayAgainLeadsFromTheResultsStraightBackToTheShop) {
  GameRankLayer* home = enterHome();
  MenuShopLayer* shop = openShop(home);
  ASSERT_NE(shop, nullptr);
  press(shop->widget("ui_shop_start_btn"));
  ASSERT_TRUE(waitForAnswer());
  ASSERT_TRUE(playGame());
  ASSERT_TRUE(waitForResultAnswer());
  // The first score of the week is a new best; a level-up may follow.
  ASSERT_NE(dynamic_cast<NewScoreDialogLayer*>(DialogController::shareData()->getCurrentDialog()), nullptr);
  pressInDialog("ui_ok_btn");
  // Unlike the test above, this one does not set the experience, so the level-up dialog is
  // accepted but not required.
  if (dynamic_cast<LevelUpDialogLayer*>(DialogController::shareData()->getCurrentDialog()))
    pressInDialog("ui_ok_btn");
  ASSERT_TRUE(stepUntil([] {
    return dynamic_cast<GameResultLayer*>(MenuController::shareData()->getCurrentLayer()) != nullptr;
  }));
  auto* result = dynamic_cast<GameResultLayer*>(MenuController::shareData()->getCurrentLayer());
  host.advance(1.0f);
  ASSERT_TRUE(stepUntil([&] {
    // Taps on each check instead of once, so it does not matter when the cards have arrived or
    // whether there are any.
    host.tap(engine::Vec2(360, 500));
    return result->areButtonsEnabled();
  }));
  press(result->widget("ui_green_button"));
  ASSERT_TRUE(waitForAnswer());
  host.advance(0.7f);
  MenuController* menu = MenuController::shareData();
  // The ranking is at the bottom and the shop on top. A third layer would mean that the results
  // had stayed in between.
  ASSERT_EQ(menu->getLayerCount(), 2u);
  EXPECT_NE(dynamic_cast<GameRankLayer*>(menu->getLayers()[0].get()), nullptr);
  EXPECT_NE(dynamic_cast<MenuShopLayer*>(menu->getCurrentLayer()), nullptr);
}

TEST_F(GameRoadTest, WithoutHeartsTheServersRefusalIsShownAndTheShopStays) {
  server->execute("UPDATE accounts SET hearts = 0 WHERE id = ?", {server->userId()});
  MenuShopLayer* shop = openShop(enterHome());
  ASSERT_NE(shop, nullptr);
  const int gold = UserData::shareUserData()->Gold;
  press(shop->widget("ui_shop_start_btn"));
  ASSERT_TRUE(waitForAnswer());
  // The refusal dialog is looked for one frame after the answer.
  host.step();
  ConfirmDialog* refusal = currentConfirm();
  ASSERT_NE(refusal, nullptr);
  EXPECT_EQ(refusal->getMessage(), "No hearts left. Wait for the next heart or buy more.");
  EXPECT_FALSE(inGame());
  // Compares the pointer, so a shop that was closed and opened again would not pass.
  EXPECT_EQ(MenuController::shareData()->getCurrentLayer(), shop);
  EXPECT_EQ(
      server->value("SELECT COUNT(*) FROM games WHERE user_id = ? AND finished = 0", {server->userId()}), 0)
      << "a refused game leaves nothing started";
  EXPECT_EQ(serverValue("gold"), gold);
}

// A result the server refuses: its text on the game's scene, then home,
// with the game's items forgotten.
struct RefusedResult {
  // Becomes the last part of the test's name, where GoogleTest accepts letters, digits and
  // underscores.
  const char* what;
  // Runs once the game has started and before it is played, and makes the coming result one the
  // server will not take.
  std::function<void(DevServer&)> spoil;
  // Must equal the server's message exactly, as the dialog's text is compared with it.
  const char* text;
};

class RefusedResultTest : public RoadTest, public ::testing::WithParamInterface<RefusedResult> {};

TEST_P(RefusedResultTest, ShowsTheServersTextAndLeadsBackToTheRanking) {
  MenuShopLayer* shop = openShop(enterHome());
  ASSERT_NE(shop, nullptr);
  // Chooses an item so that the later check for an empty list has something to clear.
  pressSlot(shop, 3);
  press(shop->widget("ui_shop_start_btn"));
  ASSERT_TRUE(waitForAnswer());
  // The game has to be running first, because the spoilers work on the game id that GameData
  // holds.
  ASSERT_TRUE(stepUntil([this] { return inGame(); }));
  GetParam().spoil(*server);
  // The game itself is played as usual; the refusal comes with the answer to its result.
  ASSERT_TRUE(playGame());
  ASSERT_TRUE(waitForResultAnswer());
  ConfirmDialog* error = currentConfirm();
  ASSERT_NE(error, nullptr);
  EXPECT_EQ(error->getMessage(), GetParam().text);
  EXPECT_TRUE(inGame()) << "the text is shown over the game";
  EXPECT_TRUE(UserGameItem::shareUserGameItem()->getInGameItems().empty());
  pressInDialog("ok_btn");
  ASSERT_TRUE(
      stepUntil([] { return engine::Director::getInstance()->getRunningScene() == MenuScene::scene(); }));
  host.advance(0.7f);
  EXPECT_EQ(MenuController::shareData()->getLayerCount(), 1u);
  EXPECT_NE(dynamic_cast<GameRankLayer*>(MenuController::shareData()->getCurrentLayer()), nullptr);
  // Closing the text must leave no other dialog behind, such as a new score for a game that was
  // not counted.
  EXPECT_EQ(DialogController::shareData()->getDialogCount(), 0u);
}

// One case swaps the client's game id for a number the server does not know; the other keeps the
// id and marks its row finished, so the result looks like a second report. The last argument names
// the runs after what, for example ".../UnknownGame".
INSTANTIATE_TEST_SUITE_P(
    Refusals, RefusedResultTest,
    ::testing::Values(RefusedResult{"UnknownGame",
                                    [](DevServer&) { GameData::shareData()->setNewGameId(987654321); },
                                    "This game is unknown."},
                      RefusedResult{"AlreadyCounted",
                                    [](DevServer& s) {
                                      s.execute("UPDATE games SET finished = 1 WHERE id = ?",
                                                {GameData::shareData()->getNewGameId()});
                                    },
                                    "This game has already been counted."}),
    [](const ::testing::TestParamInfo<RefusedResult>& info) { return std::string(info.param.what); });

}  // namespace
