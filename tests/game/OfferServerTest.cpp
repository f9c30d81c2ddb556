// The start offer against the real development server: the price the game
// takes from the account at once is the one the server takes with the
// game's result, so the next balance agrees with what the player saw.
#include <chrono>
#include <memory>
#include <thread>

#include "DevServer.h"
#include "account/NetData.h"
#include "account/UserMessageData.h"
#include "config/GameItem.h"
#include "config/GameItemLoader.h"
#include "net/HttpNewGameRequest.h"
#include "tests/game/GameFixture.h"

namespace {

class OfferServerTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    UserData::shareUserData()->init();
    NetData::shareNetData()->init();
    UserMessageData::destroyInstance();
    GameItemLoader::reload();
    server = std::make_unique<DevServer>();
    ASSERT_TRUE(server->running());
    ASSERT_TRUE(server->loginAsNewGuest());
  }
  void TearDown() override {
    DialogController::shareData()->clear();
    GameTest::TearDown();
    server.reset();
    UserMessageData::destroyInstance();
    UserData::shareUserData()->init();
    NetData::shareNetData()->init();
    GameItemLoader::reload();
    GameData::shareData()->init();
  }

  // Steps with the network's answers delivered, for up to ten seconds.
  bool stepUntil(const std::function<bool()>& done) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
      if (std::chrono::steady_clock::now() > until) return false;
      host.step();
      std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    return true;
  }

  int64_t serverGold() { return server->value("SELECT gold FROM accounts WHERE id = ?", {server->userId()}); }

  std::unique_ptr<DevServer> server;
};

}  // namespace

TEST_F(OfferServerTest, AnItemBoughtAtTheStartIsPaidOnceAtTheServersPrice) {
  server->execute("UPDATE accounts SET gold = 5000 WHERE id = ?", {server->userId()});
  ASSERT_TRUE(server->login());
  UserData* account = UserData::shareUserData();
  ASSERT_EQ(account->Gold, 5000);
  auto accepted = server->roundTrip(HttpNewGameRequest::create());
  ASSERT_TRUE(accepted && accepted->getErrorText().empty());

  startGame(false, kSeed, true);
  ASSERT_TRUE(stepUntil([] {
    auto* offer = dynamic_cast<SpecialItemDialogLayer*>(DialogController::shareData()->getCurrentDialog());
    return offer && offer->isKeypadEnabled();
  }));
  auto* offer = dynamic_cast<SpecialItemDialogLayer*>(DialogController::shareData()->getCurrentDialog());
  const int item = offer->getItem();
  const GameItem* listed = GameItemLoader::shareGameItemLoader()->getGameItemByType(0, item);
  ASSERT_NE(listed, nullptr) << "the login brought the server's catalogue";
  ASSERT_EQ(listed->priceType, 0);
  engine::ui::Widget* buy = offer->getWidgets()->getWidgetByName("buy_btn");
  const engine::Size size = buy->getContentSize();
  host.tap(buy->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)));
  ASSERT_TRUE(stepUntil([this] { return game->getTimeBar() != nullptr; }));
  const int seen = account->Gold;
  EXPECT_EQ(seen, 5000 - listed->price);
  EXPECT_EQ(serverGold(), 5000) << "the server takes it with the result";

  // No chain is drawn: the game earns nothing, so only the offer is paid.
  ASSERT_TRUE(stepUntil([this] { return game->isResultAnswered(); }));
  EXPECT_EQ(serverGold(), seen);
  EXPECT_EQ(account->Gold, seen) << "the answer's balance is the one the player saw";
}
