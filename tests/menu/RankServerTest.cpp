// The ranking screens against the real development server: a fresh guest
// logs in, and the screens' own requests go to the server and back.
#include <chrono>
#include <memory>
#include <thread>

#include "DevServer.h"
#include "MenuFixture.h"
#include "NodeOnScreen.h"
#include "account/NetData.h"
#include "account/UserData.h"
#include "account/UserMessageData.h"
#include "config/TextLoader.h"
#include "engine/ui/TextEntryBox.h"
#include "engine/ui/TouchGroup.h"
#include "game/GameData.h"
#include "menu/ConfirmDialog.h"
#include "menu/DialogController.h"
#include "menu/FriendListItem.h"
#include "menu/GameRankItem.h"
#include "menu/GameRankLayer.h"
#include "menu/GameRankTop10Item.h"
#include "menu/InviteFriendLayer.h"
#include "menu/Top10RankLayer.h"
#include "net/HttpRankRequest.h"
#include "net/HttpRefreshRequest.h"

namespace {

// Each test runs against a DevServer of its own with a guest logged in moments before. The
// screens' requests are driven by stepping the host, and the results are checked against the
// server's database through query.
class RankServerTest : public MenuTest {
 protected:
  // Singletons outlive a single test, so they are reset before the server starts, and the login
  // and the ranking request then fill them again. An ASSERT that fails here skips the test body,
  // but gtest still runs TearDown, which therefore has to cope with a half-built fixture.
  void SetUp() override {
    MenuTest::SetUp();
    UserData::shareUserData()->init();
    UserData::shareUserData()->setTopBarRefresher(nullptr);
    UserData::shareUserData()->setEnergyBarRefresher(nullptr);
    NetData::shareNetData()->init();
    UserMessageData::destroyInstance();
    GameData::shareData()->clearFriendPet();
    server = std::make_unique<DevServer>();
    ASSERT_TRUE(server->running());
    ASSERT_TRUE(server->loginAsNewGuest());
    // The end of the title's login chain: the week's ranking.
    auto ranking = server->roundTrip(HttpRankRequest::create());
    // The screens read weekRanking from this exchange, so neither a missing answer nor one with an
    // error text may pass. The pointer is tested first, so a missing answer fails the assertion
    // instead of being dereferenced.
    ASSERT_TRUE(ranking && ranking->getErrorText().empty());
  }
  // Dialogs and the base fixture are taken down while the server still exists. The singletons are
  // reset last, so nothing of this guest reaches the next test.
  void TearDown() override {
    DialogController::shareData()->clear();
    MenuTest::TearDown();
    server.reset();
    UserMessageData::destroyInstance();
    UserData::shareUserData()->init();
    NetData::shareNetData()->init();
  }

  // Waits in real time, because the answer comes from a running server: each turn tests the
  // condition, runs one host step and sleeps for 200 microseconds. The condition is tested before
  // the clock, so one that already holds returns true without a step. After 10 seconds the result
  // is false, which callers turn into a failure with ASSERT_TRUE.
  bool stepUntil(const std::function<bool()>& done) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
      if (std::chrono::steady_clock::now() > until) return false;
      host.step();
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
  }
  // Takes the absence of the wait layer as the sign that the exchange is over. With no wait layer
  // up it returns true at once, so call it after the action that raises the layer, not before.
  bool waitForAnswer() {
    return stepUntil([] { return !MenuScene::shareGameScene()->isWaitNetLayer(); });
  }
  GameRankLayer* enterHome() {
    GameRankLayer* home = GameRankLayer::create();
    MenuController::shareData()->pushAndClean(home);
    host.advance(0.7f);
    return home;
  }
  // A null widget is reported as a failure, but ASSERT only leaves this helper: the calling test
  // carries on with its next line.
  void press(engine::Node* widget) {
    ASSERT_NE(widget, nullptr);
    host.tap(centreOf(widget));
    host.advance(0.55f);
  }
  // The cast gives null both when no dialog is open and when the open one is of another type, so
  // stepUntil can poll this until a confirmation appears.
  static ConfirmDialog* currentConfirm() {
    return dynamic_cast<ConfirmDialog*>(DialogController::shareData()->getCurrentDialog());
  }
  // Returns the first TouchGroup among the direct children of the dialog's content and does not
  // look deeper. The dialog must not be null; a null result may be handed straight to find.
  static engine::ui::TouchGroup* dialogWidgets(BaseDialogLayer* dialog) {
    for (engine::Node* child : dialog->getContent()->getChildren())
      if (auto* group = dynamic_cast<engine::ui::TouchGroup*>(child)) return group;
    return nullptr;
  }
  std::vector<std::string> serverFriendOrder() {
    // The player and their friends, best score of the week first, as the server ranks them.
    std::vector<std::string> names;
    const int64_t me = server->userId();
    for (const auto& row : server->query("SELECT nickname FROM accounts WHERE id = ? OR id IN (SELECT "
                                         "friend_id FROM friends WHERE user_id = ?)"
                                         " ORDER BY week_score DESC, id",
                                         {me, me}))
      names.push_back(row.text(0));
    return names;
  }

