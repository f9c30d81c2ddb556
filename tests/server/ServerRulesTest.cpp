// The rules the server keeps, moved along its clock, and the faults it must
// refuse without changing anything.
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <thread>
#include <vector>

#include "DevServer.h"
#include "PaymentOrders.h"
#include "Protocol.pb.h"
#include "ServerConfigLoader.h"
#include "ServerLog.h"
#include "ServerText.h"
#include "StorageError.h"
#include "account/UserData.h"
#include "game/GameData.h"
#include "game/HttpGameResultRequest.h"
#include "game/UserGameItem.h"
#include "net/CIdea.h"
#include "net/HttpBulletUpdateRequest.h"
#include "net/HttpBuyDiamondRequest.h"
#include "net/HttpBuyGoldRequest.h"
#include "net/HttpDiamondLotteryRequest.h"
#include "net/HttpLotteryPetRequset.h"
#include "net/HttpNewGameRequest.h"
#include "net/HttpRankLastWeekRequest.h"
#include "net/HttpRankRequest.h"
#include "net/HttpRefreshRequest.h"
#include "net/HttpSignInRequest.h"
#include "net/MessageEnvelope.h"

namespace {

UserData* user() { return UserData::shareUserData(); }

// googletest builds a new fixture for each test, so each starts with its own server and a new
// guest holding 2000 gold, 20 diamonds and five hearts. The client's side (UserData, GameData,
// UserGameItem) is reached through shared instances, which a test has to tidy up itself where
// leftovers would matter.
class ServerRulesTest : public ::testing::Test {
 protected:
  // A failed ASSERT here keeps the test body from running, so no test works without an account.
  void SetUp() override { ASSERT_TRUE(server.loginAsNewGuest()); }

  // A column name cannot be bound as an SQL argument, so it is joined into the text; pass only
  // names written in the tests.
  int64_t column(const char* name) {
    return server.value(std::string("SELECT ") + name + " FROM accounts WHERE id = ?", {server.userId()});
  }
  // The id is read from GameData after the round trip, not from the reader. A refused start fails
  // the expectation but still returns whatever id GameData holds.
  int64_t startGame() {
    auto reader = server.roundTrip(HttpNewGameRequest::create());
    EXPECT_EQ(reader->getErrorText(), "");
    return GameData::shareData()->getNewGameId();
  }
  // The request is given only the success flag; game id, score and gold are put into GameData
  // first. Returns the server's error text, which is empty when the result was accepted.
  std::string result(int64_t gameId, int score, int gold) {
    GameData::shareData()->setNewGameId(gameId);
    GameData::shareData()->setBaseScore(score);
    GameData::shareData()->setGold(gold);
    auto* request = HttpGameResultRequest::create();
    request->setResult(true);
    return server.roundTrip(request)->getErrorText();
  }
  // A message sealed with `key`, sent as the client would under `userId`.
  template <class Answer>
  Answer raw(const std::string& action, const google::protobuf::MessageLite& message, const IdeaKey& key,
             int64_t userId, const IdeaKey& answerKey) {
    MessageEnvelope::Sealed sealed = MessageEnvelope::seal(message, key);
    // The id is sent as a signed 32-bit number in decimal, so an id above 2147483647 would appear
    // negative. The padding travels beside the body because opening the message needs it.
    RequestDispatcher::Reply reply = server.dispatcher().dispatch(
        action, std::to_string(static_cast<int32_t>(userId)), std::to_string(sealed.padding),
        std::string(sealed.body.begin(), sealed.body.end()));
    Answer answer;
    // The answer has a key of its own: a request sealed with the wrong key is still answered under
    // the account's key, and only that one makes the error readable.
    MessageEnvelope::open(reply.body.data(), reply.body.size(), reply.padding, answer, answerKey);
    return answer;
  }
  const IdeaKey& sessionKey() { return CIdea::getInstance()->keyInForce(); }

