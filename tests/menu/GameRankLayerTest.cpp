/*
 * Plays the home ranking screen as a user would: taps, key presses and advanced time go in, and
 * visible widgets, sent requests and stored account data are checked. A test fills the shared
 * account, settings and canned server answers first, then calls enterHome, because the layer reads
 * them as it comes up. After a press that talks to the server the test waits for the request or
 * the answer before it looks at the current layer or dialog. Layers, dialogs and game data live in
 * shared controllers, so a test closes what it opened before it presses the next button.
 */
#include "RankFixture.h"
#include "config/PlayerInfo.h"
#include "config/PlayerLoader.h"
#include "config/TextLoader.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/TextLabel.h"
#include "game/ProgressBar.h"
#include "menu/GameRankItem.h"
#include "menu/GameRankTop10Item.h"
#include "menu/Top10RankLayer.h"
#include "menu/UserInfoDialogLayer.h"

namespace {

// Where a node lies on the screen.
engine::Rect screenRect(engine::Node* node) {
  // Both corners go through the node's own transform, so the scale and scroll offset of its
  // parents count in the size as well as in the position.
  const engine::Size size = node->getContentSize();
  const engine::Vec2 low = node->convertToWorldSpace(engine::Vec2(0, 0));
  const engine::Vec2 high = node->convertToWorldSpace(engine::Vec2(size.width, size.height));
  return engine::Rect(low.x, low.y, high.x - low.x, high.y - low.y);
}

// A null or a widget of another kind gives the fallback text, so a wrong lookup shows up as a
// failed comparison and not as a crash.
std::string textOf(engine::Node* widget) {
  auto* label = dynamic_cast<engine::ui::TextLabel*>(widget);
  return label ? label->getText() : "<no label>";
}

// The home layer with the screens of the other menu parts stood in for, so
// their buttons can be followed.
class HomeWithScreens : public GameRankLayer {
 public:
  int settingsOpened = 0;
  std::string lastScreen;

 protected:
  BaseMenuLayer* createItemShopLayer() override { return screen("MenuShopLayer"); }
  BaseDialogLayer* createSettingsDialog() override {
    ++settingsOpened;
    return ConfirmDialog::create("settings");
  }
  BaseMenuLayer* createMessageLayer() override { return screen("SysMessageLayer"); }
  BaseMenuLayer* createPetShopLayer() override { return screen("PetShopLayer"); }
  BaseMenuLayer* createSignInLayer() override { return screen("DailySignInLayer"); }