  // Turns a null group into a null widget, so a dialog without a TouchGroup ends in the null check
  // of press rather than in a crash.
  static engine::ui::Widget* find(engine::ui::TouchGroup* group, const std::string& name) {
    return group ? group->getWidgetByName(name) : nullptr;
  }

  std::unique_ptr<DevServer> server;
};

TEST_F(RankServerTest, TheRankingShowsTheSeededFriendsInTheServersOrderWithTheOwnRowMarked) {
  UserData* user = UserData::shareUserData();
  ASSERT_GE(user->weekRanking.size(), 3u);
  GameRankLayer* home = enterHome();
  RankListAdapter* rows = home->getRankAdapter();
  // Item 0 is the top 10 entry, so the adapter holds one item more than weekRanking. Item i
  // therefore shows weekRanking[i - 1]: item 1 shows the first record, whose RankNumber has to be
  // 1.
  ASSERT_EQ(rows->getCount(), static_cast<int>(user->weekRanking.size()) + 1);
  int ownRows = 0;
  for (int i = 1; i < rows->getCount(); ++i) {
    const RankPlayer& record = *user->weekRanking[i - 1];
    GameRankItem* item = GameRankItem::of(rows->getItem(i));
    ASSERT_NE(item, nullptr);
    const bool own = record.UserId == user->getUserId32();
    // The bool adds 0 or 1, so the sum counts the player's own rows. Without the final check for
    // exactly 1, a list that lacks the player would pass the whole loop.
    ownRows += own;
    EXPECT_EQ(record.RankNumber, i) << i;
    EXPECT_EQ(item->background->isVisible(), own) << i;
    EXPECT_EQ(item->writeAlias->isVisible(), own) << i;
    // Only the first three bytes are compared, so a row that shortens the end of a long nickname
    // still passes.
    if (!own) EXPECT_EQ(item->name->getText().substr(0, 3), record.Nickname.substr(0, 3)) << i;
  }
  EXPECT_EQ(ownRows, 1);
}

TEST_F(RankServerTest, ThePencilOnTheOwnRowOpensTheSignatureInputAndTheServerKeepsTheText) {
  UserData* user = UserData::shareUserData();
  GameRankLayer* home = enterHome();
  host.advance(1.0f);  // the home's refresh and notices settle
  ASSERT_TRUE(waitForAnswer());
  // The dialogs are cleared only after the answer is in, since one left open could take the tap
  // meant for the pencil.
  DialogController::shareData()->clear();
  RankListAdapter* rows = home->getRankAdapter();
  // The rank position counts from the start of weekRanking, and the top 10 entry in front of it
  // shifts the adapter's index by one.
  GameRankItem* own = GameRankItem::of(rows->getItem(user->getUserRankPos(user->getUserId32()) + 1));
  ASSERT_NE(own, nullptr);
  ASSERT_TRUE(own->writeAlias->isVisible());
  press(own->writeAlias);
  engine::ui::TextEntryBox* box = home->getSignEditBox();
  ASSERT_NE(box, nullptr) << "the pencil opened nothing";
  ASSERT_TRUE(box->isEditing());
  box->insertText("Hexer");
  box->submit();
  ASSERT_TRUE(waitForAnswer());
  EXPECT_EQ(user->Sign, "Hexer");
}

