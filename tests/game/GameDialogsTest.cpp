// The pause menu and the item offers of a game, through taps and keys.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>

#include "app/AppDelegate.h"
#include "config/TextLoader.h"
#include "engine/2d/LabelBMFont.h"
#include "engine/platform/FileUtils.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/TextLabel.h"
#include "menu/GameRankLayer.h"
#include "menu/MenuController.h"
#include "tests/game/GameDialogsFixture.h"

using game_dialogs::centreOf;
using game_dialogs::confirmWidgets;
using game_dialogs::sell;

// Both buttons of the menu must resume alike, so each gets a new game of its own.
TEST_F(GameDialogsTest, ResumeFromThePauseMenuGoesOnWhereTheCountdownStopped) {
  for (const char* resume : {"ui_back_btn", "ui_close_btn"}) {
    startGame();
    playToFirstTick();
    host.advance(3);
    engine::RefPtr<PauseMenuDialogLayer> menu(pauseWithTheButton());  // watched past its removal
    ASSERT_TRUE(menu) << resume;
    EXPECT_EQ(menu->getParent(), game->getOwnerScene());
    EXPECT_TRUE(game->isPaused());
    // The bar's value is a percentage of its full length, not seconds. It is read once the menu is
    // up and is the reference for both the pause and the resume checks.
    const float value = game->getTimeBar()->getValue();
    const std::string shown = game->getTimeLabel()->getString();
    host.advance(5);
    EXPECT_FLOAT_EQ(game->getTimeBar()->getValue(), value) << resume;

    press(menu.get(), menu->getWidgets(), resume);
    EXPECT_FALSE(game->isPaused()) << resume;
    EXPECT_FALSE(DialogController::shareData()->isDialogShowing(game->getOwnerScene()));
    // The press returns when the button has finished its animation, while the menu may still be
    // sliding out. Half a second lets it leave its parent.
    host.advance(0.5f);
    EXPECT_EQ(menu->getParent(), nullptr) << "slid out";
    EXPECT_LT(game->getTimeBar()->getValue(), value);
    // The lower bound leaves two percentage points for the half second and the frames of the press
    // after the resume. A bar that jumped ahead to make up for the paused time would fall below
    // it.
    EXPECT_GT(game->getTimeBar()->getValue(), value - 2) << "from where it stopped";
    EXPECT_EQ(game->getTimeLabel()->getString(), shown);
    EXPECT_EQ(current<BaseDialogLayer>(), nullptr);
  }
}

TEST_F(GameDialogsTest, TheBackKeyOpensThePauseMenuAndResumesFromIt) {
  startGame();
  playToFirstTick();
  host.pressBack();
  PauseMenuDialogLayer* menu = current<PauseMenuDialogLayer>();
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(game->isPaused());
  // Before the menu has slid in, the key is the game's and is ignored there.
  host.pressBack();
  EXPECT_TRUE(game->isPaused());
  // The menu takes the back key only once its keypad is enabled, so the test waits for that
  // instead of a fixed time.
  ASSERT_GT(stepUntil([menu] { return menu->isKeypadEnabled(); }, 60), 0);
  const float value = game->getTimeBar()->getValue();
  host.step();
  host.pressBack();
  EXPECT_FALSE(game->isPaused());
  EXPECT_EQ(current<BaseDialogLayer>(), nullptr);
  // A second of play gives a key press handled twice the time to show up as a new pause.
  host.advance(1);
  EXPECT_LT(game->getTimeBar()->getValue(), value);
  EXPECT_FALSE(game->isPaused()) << "the same press does not pause again";
}

TEST_F(GameDialogsTest, ComingBackFromTheBackgroundShowsThePauseMenuUntilThePlayerResumes) {
  AppDelegate app;
  startGame();
  playToFirstTick();
  // Taken at the first tick, before the trip to the background. The equality further down
  // therefore covers the frames spent away as well as the three seconds after the return.
  const float value = game->getTimeBar()->getValue();
  host.enterBackground();
  host.step(30);
  host.enterForeground();
  host.advance(3);
  PauseMenuDialogLayer* menu = current<PauseMenuDialogLayer>();
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(game->isPaused());
  EXPECT_FLOAT_EQ(game->getTimeBar()->getValue(), value);
  // A second trip away keeps the one menu.
  host.enterBackground();
  host.enterForeground();
  // The count matters here: a second menu stacked on the first would still look right through the
  // current dialog alone.
  EXPECT_EQ(DialogController::shareData()->getDialogCount(), 1u);
  press(menu, menu->getWidgets(), "ui_back_btn");
  host.advance(2);
  EXPECT_FALSE(game->isPaused());
  EXPECT_LT(game->getTimeBar()->getValue(), value);
}