 private:
  // The type given here is what the tests later compare with the current layer's typeName, so the
  // strings in both places must agree.
  BaseMenuLayer* screen(const std::string& type) {
    lastScreen = type;
    return StubMenuLayer::create(type);
  }
};

// Adds ranking data to the base fixture. Adapter row 0 is the top 10 entry, so the friend in place
// n sits in adapter row n and at index n - 1 of the ranking.
class GameRankLayerTest : public RankScreenTest {
 protected:
  // The account is user 7; the ranking holds `count` friends in the server's order.
  void seedRanking(int count, int ownPlace) {
    // Call this before enterHome. The account's nickname differs from every seeded friend name, so
    // the own row can be seen to take its name from the account.
    UserData* user = UserData::shareUserData();
    user->userId = 7;
    user->Nickname = "Me myself";
    WorldRankResponse ranking;
    // Friend 1 gets user id 101, 99900 points, pet 1 + 1 = 2 and one star. Friend 3 gets pet 0,
    // which stands for no pet, because 3 divides by 3. The entry at ownPlace carries id 7 but is
    // still named "Friend n".
    for (int i = 1; i <= count; ++i)
      addRankUser(ranking.mutable_rankusers(), i == ownPlace ? 7 : 100 + i, i, "Friend " + std::to_string(i),
                  100000 - i * 100, i % 3 == 0 ? 0 : 1 + i % 12, i % 7);
    // The account object is shared, so the list is emptied first and holds just the seeded
    // entries.
    user->weekRanking.clear();
    for (const auto& entry : ranking.rankusers()) user->addRankPlayerInfo(entry, user->weekRanking);
  }
  static GameRankItem* rankRow(GameRankLayer* home, int index) {
    return GameRankItem::of(home->getRankAdapter()->getItem(index));
  }
};

TEST_F(GameRankLayerTest, RowsFollowTheServerOrderWithTheOwnRowMarked) {
  seedRanking(12, 5);
  GameRankLayer* home = enterHome();
  RankListAdapter* rows = home->getRankAdapter();
  // Twelve friends and the top 10 entry in front of them make 13 rows.
  ASSERT_EQ(rows->getCount(), 13);
  ASSERT_NE(GameRankTop10Item::of(rows->getItem(0)), nullptr);

  struct Case {
    int row;
    bool medal, big, small;
    std::string rank;
  };
  // The cases sit on the borders of the three styles: places 1 to 3 wear a medal, 4 to 9 a big
  // number, and from 10 on the small number is used. Exactly one of the three is visible in a row.
  for (const Case& c : {Case{1, true, false, false, ""}, Case{3, true, false, false, ""},
                        Case{4, false, true, false, "4"}, Case{9, false, true, false, "9"},
                        Case{10, false, false, true, "10"}, Case{12, false, false, true, "12"}}) {
    GameRankItem* item = rankRow(home, c.row);
    ASSERT_NE(item, nullptr) << c.row;
    EXPECT_EQ(item->medal->isVisible(), c.medal) << c.row;
    EXPECT_EQ(item->rankBig->isVisible(), c.big) << c.row;
    EXPECT_EQ(item->rank->isVisible(), c.small) << c.row;
    // The text is compared just for the label that is showing; what a hidden label holds does not
    // matter.
    if (c.big) EXPECT_EQ(item->rankBig->getText(), c.rank);
    if (c.small) EXPECT_EQ(item->rank->getText(), c.rank);
  }
  EXPECT_EQ(rankRow(home, 2)->medal->getTextureName(), "menuscene/icon_medal_02.png");

  for (int row = 1; row <= 12; ++row) {
    GameRankItem* item = rankRow(home, row);
    // Place 5 was seeded with the account's id, and that match alone must turn on the background
    // and the signature button.
    const bool own = row == 5;
    EXPECT_EQ(item->name->getText(), own ? "Me myself" : "Friend " + std::to_string(row)) << row;
    EXPECT_EQ(item->score->getText(), std::to_string(100000 - row * 100)) << row;
    EXPECT_EQ(item->background->isVisible(), own) << row;
    EXPECT_EQ(item->writeAlias->isVisible(), own) << row;
    EXPECT_EQ(item->writeAlias->isTouchEnabled(), own) << row;
    // The tag is the index in the ranking, one less than the adapter row, because the top 10 entry
    // takes row 0. The friend in row 6 therefore has tag 5.
    EXPECT_EQ(item->info->getTag(), row - 1) << row;
    // A pet the actor table knows shows its icon; no pet shows the default face.
    const bool pet = row % 3 != 0;
    EXPECT_EQ(item->miniHand->isVisible(), pet) << row;
    EXPECT_EQ(item->miniHandDef->isVisible(), !pet) << row;
  }

  // Refreshing every second reuses the rows it made.
  BaseListItem* before = rows->getItem(6);
  // Long enough for one refresh of the one-second cycle. The comparison is by address, so a row
  // rebuilt with the same content would fail.
  host.advance(1.1f);
  EXPECT_EQ(rows->getItem(6), before);
}

TEST_F(GameRankLayerTest, AnEmptyRankingShowsOnlyTheTop10EntryAtTheTop) {
  UserData::shareUserData()->userId = 7;
  GameRankLayer* home = enterHome();
  RankListAdapter* rows = home->getRankAdapter();
  EXPECT_EQ(rows->getCount(), 1);
  EXPECT_NE(GameRankTop10Item::of(rows->getItem(0)), nullptr);
  engine::ui::ScrollView* list = rows->getScrollView();
  // The y axis points up, so a container shorter than the list would leave the single entry at the
  // foot. At full list height and offset 0, the entry can hang from the top.
  EXPECT_FLOAT_EQ(list->getInnerContainer()->getPosition().y, 0);
  EXPECT_FLOAT_EQ(list->getInnerContainerSize().height, list->getSize().height);
}

TEST_F(GameRankLayerTest, TheOwnRowIsCentredWhenTheLayerShows) {
  // Place 20 of 40 leaves plenty of rows on both sides, so the scroll position is not cut off at
  // either end and true centring can be measured.
  seedRanking(40, 20);
  GameRankLayer* home = enterHome();
  engine::ui::ScrollView* list = home->getRankAdapter()->getScrollView();
  BaseListItem* own = home->getRankAdapter()->getItem(20);
  // The row's position counts from the foot of the inner container. Adding the container's own
  // offset, which scrolling changes, gives the height inside the visible list.
  const float ownMiddle =
      own->getPosition().y + own->getSize().height / 2 + list->getInnerContainer()->getPosition().y;
  EXPECT_NEAR(ownMiddle, list->getSize().height / 2, 1.0f);
}

TEST_F(GameRankLayerTest, TheResetCountdownShowsDaysHoursOrMinutes) {
  struct Case {
    int ms;
    const char* big;
    const char* minutes;
    bool days, hours;
  };
  GameRankLayer* home = enterHome();
  engine::ui::TouchGroup* w = home->getWidgets();
  // The cases sit on both sides of each change of unit. 86400000 ms is one full day, while one ms
  // less is 23 whole hours; 3599999 ms shows as 59:59, rounded down. Seconds are padded to two
  // digits, as in 1:05, and a negative time shows as 0:00. A nullptr marks the label that must be
  // hidden.
  for (const Case& c :
       {Case{86400000, "1", nullptr, true, false}, Case{3 * 86400000 + 5, "3", nullptr, true, false},
        Case{86399999, "23", nullptr, false, true}, Case{3600000, "1", nullptr, false, true},
        Case{3599999, nullptr, "59:59", false, false}, Case{65000, nullptr, "1:05", false, false},
        Case{-4000, nullptr, "0:00", false, false}}) {
    // The drawing depends on nothing but the widgets and the time passed in, so the cases need no
    // waiting.
    GameRankLayer::drawRefreshTime(w, c.ms);
    EXPECT_EQ(find(w, "refresh_time")->isVisible(), c.big != nullptr) << c.ms;
    EXPECT_EQ(find(w, "refresh_time_minute")->isVisible(), c.minutes != nullptr) << c.ms;
    if (c.big) EXPECT_EQ(textOf(find(w, "refresh_time")), c.big) << c.ms;
    if (c.minutes) EXPECT_EQ(textOf(find(w, "refresh_time_minute")), c.minutes) << c.ms;
    EXPECT_EQ(find(w, "day_time")->isVisible(), c.days) << c.ms;
    EXPECT_EQ(find(w, "hour_time")->isVisible(), c.hours) << c.ms;
  }

  // The stored time counts down every second, also under other screens, and stops at zero.
  UserData::shareUserData()->NextRankCleanTime = 3601000;
  MenuController::shareData()->push(StubMenuLayer::create("PetShopLayer"));
  host.advance(2.05f);
  EXPECT_EQ(UserData::shareUserData()->NextRankCleanTime, 3599000);
  EXPECT_EQ(textOf(find(w, "refresh_time_minute")), "59:59");
  // 1500 is no multiple of a tick: the first tick leaves 500, and the second would reach -500 if
  // the value were not held at zero.
  UserData::shareUserData()->NextRankCleanTime = 1500;
  host.advance(3.05f);
  EXPECT_EQ(UserData::shareUserData()->NextRankCleanTime, 0);
}

TEST_F(GameRankLayerTest, BadgesAndTheMissionFollowTheAccount) {
  UserData* user = UserData::shareUserData();
  // The mission is set before the layer is entered, so its text and bar must be right from the
  // first showing.
  user->mission->Content = "Defeat 3 monsters";
  user->mission->Percent = 40;
  GameRankLayer* home = enterHome();
  engine::ui::TouchGroup* w = home->getWidgets();
  EXPECT_EQ(textOf(find(w, "ui_text_mission")), "Defeat 3 monsters");
  ASSERT_NE(home->getMissionBar(), nullptr);
  EXPECT_FLOAT_EQ(home->getMissionBar()->getValue(), 40);
  EXPECT_EQ(find(w, "ui_image_mission")->getChildrenCount(), 1u);
  EXPECT_FALSE(find(w, "ui_new_msg_count_bg")->isVisible());
  EXPECT_FALSE(find(w, "ui_new_qiandao")->isVisible());
  EXPECT_TRUE(find(w, "ui_button_chengjiu")->isVisible());

  // The next account update brings a new system message and a sign-in award.
  RefreshResponse update;
  // Both values arrive in one account update, and the badges checked as hidden above must react to
  // it without the layer being entered again.
  update.mutable_userinfo()->set_systemmessage(5);
  update.mutable_userinfo()->set_bcheckinaward(true);
  answer("refresh", update);
  home->RefreshRequest(1);
  // Two waits are needed: this one ends when the answer has reached the account, and the next
  // second gives the layer's refresh time to redraw the badges.
  ASSERT_TRUE(stepUntil([] { return UserData::shareUserData()->BCheckInAward; }));
  host.advance(1.05f);
  EXPECT_TRUE(find(w, "ui_new_msg_count_bg")->isVisible());
  EXPECT_TRUE(find(w, "ui_new_qiandao")->isVisible());
}

TEST_F(GameRankLayerTest, ThePetShopButtonWaitsForTheEndOfTheLessons) {
  // 13 is the last index at which the button stays hidden and 14 the first at which it appears, so
  // the pair pins the border.
  LocalSettings::setTutorialIndex(13);
  GameRankLayer* home = enterHome();
  EXPECT_FALSE(find(home->getWidgets(), "ui_button_shangdian")->isVisible());
  LocalSettings::setTutorialIndex(14);
  // The same layer is shown again by hand, which proves that onShow reads the index anew and not
  // just the creation of the layer.
  home->onShow();
  EXPECT_TRUE(find(home->getWidgets(), "ui_button_shangdian")->isVisible());
}

TEST_F(GameRankLayerTest, Top10AndLastWeekOpenTheirListsFromTheServer) {
  seedRanking(3, 2);
  Top10RankingResponse top;
  // Place 4 carries the account's id, so the own mark must appear in the fourth row, adapter index
  // 3 here.
  for (int i = 1; i <= 10; ++i)
    addRankUser(top.mutable_rankusers(), i == 4 ? 7 : 900 + i, i, "Star " + std::to_string(i), 999999 - i);
  answer("rankTop10", top);
  GameRankLayer* home = enterHome();

  press(GameRankTop10Item::of(home->getRankAdapter()->getItem(0))->top10);
  ASSERT_TRUE(waitForAnswer());
  auto* layer = dynamic_cast<Top10RankLayer*>(MenuController::shareData()->getCurrentLayer());
  ASSERT_NE(layer, nullptr);
  EXPECT_TRUE(lastFor("rankTop10").plain.empty());  // the top 10 carries no user id
  EXPECT_TRUE(find(layer->getWidgets(), "title_top10")->isVisible());
  EXPECT_FALSE(find(layer->getWidgets(), "title_lastweek")->isVisible());
  // This list has no entry in front of the players, so place n is at index n - 1, unlike in the
  // home list.
  ASSERT_EQ(layer->getAdapter()->getCount(), 10);
  GameRankItem* first = GameRankItem::of(layer->getAdapter()->getItem(0));
  EXPECT_EQ(first->name->getText(), "Star 1");
  // The signature button belongs to the home list's own row; here the background is what marks the
  // own player, as index 3 shows.
  EXPECT_FALSE(first->writeAlias->isVisible());
  EXPECT_TRUE(GameRankItem::of(layer->getAdapter()->getItem(3))->background->isVisible());
  EXPECT_FALSE(first->background->isVisible());

  // Showing the last week's list turns the title over.
  layer->setList(&UserData::shareUserData()->lastWeekRanking);
  EXPECT_FALSE(find(layer->getWidgets(), "title_top10")->isVisible());
  EXPECT_TRUE(find(layer->getWidgets(), "title_lastweek")->isVisible());
  EXPECT_EQ(layer->getAdapter()->getCount(), 0);

  host.advance(0.7f);
  press(find(layer->getWidgets(), "ui_button_close"));
  EXPECT_EQ(MenuController::shareData()->getCurrentLayer(), home);
}

TEST_F(GameRankLayerTest, LastWeekIsAskedForWhenTheServerSaysSoAndAnErrorStopsIt) {
  LastWeekWorldRankResponse last;
  addRankUser(last.mutable_rankusers(), 55, 1, "Last champion", 123456);
  answer("rankLastWeekWorld", last);
  // This flag makes the home layer ask by itself on entering; nothing is pressed before the answer
  // is awaited.
  UserData::shareUserData()->BLastWeekRank = true;
  enterHome();
  ASSERT_TRUE(waitForAnswer());
  auto* layer = dynamic_cast<Top10RankLayer*>(MenuController::shareData()->getCurrentLayer());
  ASSERT_NE(layer, nullptr);
  EXPECT_TRUE(find(layer->getWidgets(), "title_lastweek")->isVisible());
  EXPECT_EQ(GameRankItem::of(layer->getAdapter()->getItem(0))->name->getText(), "Last champion");

  LastWeekWorldRankResponse refused;
  refused.set_error("no ranking yet");
  answer("rankLastWeekWorld", refused);
  // The flag is not set a second time, so the request of this entry depends on it having stayed
  // true after the good answer.
  enterHome();
  ASSERT_TRUE(waitForAnswer());
  // The refusal clears the flag, which keeps a later entry from asking for the same list again.
  EXPECT_FALSE(UserData::shareUserData()->BLastWeekRank);
  ASSERT_NE(currentConfirm(), nullptr);
  EXPECT_EQ(currentConfirm()->getMessage(), "no ranking yet");
  // The count of one means that no empty list was pushed over the home layer; the refusal appears
  // as a dialog on top of it.
  EXPECT_EQ(MenuController::shareData()->getLayerCount(), 1u);
}

TEST_F(GameRankLayerTest, TheInfoButtonOpensOnePlayerCardAtATime) {
  seedRanking(3, 3);
  GameRankLayer* home = enterHome();
  engine::ui::Widget* info = rankRow(home, 1)->info;
  // Three presses must lead to one card: two quick ones on the same row, with two frames between
  // them, and one on another row while the card is open.
  host.tap(centreOf(info));
  host.step(2);
  host.tap(centreOf(info));  // the second press comes before the card has risen
  host.advance(0.5f);
  host.tap(centreOf(rankRow(home, 2)->info));
  host.advance(0.5f);
  EXPECT_EQ(DialogController::shareData()->getDialogCount(), 1u);
  auto* card = dynamic_cast<UserInfoDialogLayer*>(DialogController::shareData()->getCurrentDialog());
  ASSERT_NE(card, nullptr);
  EXPECT_TRUE(home->isUserInfoOpen());

  // Friend 1: score, pet 2 with one star, monster 5.
  engine::ui::TouchGroup* w = dialogWidgets(card);
  // 100000 - 1 * 100 = 99900. It also proves that the card belongs to the first press, since
  // friend 2 would show 99800.
  EXPECT_EQ(textOf(find(w, "ui_high_scroe")), "99900");
  EXPECT_EQ(textOf(find(w, "ui_my_pet_name")), "Pet 2");
  EXPECT_TRUE(find(w, "ui_star_1")->isVisible());
  EXPECT_FALSE(find(w, "ui_star_2")->isVisible());
  EXPECT_TRUE(find(w, "ui_enemy_name")->isVisible());
  EXPECT_EQ(textOf(find(w, "ui_level_num")), "3");
  EXPECT_FALSE(find(w, "ui_user_avatar")->isVisible());
  EXPECT_FALSE(find(w, "ui_my_pet_pos")->isVisible());

  // The back key closes it and lets another open.
  host.pressBack();
  host.advance(0.5f);
  // The open mark has to fall when the card closes by the back key as well, or the next info press
  // would be ignored.
  EXPECT_FALSE(home->isUserInfoOpen());
  EXPECT_EQ(DialogController::shareData()->getDialogCount(), 0u);
  press(rankRow(home, 3)->info);
  host.advance(0.4f);
  card = dynamic_cast<UserInfoDialogLayer*>(DialogController::shareData()->getCurrentDialog());
  ASSERT_NE(card, nullptr);
  // Friend 3 has no pet and no monster; it is the player's own row, which lends nothing.
  w = dialogWidgets(card);
  EXPECT_TRUE(find(w, "ui_user_avatar")->isVisible());
  EXPECT_FALSE(find(w, "ui_my_pet_name")->isVisible());
  // Friend 3 was seeded with 3 % 7 = 3 stars but without a pet, so the stars must follow the pet
  // and not the bare number.
  for (int i = 1; i <= 6; ++i) EXPECT_FALSE(find(w, "ui_star_" + std::to_string(i))->isVisible());
  EXPECT_FALSE(find(w, "ui_enemy_name")->isVisible());
  EXPECT_FALSE(find(w, "ui_level")->isVisible());
  EXPECT_FALSE(find(w, "ui_button_take_pet")->isVisible());
  press(find(w, "ui_button_ok"));
  EXPECT_FALSE(home->isUserInfoOpen());
}

TEST_F(GameRankLayerTest, AFriendsPetTakenAlongWaitsInTheGameDataForOneGame) {
  seedRanking(3, 3);
  GameRankLayer* home = enterHome();
  press(rankRow(home, 2)->info);  // friend 2: pet 3 with two stars
  host.advance(0.4f);
  auto* card = dynamic_cast<UserInfoDialogLayer*>(DialogController::shareData()->getCurrentDialog());
  ASSERT_NE(card, nullptr);
  engine::ui::Widget* take = find(dialogWidgets(card), "ui_button_take_pet");
  ASSERT_TRUE(take->isVisible());
  press(take);
  EXPECT_FALSE(home->isUserInfoOpen());
  // The pointer is borrowed: the game data holds the pet until takeFriendPet hands it over.
  PlayerInfo* pet = GameData::shareData()->getFriendPet();
  ASSERT_NE(pet, nullptr);
  EXPECT_EQ(pet->id, 3);
  EXPECT_EQ(pet->name, "Pet 3");
  EXPECT_EQ(pet->star, 2);
  EXPECT_FALSE(pet->isEnemy);
  // The seeded ranking names no armature, so this value has to be looked up in the actor table by
  // the pet's id.
  EXPECT_EQ(pet->armatureName, PlayerLoader::sharePlayerLoader()->getActorById(3)->armatureName);

  // A new game keeps it; the game takes it, and the next game starts without it.
  GameData::shareData()->init();
  EXPECT_EQ(GameData::shareData()->getFriendPet(), pet);
  // The smart pointer returned here ends with this statement, so the pet is compared by address
  // and must not be read afterwards.
  EXPECT_EQ(GameData::shareData()->takeFriendPet().get(), pet);
  EXPECT_EQ(GameData::shareData()->getFriendPet(), nullptr);
  EXPECT_FALSE(GameData::shareData()->setFriendPet(4242, "nobody", 1));
}

TEST_F(GameRankLayerTest, ButtonsOpenTheirScreensAfterTheirAnswers) {
  answer("message", PrivateMessageResponse());
  answer("atkPage", AtkPageResponse());
  answer("checkinList", CheckInListResponse());
  auto* home = enterHome<HomeWithScreens>();
  engine::ui::TouchGroup* w = home->getWidgets();
  struct Case {
    const char* button;
    const char* action;
    const char* screen;
  };
  for (const Case& c : {Case{"ui_button_xinxi", "message", "SysMessageLayer"},
                        Case{"ui_button_shangdian", "atkPage", "PetShopLayer"},
                        Case{"ui_button_chengjiu", "checkinList", "DailySignInLayer"}}) {
    press(find(w, c.button));
    // The request is awaited before the answer, so a button wired to the wrong action fails here
    // under its own name.
    ASSERT_TRUE(waitForRequest(c.action)) << c.button;
    ASSERT_TRUE(waitForAnswer()) << c.button;
    EXPECT_EQ(requestsFor(c.action), 1) << c.button;
    EXPECT_EQ(MenuController::shareData()->getCurrentLayer()->typeName, c.screen) << c.button;
    host.advance(0.7f);
    MenuController::shareData()->pop();
    host.advance(0.7f);
  }
  // The item shop needs no server answer, so its layer is expected directly after the press,
  // without a wait.
  press(find(w, "ui_button_next"));
  EXPECT_EQ(MenuController::shareData()->getCurrentLayer()->typeName, "MenuShopLayer");
  host.advance(0.7f);
  MenuController::shareData()->pop();
  host.advance(0.7f);

  press(find(w, "ui_button_shezhi"));
  EXPECT_EQ(home->settingsOpened, 1);
  EXPECT_EQ(DialogController::shareData()->getDialogCount(), 1u);
  dismissDialog();

  // A refusal shows the server's text and opens nothing.
  PrivateMessageResponse refused;
  refused.set_error("inbox closed");
  // This replaces the good answer registered at the start, so the same button now meets a refusal.
  answer("message", refused);
  press(find(w, "ui_button_xinxi"));
  ASSERT_TRUE(waitForAnswer());
  ASSERT_NE(currentConfirm(), nullptr);
  EXPECT_EQ(currentConfirm()->getMessage(), "inbox closed");
  EXPECT_EQ(MenuController::shareData()->getLayerCount(), 1u);
  dismissDialog();

  // The help and exit buttons ask their questions.
  UserData::shareUserData()->mission->Help = "Link long chains";
  press(find(w, "ui_botton_why"));
  ASSERT_NE(currentConfirm(), nullptr);
  EXPECT_EQ(currentConfirm()->getMessage(), "Link long chains");
  dismissDialog();
  press(find(w, "ui_button_close"));
  ASSERT_NE(currentConfirm(), nullptr);
  EXPECT_EQ(currentConfirm()->confirmType, ConfirmDialog::kTypeExit);
  dismissDialog();
}

TEST_F(GameRankLayerTest, TheSpecialGameOfferStartsTheSpecialGameThroughTheNewGameRequest) {
  // The offer appears on entering the home layer, so the flag and its text must be in the account
  // beforehand.
  UserData::shareUserData()->OpenSpecial = true;
  UserData::shareUserData()->OpenSpecialDesc = "Gold rush today!";
  NewGameResponse accepted;
  accepted.set_nbpetmoneytype(0);
  accepted.set_nbpetmoney(0);
  accepted.set_newgameid(4711);
  answer("new", accepted);
  enterHome();
  ConfirmDialog* offer = currentConfirm();
  ASSERT_NE(offer, nullptr);
  EXPECT_EQ(offer->getMessage(), "Gold rush today!");
  EXPECT_EQ(offer->confirmType, 2);
  host.advance(0.5f);

  engine::Scene* menu = engine::Director::getInstance()->getRunningScene();
  // Pressing the button takes the dialog off the screen. The extra reference keeps it alive, so
  // its parent can still be read below.
  engine::RefPtr<ConfirmDialog> keep(offer);
  press(find(dialogWidgets(offer), "ok_btn"));
  ASSERT_TRUE(waitForRequest("new"));
  EXPECT_EQ(offer->getParent(), nullptr);
  NewGameRequest sent;
  ASSERT_TRUE(sent.ParseFromString(lastFor("new").plain));
  EXPECT_TRUE(sent.isspecial());
  // The game replaces the menu scene, so a change of the running scene is the sign that the
  // accepted answer was acted on. The flag and the game id are read after that.
  ASSERT_TRUE(stepUntil([&] { return engine::Director::getInstance()->getRunningScene() != menu; }));
  EXPECT_TRUE(GameData::shareData()->isSpecialFlag());
  EXPECT_EQ(GameData::shareData()->getNewGameId(), 4711);
}

TEST_F(GameRankLayerTest, ARefusedSpecialGameShowsTheServersText) {
  UserData::shareUserData()->OpenSpecial = true;
  NewGameResponse refused;
  refused.set_nbpetmoneytype(0);
  refused.set_nbpetmoney(0);
  refused.set_error("not enough hearts");
  answer("new", refused);
  GameRankLayer* home = enterHome();
  host.advance(0.5f);
  press(find(dialogWidgets(currentConfirm()), "ok_btn"));
  ASSERT_TRUE(waitForRequest("new"));
  ASSERT_TRUE(waitForAnswer());
  ASSERT_NE(currentConfirm(), nullptr);
  // The offer was a confirm dialog too, so the text is what tells the refusal apart from it.
  EXPECT_EQ(currentConfirm()->getMessage(), "not enough hearts");
  EXPECT_EQ(MenuController::shareData()->getCurrentLayer(), home);
}

TEST_F(GameRankLayerTest, TheOwnRowWritesANewSignature) {
  seedRanking(2, 1);
  ModifyNicknameResponse accepted;
  // An answer without an error text counts as acceptance, so the message can stay empty.
  answer("modifyNickname", accepted);
  GameRankLayer* home = enterHome();
  press(rankRow(home, 1)->writeAlias);
  engine::ui::TextEntryBox* box = home->getSignEditBox();
  ASSERT_NE(box, nullptr);
  ASSERT_TRUE(box->isEditing());

  // Closing the keyboard without typing sends nothing.
  box->closeKeyboard();
  host.step();
  // The waiting layer would be up if a request had been sent, so its absence proves that an
  // untouched box stays silent.
  EXPECT_FALSE(MenuScene::shareGameScene()->isWaitNetLayer());

  press(rankRow(home, 1)->writeAlias);
  EXPECT_EQ(home->getSignEditBox(), box);  // made once, reused
  box->insertText("Hexer");
  box->submit();
  EXPECT_TRUE(MenuScene::shareGameScene()->isWaitNetLayer());
  ASSERT_TRUE(waitForAnswer());
  EXPECT_EQ(requestsFor("modifyNickname"), 1);
  ModifyNicknameRequest sent;
  ASSERT_TRUE(sent.ParseFromString(lastFor("modifyNickname").plain));
  EXPECT_EQ(sent.nickname(), "Hexer");
  // The request calls the text a nickname, but the account keeps it as Sign and leaves it to the
  // accepted answer to store it.
  EXPECT_EQ(UserData::shareUserData()->Sign, "Hexer");
}

TEST_F(GameRankLayerTest, BackOnTheHomeLayerAsksToLeaveEvenDuringTheLessons) {
  // Index 3 lies well before 14, where the pet shop button appears, so the lessons are still
  // running when the key is pressed.
  LocalSettings::setTutorialIndex(3);
  enterHome();
  host.pressBack();
  ASSERT_NE(currentConfirm(), nullptr);
  EXPECT_EQ(currentConfirm()->getMessage(), TextLoader::shareTextLoader()->getString("menu_exit"));
}

TEST_F(GameRankLayerTest, BackToRankLayerStartsAFreshHome) {
  enterHome();
  MenuController::shareData()->push(StubMenuLayer::create("PetShopLayer"));
  MenuController::shareData()->BackToRankLayer();
  // Two layers were on the stack, and one home layer must be left in place of both.
  ASSERT_EQ(MenuController::shareData()->getLayerCount(), 1u);
  EXPECT_EQ(MenuController::shareData()->getCurrentLayer()->typeName, "GameRankLayer");
}

}  // namespace