  DevServer server;
};

TEST_F(ServerRulesTest, HeartsGrowBackOnTheServerClock) {
  startGame();
  startGame();
  EXPECT_EQ(column("hearts"), 3);
  // One minute short of the half hour a heart takes, so there are still three hearts and 60
  // seconds remain.
  server.clock().advanceSeconds(29 * 60);
  server.roundTrip(HttpRefreshRequest::create());
  EXPECT_EQ(user()->Heart, 3);
  EXPECT_EQ(user()->HeartRemain, 60);
  server.clock().advanceSeconds(60);
  server.roundTrip(HttpRefreshRequest::create());
  EXPECT_EQ(user()->Heart, 4);
  // The fourth heart has just arrived and the bar is not full, so a whole new half hour begins.
  EXPECT_EQ(user()->HeartRemain, 30 * 60);
  // Long away: the bar fills up to five and stops.
  server.clock().advanceSeconds(10 * 3600);
  server.roundTrip(HttpRefreshRequest::create());
  // Ten hours would be worth twenty hearts, but only one was missing. A full bar has no countdown,
  // hence the 0 below.
  EXPECT_EQ(user()->Heart, 5);
  EXPECT_EQ(user()->HeartRemain, 0);
  // Only hearts really added are booked: one after the half hour and one after the long absence,
  // not the twenty that the time would have allowed.
  EXPECT_EQ(server.value("SELECT SUM(delta) FROM ledger WHERE user_id = ? AND reason = 'regeneration'",
                         {server.userId()}),
            2);
}

TEST_F(ServerRulesTest, WithoutHeartsNoGameStarts) {
  // Each start costs a heart, and a new guest has five. The clock stands still meanwhile, so none
  // grows back.
  for (int i = 0; i < 5; ++i) startGame();
  auto reader = server.roundTrip(HttpNewGameRequest::create());
  EXPECT_NE(reader->getErrorText(), "");
  // The refused start must not leave a row in games either.
  EXPECT_EQ(server.value("SELECT COUNT(*) FROM games WHERE user_id = ?", {server.userId()}), 5);
}

TEST_F(ServerRulesTest, WeeklyRankingRollsOverOnMonday) {
  const int64_t game = startGame();
  server.clock().advanceSeconds(70);
  ASSERT_EQ(result(game, 20000, 0), "");
  server.roundTrip(HttpRankRequest::create());
  ASSERT_FALSE(user()->weekRanking.empty());
  // From Wednesday noon to midnight before Monday is 4 days and 12 hours, or 388800 seconds; 70
  // have passed, leaving 388730000 ms. That is below 2^32, as any time within a week is, so the
  // remainder changes nothing.
  EXPECT_EQ(user()->NextRankCleanTime,
            (4 * 24 * 3600 + 12 * 3600 - 70) * 1000 % (1LL << 32));  // Wednesday noon
  // Monday: the week's score is last week's now.
  server.clock().advanceSeconds(5 * 24 * 3600);
  // Five days after Wednesday noon it is Monday noon, twelve hours into the new week.
  server.roundTrip(HttpRefreshRequest::create());
  EXPECT_EQ(user()->WeekScore, 0);
  EXPECT_TRUE(user()->BLastWeekRank);
  server.roundTrip(HttpRankLastWeekRequest::create());
  bool found = false;
  // `found` becomes true only if the player is listed and with 20100, the score the server
  // recorded for the base score of 20000 sent above.
  for (auto& entry : user()->lastWeekRanking)
    if (entry->UserId == server.userId()) found = entry->Score == 20100;
  EXPECT_TRUE(found);
  server.roundTrip(HttpRefreshRequest::create());
  EXPECT_FALSE(user()->BLastWeekRank);  // shown once
  // Two weeks on, nothing is left of it.
  server.clock().advanceSeconds(7 * 24 * 3600);
  server.roundTrip(HttpRankLastWeekRequest::create());
  // The player may be missing from the list or stand in it with 0; either way the old score is
  // gone.
  for (auto& entry : user()->lastWeekRanking)
    if (entry->UserId == server.userId()) EXPECT_EQ(entry->Score, 0);
}

TEST_F(ServerRulesTest, SignInTakesOneAwardADayInOrder) {
  // Returns the error text, so an empty string means that the award was given.
  auto signIn = [&](int award) {
    auto* request = HttpSignInRequest::create();
    request->setAwardId(award);
    return server.roundTrip(request)->getErrorText();
  };
  EXPECT_NE(signIn(2), "");  // not today's
  EXPECT_EQ(signIn(1), "");
  EXPECT_NE(signIn(2), "");  // once a day
  // Exactly one day later the next award in the row is due, the one refused twice before.
  server.clock().advanceSeconds(24 * 3600);
  EXPECT_EQ(signIn(2), "");
  EXPECT_EQ(column("checkin_days"), 2);
  // 300 for the first award and 500 for the second; the two refused attempts added nothing.
  EXPECT_EQ(column("gold"), 2000 + 300 + 500);
}

TEST_F(ServerRulesTest, ResultIsCountedOnceForTheOwnOpenGameOnly) {
  const int64_t game = startGame();
  server.clock().advanceSeconds(65);
  // A refusal leaves the game open, which is why the plausible result for the same game is still
  // accepted two lines further down.
  EXPECT_NE(result(game, 100000000, 10), "");    // far beyond what a minute allows
  EXPECT_NE(result(game + 1000, 1000, 10), "");  // unknown
  EXPECT_EQ(result(game, 15000, 120), "");
  EXPECT_NE(result(game, 15000, 120), "");  // replayed
  // The 120 gold came in once, although the same result was sent twice.
  EXPECT_EQ(column("gold"), 2120);
  EXPECT_EQ(server.value("SELECT COUNT(*) FROM ledger WHERE game_id = ? AND reason = 'result'", {game}), 1);

  // Another player may not finish it (nor learn that it exists).
  const int64_t first = server.userId();
  // The second guest starts a game and the third tries to finish it. Each login changes the
  // account that result() sends under.
  ASSERT_TRUE(server.loginAsNewGuest());
  const int64_t theirs = startGame();
  ASSERT_TRUE(server.loginAsNewGuest());
  EXPECT_NE(server.userId(), first);
  EXPECT_NE(result(theirs, 1000, 10), "");
  // The owner can still finish the game, since the stranger's attempt did not close it.
  EXPECT_EQ(server.value("SELECT finished FROM games WHERE id = ?", {theirs}), 0);
}

// The offers of a game (items 9 to 12) are bought on the client at once and
// paid on the server with the result, at the server's list price.
TEST_F(ServerRulesTest, OffersBoughtDuringTheGameArePaidWithTheResult) {
  // Items in stock are not what the player paid with.
  server.execute("INSERT INTO account_items (user_id, item_id, count) VALUES (?, 9, 3)", {server.userId()});
  const int64_t game = startGame();
  // What the start offer (item 9, 400 gold) and the continue offer (item 12,
  // 3 diamonds) did on the client.
  user()->Gold -= 400;
  user()->Diamond -= 3;
  // Taken after the offers were deducted on the client: the answer may add the 150 gold won but
  // must not charge the offers a second time. Client and server both end at 1750 gold and 17
  // diamonds.
  const int seenGold = user()->Gold;
  const int seenDiamond = user()->Diamond;
  // Item 12 goes in before item 9, yet the ledger is expected to list 9 first, so its order is not
  // the order of buying.
  UserGameItem::shareUserGameItem()->addInGameUserList(12);
  UserGameItem::shareUserGameItem()->addInGameUserList(9);
  server.clock().advanceSeconds(70);
  const std::string error = result(game, 12000, 150);
  // Cleared before the ASSERT, which would leave the test on failure and hand the shared list on
  // to the next one.
  UserGameItem::shareUserGameItem()->clearUserGameItem();
  ASSERT_EQ(error, "");
  EXPECT_EQ(user()->Gold, seenGold + 150);
  EXPECT_EQ(user()->Diamond, seenDiamond);
  EXPECT_EQ(column("gold"), 2000 - 400 + 150);
  EXPECT_EQ(column("diamond"), 20 - 3);
  EXPECT_EQ(
      server.value("SELECT count FROM account_items WHERE user_id = ? AND item_id = 9", {server.userId()}),
      3);
  SqlRows entries = server.query(
      "SELECT asset, delta, IFNULL(detail, '') FROM ledger WHERE game_id = ? AND reason = 'result' ORDER BY "
      "id",
      {game});
  // Has to be an ASSERT, since the lines below read three rows by index.
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].text(0) + " " + std::to_string(entries[0].integer(1)) + " " + entries[0].text(2),
            "gold -400 item 9");
  EXPECT_EQ(entries[1].text(0) + " " + std::to_string(entries[1].integer(1)) + " " + entries[1].text(2),
            "diamond -3 item 12");
  EXPECT_EQ(entries[2].text(0) + " " + std::to_string(entries[2].integer(1)), "gold 150");
}