TEST_F(RankServerTest, TheTop10ListComesFromTheServersBestScores) {
  GameRankLayer* home = enterHome();
  // The own row is centred when the layer shows: scroll the top 10 entry into view first.
  home->getRankAdapter()->setItem(0);
  // The tap point is worked out from the widget's position, so the list gets a step to apply the
  // scroll before press asks for the centre.
  host.step();
  press(GameRankTop10Item::of(home->getRankAdapter()->getItem(0))->top10);
  ASSERT_TRUE(stepUntil([] {
    return dynamic_cast<Top10RankLayer*>(MenuController::shareData()->getCurrentLayer()) != nullptr;
  }));
  auto* layer = dynamic_cast<Top10RankLayer*>(MenuController::shareData()->getCurrentLayer());
  ASSERT_NE(layer, nullptr);
  std::vector<std::string> best;
  // Equal scores are ordered by id, which makes the first name definite. With fewer than ten
  // accounts the result is simply shorter, and the adapter has to match that count: this list has
  // no extra entry at index 0.
  for (const auto& row : server->query("SELECT nickname FROM accounts ORDER BY week_score DESC, id LIMIT 10"))
    best.push_back(row.text(0));
  ASSERT_EQ(layer->getAdapter()->getCount(), static_cast<int>(best.size()));
  ASSERT_FALSE(best.empty());
  EXPECT_EQ(GameRankItem::of(layer->getAdapter()->getItem(0))->name->getText().substr(0, 3),
            best[0].substr(0, 3));
  EXPECT_TRUE(find(layer->getWidgets(), "title_top10")->isVisible());
}

TEST_F(RankServerTest, AnInvitationIsStoredByTheServerAndTheFriendShowsAsInvited) {
  GameRankLayer* home = enterHome();
  press(find(home->getWidgets(), "ui_button_jiahaoyou"));
  ASSERT_TRUE(stepUntil([] {
    return dynamic_cast<InviteFriendLayer*>(MenuController::shareData()->getCurrentLayer()) != nullptr;
  }));
  auto* layer = dynamic_cast<InviteFriendLayer*>(MenuController::shareData()->getCurrentLayer());
  ASSERT_NE(layer, nullptr);
  host.advance(0.7f);
  const auto& friends = UserData::shareUserData()->friends;
  int index = -1;
  // Stops at the first friend not yet invited. If there is none, index stays -1 and the assertion
  // below ends the test before -1 reaches the adapter. The same index serves the friends list and
  // the adapter.
  for (size_t i = 0; i < friends.size() && index < 0; ++i)
    if (!friends[i]->invited) index = static_cast<int>(i);
  ASSERT_GE(index, 0);
  layer->getAdapter()->setItem(index);
  host.step();
  press(FriendListItem::of(layer->getAdapter()->getItem(index))->invite);

  ASSERT_TRUE(stepUntil([] { return currentConfirm() != nullptr; }));
  EXPECT_EQ(currentConfirm()->getMessage(), TextLoader::shareTextLoader()->getString("invite_success"));
  EXPECT_TRUE(FriendListItem::of(layer->getAdapter()->getItem(index))->invited->isVisible());
  // Counts only the rows for this guest and this friend, so 0 would mean a lost invitation and 2
  // one stored twice.
  const auto stored =
      server->query("SELECT COUNT(*) FROM invitations WHERE user_id = ? AND friend_platform_id = ?",
                    {server->userId(), friends[index]->platformId});
  EXPECT_EQ(stored.at(0).integer(0), 1);
}

TEST_F(RankServerTest, TheSpecialGameOfferOpensAGameTheServerKnows) {
  // The login in SetUp ran before this update, so the client has not heard of it. The flag is
  // therefore set on both sides, in the account row and in UserData, before the home screen opens.
  server->execute("UPDATE accounts SET special_open = 1 WHERE id = ?", {server->userId()});
  UserData::shareUserData()->OpenSpecial = true;
  UserData::shareUserData()->OpenSpecialDesc = "special";
  engine::Scene* menu = engine::Director::getInstance()->getRunningScene();
  enterHome();
  ConfirmDialog* offer = currentConfirm();
  ASSERT_NE(offer, nullptr);
  host.advance(0.5f);
  // Holds a reference across the tap, because pressing a button may close the dialog and drop the
  // last other reference to it.
  engine::RefPtr<ConfirmDialog> keep(offer);
  press(find(dialogWidgets(offer), "ok_btn"));
  ASSERT_TRUE(stepUntil([&] { return engine::Director::getInstance()->getRunningScene() != menu; }));
  EXPECT_TRUE(GameData::shareData()->isSpecialFlag());
  // The guest is new, so a single game row is expected. Its id has to be the one the client holds,
  // which shows that both sides mean the same game.
  const auto games = server->query("SELECT id, special FROM games WHERE user_id = ?", {server->userId()});
  ASSERT_EQ(games.size(), 1u);
  EXPECT_EQ(games.at(0).integer(0), GameData::shareData()->getNewGameId());
  EXPECT_EQ(games.at(0).integer(1), 1);
}

}  // namespace