TEST_F(GameRankLayerTest,
       RowsAboveTheOwnRowScrollBackIntoViewBelowTheMissionBoxAndTheHeartBarClearsTheClock) {
  // The own row is the last of seven, so showing it pushes the first rows out at the top, which is
  // the position the drag has to undo.
  seedRanking(7, 7);
  GameRankLayer* home = enterHome();
  engine::ui::TouchGroup* widgets = home->getWidgets();
  const engine::Rect list = screenRect(widgets->getWidgetByName("ui_rank_list"));
  const engine::Rect mission = screenRect(widgets->getWidgetByName("mission_box"));
  EXPECT_LE(list.getMaxY(), mission.getMinY()) << "the list starts below the mission box";
  const engine::Rect hearts = screenRect(widgets->getWidgetByName("ui_Energy_bar"));
  for (const char* clock : {"rank_clock", "refresh_time", "day_time"})
    EXPECT_FALSE(hearts.intersectsRect(screenRect(widgets->getWidgetByName(clock)))) << clock;
  // With y pointing up, this and the first check fix the order from top to bottom: heart bar,
  // mission box, list.
  EXPECT_LE(mission.getMaxY(), hearts.getMinY());

  // The own (last) row is shown at the list's foot; the rows above it were
  // scrolled out of the list, and a drag down brings each of them back whole.
  const engine::Rect own = screenRect(home->getRankAdapter()->getItem(7));
  EXPECT_GE(own.getMinY(), list.getMinY() - 0.5f);
  // Confirms that row 1 really starts beyond the top edge; otherwise the drag below would prove
  // nothing.
  EXPECT_GT(screenRect(home->getRankAdapter()->getItem(1)).getMaxY(), list.getMaxY());
  const engine::Vec2 from(list.getMidX(), list.getMinY() + 100);
  // The finger starts near the list's foot and moves 900 units down, which pulls the content down
  // and brings the top rows into view.
  host.drag(from, {from + engine::Vec2(0, -200), from + engine::Vec2(0, -500), from + engine::Vec2(0, -900)});
  // The scroll may still be moving when the finger lifts, so the rows are measured after it has
  // had time to settle.
  host.advance(2.0f);
  for (int row = 1; row <= 2; ++row) {
    const engine::Rect shown = screenRect(home->getRankAdapter()->getItem(row));
    EXPECT_LE(shown.getMaxY(), list.getMaxY() + 0.5f) << row;
    EXPECT_GE(shown.getMinY(), list.getMinY() - 0.5f) << row;
  }
}