TEST_F(GameDialogsTest, EndGameLeavesForTheRankingOfTheMenu) {
  startGame();
  playToFirstTick();
  // Puts something into the list of chosen items, so that finding it empty at the end proves that
  // leaving the game clears it.
  UserGameItem::shareUserGameItem()->addInGameUserList(3);
  PauseMenuDialogLayer* menu = pauseWithTheButton();
  ASSERT_NE(menu, nullptr);
  press(menu, menu->getWidgets(), "ui_endgame_btn");
  // A replaced scene becomes the running one on a following frame, as in startGame, so a step
  // comes before the director is asked.
  host.step();
  EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), MenuScene::scene());
  EXPECT_NE(dynamic_cast<GameRankLayer*>(MenuController::shareData()->getCurrentLayer()), nullptr);
  EXPECT_TRUE(UserGameItem::shareUserGameItem()->getInGameItems().empty());
  EXPECT_EQ(DialogController::shareData()->getDialogCount(), 0u);
}

// The flag passed to create chooses the kind of offer: false draws one of the three start items,
// true gives item 12 every time.
TEST_F(GameDialogsTest, TheStartOfferDrawsNineToElevenAndTheEndOfferIsTwelve) {
  std::set<int> drawn;
  // A fixed seed makes the draws repeat from run to run. With three equally likely items, 60 draws
  // would miss one of them with a chance of about 3 * (2/3)^60, far below one in a billion.
  srand48(3);
  for (int i = 0; i < 60; ++i) {
    engine::RefPtr<SpecialItemDialogLayer> start(SpecialItemDialogLayer::create(false));
    ASSERT_TRUE(start);
    drawn.insert(start->getItem());
    engine::RefPtr<SpecialItemDialogLayer> end(SpecialItemDialogLayer::create(true));
    EXPECT_EQ(end->getItem(), 12);
    // These dialogs are not added to a scene here, so the test calls cleanup itself before the
    // references let them go.
    start->cleanup();
    end->cleanup();
  }
  EXPECT_EQ(drawn, (std::set<int>{9, 10, 11}));
}

TEST_F(GameDialogsTest, TheOfferShowsItsItemWithThePriceOfTheCatalogue) {
  struct Case {
    int item, price, currency;
    const char* shown;
    const char* hidden;
    const char* icon;
  };
  // Each row names the picture that must show, one of another item that must not, and the icon of
  // its currency: 0 is gold, 1 diamonds and 2 friend points.
  const Case cases[] = {
      {9, 400, 0, "caihongpubu_icon", "molishijian_icon", "ui_buy_icon_gold"},
      {12, 3, 1, "molishijian_title", "caihongpubu_title", "ui_buy_icon_diamond"},
      {11, 25, 2, "caihongpaidui_icon", "shijianjiangli_icon", "ui_buy_icon_smile"},
  };
  for (const Case& c : cases) {
    // The price goes into the catalogue before the offer is made, because the offer fills its
    // labels from there.
    sell(c.item, c.price, c.currency);
    engine::RefPtr<SpecialItemDialogLayer> offer(SpecialItemDialogLayer::create(c.item == 12));
    // The start offer is drawn: draw again until it is the item of the case.
    for (int i = 0; offer->getItem() != c.item && i < 100; ++i) offer->initRandomItem(false);
    ASSERT_EQ(offer->getItem(), c.item);
    engine::ui::TouchGroup* widgets = offer->getWidgets();
    EXPECT_TRUE(widgets->getWidgetByName(c.shown)->isVisible()) << c.item;
    EXPECT_FALSE(widgets->getWidgetByName(c.hidden)->isVisible()) << c.item;
    // All three icons are checked, so exactly one may show. The name is wrapped in a std::string
    // because comparing two char pointers would compare addresses, not text.
    for (const char* icon : {"ui_buy_icon_gold", "ui_buy_icon_diamond", "ui_buy_icon_smile"})
      EXPECT_EQ(widgets->getWidgetByName(icon)->isVisible(), std::string(icon) == c.icon) << c.item << icon;
    auto* price = dynamic_cast<engine::ui::TextLabel*>(widgets->getWidgetByName("ui_buy_num"));
    EXPECT_EQ(price->getText(), std::to_string(c.price));
    auto* desc = dynamic_cast<engine::ui::TextLabel*>(widgets->getWidgetByName("item_desc"));
    EXPECT_EQ(desc->getText(), "desc of " + std::to_string(c.item));
    offer->cleanup();
  }
}