TEST_F(ServerRulesTest, AnOfferTheAccountCouldNotPayForRefusesTheWholeResult) {
  struct Case {
    int item, price, priceType;
    const char* column;
    const char* text;
  };
  // One offer for each currency: price type 0 is paid in gold, 1 in diamonds and 2 in friend
  // points, and each has its own refusal text.
  const Case cases[] = {
      {9, 400, 0, "gold", "offer_no_gold"},
      {12, 3, 1, "diamond", "offer_no_diamond"},
      {10, 30, 2, "friend_point", "offer_no_friend_point"},
  };
  for (const Case& offer : cases) {
    SCOPED_TRACE(offer.column);
    // Price and currency are set here, so the case does not depend on the seeded price list.
    server.execute("UPDATE items SET price = ?, price_type = ? WHERE id = ?",
                   {int64_t{offer.price}, int64_t{offer.priceType}, int64_t{offer.item}});
    // One short of the price: 399 gold, 2 diamonds or 29 friend points.
    server.execute(std::string("UPDATE accounts SET ") + offer.column + " = ? WHERE id = ?",
                   {int64_t{offer.price - 1}, server.userId()});
    const int64_t game = startGame();
    // Read anew for each case, because the accepted result of the case before has already raised
    // it.
    const int64_t weekScore = column("week_score");
    UserGameItem::shareUserGameItem()->addInGameUserList(offer.item);
    server.clock().advanceSeconds(70);
    // The result would bring 150 gold, but the offer has to be covered by the balance held before
    // that: 399 + 150 would pay for 400 and is still refused.
    EXPECT_EQ(result(game, 12000, 150), ServerText::get(offer.text));
    EXPECT_EQ(column(offer.column), offer.price - 1);
    EXPECT_EQ(column("week_score"), weekScore);
    EXPECT_EQ(server.value("SELECT finished FROM games WHERE id = ?", {game}), 0);
    EXPECT_EQ(server.value("SELECT COUNT(*) FROM ledger WHERE game_id = ? AND reason = 'result'", {game}), 0);
    // Nothing of it was kept: once the balance covers the price, the same result counts.
    server.execute(std::string("UPDATE accounts SET ") + offer.column + " = ? WHERE id = ?",
                   {int64_t{offer.price}, server.userId()});
    EXPECT_EQ(result(game, 12000, 150), "");
    // Otherwise the next case would have to pay for this item as well.
    UserGameItem::shareUserGameItem()->clearUserGameItem();
    // Gold ends at 400 - 400 + 150 = 150, while the other two currencies are spent down to 0. The
    // std::string makes this a comparison of text; two plain char pointers would compare
    // addresses.
    EXPECT_EQ(column(offer.column), offer.column == std::string("gold") ? 150 : 0);
  }
}

TEST_F(ServerRulesTest, SpendingMoreThanTheBalanceChangesNothing) {
  // Counted beforehand because a new account may already have entries; a refused purchase must not
  // add one.
  const int64_t entries = server.value("SELECT COUNT(*) FROM ledger WHERE user_id = ?", {server.userId()});
  auto* gold = HttpBuyGoldRequest::create();
  gold->setPackId(3);  // 100 diamonds, 20 owned
  EXPECT_NE(server.roundTrip(gold)->getErrorText(), "");
  EXPECT_EQ(column("diamond"), 20);
  EXPECT_EQ(column("gold"), 2000);
  EXPECT_EQ(server.value("SELECT COUNT(*) FROM ledger WHERE user_id = ?", {server.userId()}), entries);
  // Bullet upgrades until the gold runs short: 300 + 600 + 900 fit in 2000, 1200 does not.
  std::vector<std::string> errors;
  for (int i = 0; i < 4; ++i)
    errors.push_back(server.roundTrip(HttpBulletUpdateRequest::create())->getErrorText());
  // The last element is compared with itself, so this line only demands that the first three
  // upgrades succeed. The next line demands that the fourth fails.
  EXPECT_EQ(errors, (std::vector<std::string>{"", "", "", errors[3]}));
  EXPECT_NE(errors[3], "");
  // 2000 - 1800: the refused fourth upgrade took nothing.
  EXPECT_EQ(column("gold"), 200);
  EXPECT_EQ(user()->BulletLevel, 4);  // told in the refused answer as well
}