TEST_F(GameDialogsTest, BuyingAtTheStartPaysAtOnceAndTheGameStartsWithTheItem) {
  // Gold shows on the top bar, friend points on the hearts bar.
  for (int currency : {0, 2}) {
    // The item is drawn at random, so all three cost the same and the sums below hold whichever
    // comes up.
    for (int item : {9, 10, 11}) sell(item, 150, currency);
    UserData* account = UserData::shareUserData();
    // Both balances start at 400, so the check can tell the one that paid, 400 - 150 = 250, from
    // the one that must stay at 400.
    account->Gold = account->FriendPoint = 400;
    // The counters and the chosen items carry over from the first round of the loop, so they are
    // cleared before each game.
    topBarRefreshes = energyBarRefreshes = 0;
    UserGameItem::shareUserGameItem()->clearUserGameItem();
    startOffer();
    auto* offer = current<SpecialItemDialogLayer>();
    ASSERT_NE(offer, nullptr);
    host.advance(2);
    EXPECT_EQ(game->getTimeBar(), nullptr) << "the game waits for the answer";
    // Read before the press, because the answer removes the dialog and the pointer may no longer
    // be used afterwards.
    const int item = offer->getItem();
    press(offer, offer->getWidgets(), "buy_btn");
    EXPECT_EQ(currency == 0 ? account->Gold : account->FriendPoint, 250);
    EXPECT_EQ(currency == 0 ? account->FriendPoint : account->Gold, 400);
    EXPECT_EQ(topBarRefreshes, currency == 0 ? 1 : 0);
    EXPECT_EQ(energyBarRefreshes, currency == 2 ? 1 : 0);
    EXPECT_TRUE(UserGameItem::shareUserGameItem()->isUseItemInGame(item));
    // The time bar is made only after the offer is answered, so its presence shows that the
    // purchase let the game go on.
    ASSERT_NE(game->getTimeBar(), nullptr);
    playToFirstTick();
  }
}

TEST_F(GameDialogsTest, ClosingTheStartOfferStartsTheGameWithoutTheItem) {
  for (int item : {9, 10, 11}) sell(item, 150, 0);
  // 400 would cover the price of 150, so an unchanged balance shows that closing does not buy, not
  // that the money was short.
  UserData::shareUserData()->Gold = 400;
  startOffer();
  auto* offer = current<SpecialItemDialogLayer>();
  ASSERT_NE(offer, nullptr);
  host.pressBack();
  EXPECT_EQ(current<SpecialItemDialogLayer>(), offer) << "the back key does not answer the offer";
  press(offer, offer->getWidgets(), "close_btn");
  EXPECT_EQ(UserData::shareUserData()->Gold, 400);
  EXPECT_TRUE(UserGameItem::shareUserGameItem()->getInGameItems().empty());
  playToFirstTick();
}