TEST_F(ServerRulesTest, PetDrawsFollowTheWeightsOfThePetTable) {
  // With all the weight on one pet the random draw has a single possible outcome, so the test can
  // name it.
  server.execute("UPDATE pets SET weight = CASE WHEN id = 3 THEN 1 ELSE 0 END");
  server.execute("UPDATE accounts SET diamond = 30 WHERE id = ?", {server.userId()});
  auto ten = server.roundTrip(HttpDiamondLotteryRequest::create());
  ASSERT_EQ(ten->getErrorText(), "");
  EXPECT_EQ(ten->petIds, std::vector<int>(10, 3));
  server.execute("UPDATE pets SET weight = CASE WHEN id = 9 THEN 5 ELSE 0 END");
  // A single draw is paid in gold, 1000 of it, as the balance at the end shows.
  auto once = server.roundTrip(HttpLotteryPetRequset::create());
  ASSERT_EQ(once->getErrorText(), "");
  EXPECT_EQ(once->petId, 9);
  // With nothing left to draw, nothing is paid.
  server.execute("UPDATE pets SET weight = 0");
  EXPECT_NE(server.roundTrip(HttpLotteryPetRequset::create())->getErrorText(), "");
  EXPECT_EQ(column("gold"), 2000 - 1000);
  // Ten pets from the first draw and one from the second. The sum runs over `count`, since the
  // same pet drawn again raises its number.
  EXPECT_EQ(server.value("SELECT SUM(count) FROM account_pets WHERE user_id = ?", {server.userId()}), 11);
}

TEST_F(ServerRulesTest, RequestsUnderAWrongKeyOrForAnotherAccountAreRefused) {
  // The refusals below are expected, so the log is silenced. The switch is static and applies
  // beyond this test, so it is set back at the end.
  ServerLog::setQuiet(true);
  const int64_t me = server.userId();
  const int64_t gold = column("gold");
  BuyGoldRequest buy;
  buy.set_uid(1);
  buy.set_userid(me);
  // The default key is not this account's key once it logged in.
  unsigned char other[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
  auto refused = raw<BuyGoldResponse>("gold", buy, IdeaKey(other), me, sessionKey());
  EXPECT_FALSE(refused.error().empty());
  EXPECT_EQ(column("diamond"), 20);

  // Under its own key, but naming someone else.
  buy.set_userid(me + 1);
  // The id beside the message is the player's own and the key is right; only the id inside the
  // message differs, and the server has to compare the two.
  refused = raw<BuyGoldResponse>("gold", buy, sessionKey(), me, sessionKey());
  EXPECT_FALSE(refused.error().empty());

  // Bytes that do not parse.
  RequestDispatcher::Reply reply =
      server.dispatcher().dispatch("gold", std::to_string(me), "0", std::string(16, 'x'));
  BuyGoldResponse garbage;
  MessageEnvelope::open(reply.body.data(), reply.body.size(), reply.padding, garbage, sessionKey());
  EXPECT_FALSE(garbage.error().empty());

  // The same request properly sealed goes through.
  buy.set_userid(me);
  // Shows that the key and the id caused the refusals above and not the purchase itself: pack 1
  // gives 1000 gold for 10 diamonds.
  EXPECT_TRUE(raw<BuyGoldResponse>("gold", buy, sessionKey(), me, sessionKey()).error().empty());
  EXPECT_EQ(column("gold"), gold + 1000);
  EXPECT_EQ(column("diamond"), 10);
  ServerLog::setQuiet(false);
}

TEST_F(ServerRulesTest, UnknownActionsAndOversizedBodiesAreRefusedAtTheDoor) {
  httplib::Client client("127.0.0.1", server.port());
  auto unknown = client.Post("/VorraServer/dropTables.action", "x", "application/octet-stream");
  // The result is empty when no answer came at all, and reading its status would then be invalid.
  ASSERT_TRUE(unknown);
  EXPECT_EQ(unknown->status, 404);
  // A single byte over the limit, so the test follows the constant if it is changed.
  const std::string huge(GameServer::kMaxBodyBytes + 1, 'x');
  auto oversized = client.Post("/VorraServer/refresh.action", huge, "application/octet-stream");
  ASSERT_TRUE(oversized);
  EXPECT_EQ(oversized->status, 413);
  // The game goes on being served.
  EXPECT_EQ(server.roundTrip(HttpRefreshRequest::create())->getErrorText(), "");
}

TEST_F(ServerRulesTest, ConcurrentPurchasesFromTwoServersOnOneDatabaseAddUpExactly) {
  ServerLog::setQuiet(true);
  const int64_t me = server.userId();
  server.execute("UPDATE accounts SET diamond = 95 WHERE id = ?", {me});
  // Keeps the ledger in step with the balance raised by hand: 20 + 75 = 95. Without this row the
  // sum of the diamond entries at the end could not match the account.
  server.execute(
      "INSERT INTO ledger (user_id, at, asset, delta, balance, reason) VALUES (?, 0, 'diamond', 75, 95, "
      "'test')",
      {me});
  // A second server process on the same file.
  ServerConfig config;
  std::string error;
  ASSERT_TRUE(ServerConfigLoader::fromText(R"({"idea_default_key":"252f5d66baa14beff80b05df6b495b8a"})",
                                           config, error));
  // Opens the same database file and shares the clock, so both servers see the same time and the
  // same account.
  std::unique_ptr<ServerInstance> second =
      ServerInstance::open(server.databasePath(), config, server.clock(), false, error);
  ASSERT_TRUE(second) << error;

  BuyGoldRequest buy;
  buy.set_uid(1);  // 10 diamonds for 1000 gold
  buy.set_userid(me);
  MessageEnvelope::Sealed sealed = MessageEnvelope::seal(buy, sessionKey());
  const std::string body(sealed.body.begin(), sealed.body.end());
  // A copy, since sessionKey() returns a reference to the key held by the client; the threads all
  // read this one.
  const IdeaKey key = sessionKey();
  std::atomic<int> bought{0};
  std::vector<std::thread> clients;
  for (int i = 0; i < 16; ++i) {
    // Odd clients go to the second server and even ones to the first, so purchases compete within
    // a server as well as between the two.
    const RequestDispatcher& dispatcher = i % 2 ? second->dispatcher() : server.dispatcher();
    clients.emplace_back([&, body] {
      RequestDispatcher::Reply reply =
          dispatcher.dispatch("gold", std::to_string(me), std::to_string(sealed.padding), body);
      BuyGoldResponse answer;
      MessageEnvelope::open(reply.body.data(), reply.body.size(), reply.padding, answer, key);
      if (answer.result() && answer.error().empty()) ++bought;
    });
  }
  // All purchases must be finished before the totals are read and before `second` is destroyed.
  for (std::thread& client : clients) client.join();
  // 95 diamonds pay for nine packs at 10 each and leave 5, so seven of the sixteen are refused. A
  // lost update would show up as more purchases or as a balance that does not fit them.
  EXPECT_EQ(bought.load(), 9);
  EXPECT_EQ(column("diamond"), 5);
  EXPECT_EQ(column("gold"), 2000 + 9 * 1000);
  EXPECT_EQ(server.value("SELECT SUM(delta) FROM ledger WHERE user_id = ? AND asset = 'diamond'", {me}), 5);
  ServerLog::setQuiet(false);
}

TEST_F(ServerRulesTest, PaymentReceiptCreditsItsOrderExactlyOnce) {
  ServerLog::setQuiet(true);
  auto* request = HttpBuyDiamondRequest::create();
  request->setPackId(2);  // 60 diamonds
  auto order = server.roundTrip(request);
  ASSERT_TRUE(order->result);
  httplib::Client provider("127.0.0.1", server.port());
  // Returns the HTTP status, or -1 if the server gave no answer.
  auto notify = [&](const std::string& receipt, const std::string& signature) {
    httplib::Params form{{"book_id", order->bookId}, {"receipt", receipt}, {"sign", signature}};
    auto answer = provider.Post("/VorraServer/payNotify", form);
    return answer ? answer->status : -1;
  };
  const std::string secret = "dev-server-payment-secret";
  EXPECT_EQ(notify("R-1", PaymentOrders::sign("wrong secret", order->bookId, "R-1")), 403);
  EXPECT_EQ(column("diamond"), 20);
  EXPECT_EQ(notify("R-1", PaymentOrders::sign(secret, order->bookId, "R-1")), 200);
  // The repeated notice is answered with 200 like the first, so a provider that missed the first
  // answer can send it again without crediting twice.
  EXPECT_EQ(notify("R-1", PaymentOrders::sign(secret, order->bookId, "R-1")), 200);  // repeated notice
  // The signature is right for R-2, so it is the state of the order that refuses it: a paid order
  // takes no second receipt.
  EXPECT_EQ(notify("R-2", PaymentOrders::sign(secret, order->bookId, "R-2")), 403);  // the order is paid
  // 20 + 60, after two accepted notices and two refused ones.
  EXPECT_EQ(column("diamond"), 80);
  EXPECT_EQ(server.value("SELECT COUNT(*) FROM ledger WHERE receipt = 'R-1'"), 1);
  server.roundTrip(HttpRefreshRequest::create());
  EXPECT_EQ(user()->Diamond, 80);
  ServerLog::setQuiet(false);
}

}  // namespace