TEST_F(GameDialogsTest, TooLittleMoneyShowsWhyAndGoesOnAsClosing) {
  // One currency with the key of the message it must bring up and the button that answers it. Both
  // answers occur in the table, since OK and close must lead on to the game alike.
  struct Case {
    int currency;
    const char* text;
    const char* answer;
  };
  const Case cases[] = {{0, "no_enough_gold", "ok_btn"},
                        {1, "no_enough_diamond", "close_btn"},
                        {2, "more_friend_value", "ok_btn"}};
  for (const Case& c : cases) {
    for (int item : {9, 10, 11}) sell(item, 50, c.currency);
    UserData* account = UserData::shareUserData();
    // Each balance is one short of the price of 50. Since all three hold 49, the sum of 147 below
    // reveals a charge to any of them.
    account->Gold = account->Diamond = account->FriendPoint = 49;
    startOffer();
    auto* offer = current<SpecialItemDialogLayer>();
    ASSERT_NE(offer, nullptr);
    press(offer, offer->getWidgets(), "buy_btn");
    auto* message = current<ConfirmDialog>();
    ASSERT_NE(message, nullptr) << c.text;
    EXPECT_EQ(message->getParent(), game->getOwnerScene());
    EXPECT_EQ(message->getMessage(), TextLoader::shareTextLoader()->getString(c.text));
    // Guards the comparison above, which would also hold if both sides were empty for an unknown
    // key.
    EXPECT_FALSE(message->getMessage().empty());
    // The game must still wait while the message is open. It starts only when the message itself
    // is answered.
    EXPECT_EQ(game->getTimeBar(), nullptr);
    press(message, confirmWidgets(message), c.answer);
    EXPECT_EQ(account->Gold + account->Diamond + account->FriendPoint, 3 * 49) << c.text;
    EXPECT_TRUE(UserGameItem::shareUserGameItem()->getInGameItems().empty());
    EXPECT_EQ(current<BaseDialogLayer>(), nullptr);
    playToFirstTick();
  }
}

// Follows a paid continue from the end of the game through the extra time to the second end, where
// no further offer may appear.
TEST_F(GameDialogsTest, TheContinueOfferSoldForDiamondsAddsTenSeconds) {
  sell(12, 3, 1);
  UserData::shareUserData()->Diamond = 5;
  startGame();
  playToFirstTick();
  GameData::shareData()->addBaseScore(100);  // above the week's 0: worth a continue
  // The default limit of stepUntil is 60 * 120 = 7200 frames, so the whole countdown has to run
  // out within them.
  ASSERT_GT(stepUntil([this] { return current<SpecialItemDialogLayer>() != nullptr; }), 0);
  auto* offer = current<SpecialItemDialogLayer>();
  EXPECT_EQ(offer->getItem(), 12);
  EXPECT_TRUE(game->isGameEnded());
  press(offer, offer->getWidgets(), "buy_btn");
  // 5 diamonds less the price of 3 leave 2.
  EXPECT_EQ(UserData::shareUserData()->Diamond, 2);
  EXPECT_TRUE(UserGameItem::shareUserGameItem()->isUseItemInGame(12));
  EXPECT_TRUE(game->isContinueUsed());
  host.advance(0.5f);
  EXPECT_TRUE(game->isRunning());
  // The actual value is in the bar's own units, here seconds, and rounds up. The margin of one
  // covers the time already played since the purchase.
  EXPECT_NEAR(game->getTimeBar()->getAcualValue(), 10, 1);
  // The next end goes straight on to the result.
  ASSERT_GT(stepUntil([this] { return game->isResultRequested(); }), 0);
  EXPECT_EQ(current<SpecialItemDialogLayer>(), nullptr);
}

TEST_F(GameDialogsTest, TheContinueOfferUnpaidGoesOnToTheResult) {
  sell(12, 3, 2);
  // One friend point against a price of 3, so the purchase must fail.
  UserData::shareUserData()->FriendPoint = 1;
  startGame();
  playToFirstTick();
  GameData::shareData()->addBaseScore(100);
  ASSERT_GT(stepUntil([this] { return current<SpecialItemDialogLayer>() != nullptr; }), 0);
  auto* offer = current<SpecialItemDialogLayer>();
  press(offer, offer->getWidgets(), "buy_btn");
  auto* message = current<ConfirmDialog>();
  ASSERT_NE(message, nullptr);
  EXPECT_EQ(message->getMessage(), TextLoader::shareTextLoader()->getString("more_friend_value"));
  // The result has to wait for the message to be answered. Requested earlier, it would go out
  // while the player is still reading.
  EXPECT_FALSE(game->isResultRequested());
  press(message, confirmWidgets(message), "close_btn");
  EXPECT_EQ(UserData::shareUserData()->FriendPoint, 1);
  // The bar is refreshed only when friend points are spent, so a refused purchase leaves the
  // counter at 0.
  EXPECT_EQ(energyBarRefreshes, 0);
  EXPECT_FALSE(game->isContinueUsed());
  ASSERT_GT(stepUntil([this] { return game->isResultRequested(); }), 0);
}

TEST_F(GameDialogsTest, ThePauseMenusMusicSwitchBringsBackTheGamesTrack) {
  startGame();
  playToFirstTick();
  PauseMenuDialogLayer* menu = pauseWithTheButton();
  ASSERT_NE(menu, nullptr);
  // The widget named mid_off is the touch target in both states: the first press turns the music
  // off and the second turns it on again. The widget mid_on only shows or hides with the state.
  press(menu, menu->getWidgets(), "mid_off");
  EXPECT_FALSE(menu->isMusicOn());
  EXPECT_FALSE(menu->getWidgets()->getWidgetByName("mid_on")->isVisible());
  EXPECT_FALSE(sound->isBackgroundMusicPlaying());
  EXPECT_FALSE(LocalSettings::isMusicOn());
  press(menu, menu->getWidgets(), "mid_off");
  EXPECT_TRUE(sound->isBackgroundMusicPlaying());
  // The track is checked by name, because the pause menu must bring back the game's music and not
  // that of the menu scene.
  EXPECT_EQ(sound->currentMusic(), "audios/gamebg_normal.mp3");
  EXPECT_TRUE(game->isPaused()) << "the switches leave the menu open";
  // Sound effects have their own switch. Both the player and the stored setting must change, or
  // the choice would be lost at the next start.
  press(menu, menu->getWidgets(), "wav_off");
  EXPECT_FALSE(AudioPlayer::sharePlayer()->isEffectOn());
  EXPECT_FALSE(LocalSettings::isEffectOn());
}

namespace {

// A layout file and the names of the widgets looked up in it.
struct Layout {
  const char* file;
  std::vector<std::string> widgets;
};

// Gathers the picture names of a node and of everything below it, parents first. A key that is
// missing or does not hold a string is skipped, so nodes without pictures add nothing.
void collectPictures(const nlohmann::json& node, std::vector<std::string>& out) {
  for (const char* key : {"image", "normal", "pressed", "disabled", "backgroundImage"})
    if (node.contains(key) && node[key].is_string()) out.push_back(node[key]);
  if (node.contains("children"))
    for (const auto& child : node["children"]) collectPictures(child, out);
}

}  // namespace

TEST(DialogLayoutsTest, EveryWidgetTheDialogsUseIsInItsLayoutAndEveryPictureShips) {
  // Widgets are looked up by name at run time, so a name renamed in a layout would fail only when
  // its dialog opens. A name newly used in a dialog has to be added here to be covered.
  const Layout layouts[] = {
      {"ui_pause_menu.json",
       {"ui_close_btn", "ui_back_btn", "ui_endgame_btn", "wav_off", "mid_off", "wav_on", "mid_on"}},
      {"ui_special_item.json",
       {"caihongpubu_icon", "caihongpubu_title", "shijianjiangli_icon", "shijianjiangli_title",
        "caihongpaidui_icon", "caihongpaidui_title", "molishijian_icon", "molishijian_title", "buy_btn",
        "close_btn", "ui_buy_icon_gold", "ui_buy_icon_diamond", "ui_buy_icon_smile", "ui_buy_num",
        "item_desc"}},
      {"ui_friendspower_1.json",
       {"close", "wav_off", "mid_off", "wav_on", "mid_on", "ui_bind_weibo_btn", "ui_bind_QQ_btn",
        "ui_logout_btn", "sinabind", "qqbind", "sinablack", "qqblack"}},
  };
  for (const Layout& layout : layouts) {
    const std::string file = std::string("menuscene/") + layout.file;
    engine::RefPtr<engine::ui::Widget> root(engine::ui::LayoutLoader::load(file));
    ASSERT_TRUE(root) << file;
    for (const std::string& name : layout.widgets)
      EXPECT_NE(root->findByName(name), nullptr) << file << ": " << name;
    std::vector<std::string> pictures;
    collectPictures(nlohmann::json::parse(engine::FileUtils::getInstance()->getStringFromFile(file))["root"],
                    pictures);
    // Without this, a layout whose picture keys had changed would give an empty list, and the loop
    // below would pass without checking anything.
    EXPECT_FALSE(pictures.empty());
    for (const std::string& picture : pictures)
      EXPECT_TRUE(engine::FileUtils::getInstance()->isFileExist("menuscene/" + picture))
          << file << ": " << picture;
  }
}
