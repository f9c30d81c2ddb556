// The rules the server keeps, moved along its clock, and the faults it must
// refuse without changing anything.
#include <gtest/gtest.h>
#include <httplib.h>
#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "DevServer.h"
#include "PaymentOrders.h"
#include "Protocol.pb.h"
#include "ServerConfigLoader.h"
#include "ServerLog.h"
#include "ServerText.h"
#include "SqliteStorage.h"
#include "StorageError.h"
#include "TempDir.h"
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

class ServerRulesTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(server.loginAsNewGuest()); }

  int64_t column(const char* name) {
    return server.value(std::string("SELECT ") + name + " FROM accounts WHERE id = ?", {server.userId()});
  }
  int64_t startGame() {
    auto reader = server.roundTrip(HttpNewGameRequest::create());
    EXPECT_EQ(reader->getErrorText(), "");
    return GameData::shareData()->getNewGameId();
  }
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
    RequestDispatcher::Reply reply = server.dispatcher().dispatch(
        action, std::to_string(static_cast<int32_t>(userId)), std::to_string(sealed.padding),
        std::string(sealed.body.begin(), sealed.body.end()));
    Answer answer;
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
  server.clock().advanceSeconds(29 * 60);
  server.roundTrip(HttpRefreshRequest::create());
  EXPECT_EQ(user()->Heart, 3);
  EXPECT_EQ(user()->HeartRemain, 60);
  server.clock().advanceSeconds(60);
  server.roundTrip(HttpRefreshRequest::create());
  EXPECT_EQ(user()->Heart, 4);
  EXPECT_EQ(user()->HeartRemain, 30 * 60);
  // Long away: the bar fills up to five and stops.
  server.clock().advanceSeconds(10 * 3600);
  server.roundTrip(HttpRefreshRequest::create());
  EXPECT_EQ(user()->Heart, 5);
  EXPECT_EQ(user()->HeartRemain, 0);
  EXPECT_EQ(server.value("SELECT SUM(delta) FROM ledger WHERE user_id = ? AND reason = 'regeneration'",
                         {server.userId()}),
            2);
}

TEST_F(ServerRulesTest, WithoutHeartsNoGameStarts) {
  for (int i = 0; i < 5; ++i) startGame();
  auto reader = server.roundTrip(HttpNewGameRequest::create());
  EXPECT_NE(reader->getErrorText(), "");
  EXPECT_EQ(server.value("SELECT COUNT(*) FROM games WHERE user_id = ?", {server.userId()}), 5);
}

TEST_F(ServerRulesTest, WeeklyRankingRollsOverOnMonday) {
  const int64_t game = startGame();
  server.clock().advanceSeconds(70);
  ASSERT_EQ(result(game, 20000, 0), "");
  server.roundTrip(HttpRankRequest::create());
  ASSERT_FALSE(user()->weekRanking.empty());
  EXPECT_EQ(user()->NextRankCleanTime,
            (4 * 24 * 3600 + 12 * 3600 - 70) * 1000 % (1LL << 32));  // Wednesday noon
  // Monday: the week's score is last week's now.
  server.clock().advanceSeconds(5 * 24 * 3600);
  server.roundTrip(HttpRefreshRequest::create());
  EXPECT_EQ(user()->WeekScore, 0);
  EXPECT_TRUE(user()->BLastWeekRank);
  server.roundTrip(HttpRankLastWeekRequest::create());
  bool found = false;
  for (auto& entry : user()->lastWeekRanking)
    if (entry->UserId == server.userId()) found = entry->Score == 20100;
  EXPECT_TRUE(found);
  server.roundTrip(HttpRefreshRequest::create());
  EXPECT_FALSE(user()->BLastWeekRank);  // shown once
  // Two weeks on, nothing is left of it.
  server.clock().advanceSeconds(7 * 24 * 3600);
  server.roundTrip(HttpRankLastWeekRequest::create());
  for (auto& entry : user()->lastWeekRanking)
    if (entry->UserId == server.userId()) EXPECT_EQ(entry->Score, 0);
}

TEST_F(ServerRulesTest, SignInTakesOneAwardADayInOrder) {
  auto signIn = [&](int award) {
    auto* request = HttpSignInRequest::create();
    request->setAwardId(award);
    return server.roundTrip(request)->getErrorText();
  };
  EXPECT_NE(signIn(2), "");  // not today's
  EXPECT_EQ(signIn(1), "");
  EXPECT_NE(signIn(2), "");  // once a day
  server.clock().advanceSeconds(24 * 3600);
  EXPECT_EQ(signIn(2), "");
  EXPECT_EQ(column("checkin_days"), 2);
  EXPECT_EQ(column("gold"), 2000 + 300 + 500);
}

TEST_F(ServerRulesTest, ResultIsCountedOnceForTheOwnOpenGameOnly) {
  const int64_t game = startGame();
  server.clock().advanceSeconds(65);
  EXPECT_NE(result(game, 100000000, 10), "");    // far beyond what a minute allows
  EXPECT_NE(result(game + 1000, 1000, 10), "");  // unknown
  EXPECT_EQ(result(game, 15000, 120), "");
  EXPECT_NE(result(game, 15000, 120), "");  // replayed
  EXPECT_EQ(column("gold"), 2120);
  EXPECT_EQ(server.value("SELECT COUNT(*) FROM ledger WHERE game_id = ? AND reason = 'result'", {game}), 1);

  // Another player may not finish it (nor learn that it exists).
  const int64_t first = server.userId();
  ASSERT_TRUE(server.loginAsNewGuest());
  const int64_t theirs = startGame();
  ASSERT_TRUE(server.loginAsNewGuest());
  EXPECT_NE(server.userId(), first);
  EXPECT_NE(result(theirs, 1000, 10), "");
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
  const int seenGold = user()->Gold;
  const int seenDiamond = user()->Diamond;
  UserGameItem::shareUserGameItem()->addInGameUserList(12);
  UserGameItem::shareUserGameItem()->addInGameUserList(9);
  server.clock().advanceSeconds(70);
  const std::string error = result(game, 12000, 150);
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
  const Case cases[] = {
      {9, 400, 0, "gold", "offer_no_gold"},
      {12, 3, 1, "diamond", "offer_no_diamond"},
      {10, 30, 2, "friend_point", "offer_no_friend_point"},
  };
  for (const Case& offer : cases) {
    SCOPED_TRACE(offer.column);
    server.execute("UPDATE items SET price = ?, price_type = ? WHERE id = ?",
                   {int64_t{offer.price}, int64_t{offer.priceType}, int64_t{offer.item}});
    server.execute(std::string("UPDATE accounts SET ") + offer.column + " = ? WHERE id = ?",
                   {int64_t{offer.price - 1}, server.userId()});
    const int64_t game = startGame();
    const int64_t weekScore = column("week_score");
    UserGameItem::shareUserGameItem()->addInGameUserList(offer.item);
    server.clock().advanceSeconds(70);
    EXPECT_EQ(result(game, 12000, 150), ServerText::get(offer.text));
    EXPECT_EQ(column(offer.column), offer.price - 1);
    EXPECT_EQ(column("week_score"), weekScore);
    EXPECT_EQ(server.value("SELECT finished FROM games WHERE id = ?", {game}), 0);
    EXPECT_EQ(server.value("SELECT COUNT(*) FROM ledger WHERE game_id = ? AND reason = 'result'", {game}), 0);
    // Nothing of it was kept: once the balance covers the price, the same result counts.
    server.execute(std::string("UPDATE accounts SET ") + offer.column + " = ? WHERE id = ?",
                   {int64_t{offer.price}, server.userId()});
    EXPECT_EQ(result(game, 12000, 150), "");
    UserGameItem::shareUserGameItem()->clearUserGameItem();
    EXPECT_EQ(column(offer.column), offer.column == std::string("gold") ? 150 : 0);
  }
}

TEST_F(ServerRulesTest, SpendingMoreThanTheBalanceChangesNothing) {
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
  EXPECT_EQ(errors, (std::vector<std::string>{"", "", "", errors[3]}));
  EXPECT_NE(errors[3], "");
  EXPECT_EQ(column("gold"), 200);
  EXPECT_EQ(user()->BulletLevel, 4);  // told in the refused answer as well
}

TEST_F(ServerRulesTest, PetDrawsFollowTheWeightsOfThePetTable) {
  server.execute("UPDATE pets SET weight = CASE WHEN id = 3 THEN 1 ELSE 0 END");
  server.execute("UPDATE accounts SET diamond = 30 WHERE id = ?", {server.userId()});
  auto ten = server.roundTrip(HttpDiamondLotteryRequest::create());
  ASSERT_EQ(ten->getErrorText(), "");
  EXPECT_EQ(ten->petIds, std::vector<int>(10, 3));
  server.execute("UPDATE pets SET weight = CASE WHEN id = 9 THEN 5 ELSE 0 END");
  auto once = server.roundTrip(HttpLotteryPetRequset::create());
  ASSERT_EQ(once->getErrorText(), "");
  EXPECT_EQ(once->petId, 9);
  // With nothing left to draw, nothing is paid.
  server.execute("UPDATE pets SET weight = 0");
  EXPECT_NE(server.roundTrip(HttpLotteryPetRequset::create())->getErrorText(), "");
  EXPECT_EQ(column("gold"), 2000 - 1000);
  EXPECT_EQ(server.value("SELECT SUM(count) FROM account_pets WHERE user_id = ?", {server.userId()}), 11);
}

TEST_F(ServerRulesTest, RequestsUnderAWrongKeyOrForAnotherAccountAreRefused) {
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
  EXPECT_TRUE(raw<BuyGoldResponse>("gold", buy, sessionKey(), me, sessionKey()).error().empty());
  EXPECT_EQ(column("gold"), gold + 1000);
  EXPECT_EQ(column("diamond"), 10);
  ServerLog::setQuiet(false);
}

TEST_F(ServerRulesTest, UnknownActionsAndOversizedBodiesAreRefusedAtTheDoor) {
  httplib::Client client("127.0.0.1", server.port());
  auto unknown = client.Post("/VorraServer/dropTables.action", "x", "application/octet-stream");
  ASSERT_TRUE(unknown);
  EXPECT_EQ(unknown->status, 404);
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
  server.execute(
      "INSERT INTO ledger (user_id, at, asset, delta, balance, reason) VALUES (?, 0, 'diamond', 75, 95, "
      "'test')",
      {me});
  // A second server process on the same file.
  ServerConfig config;
  std::string error;
  ASSERT_TRUE(ServerConfigLoader::fromText(R"({"idea_default_key":"252f5d66baa14beff80b05df6b495b8a"})",
                                           config, error));
  std::unique_ptr<ServerInstance> second =
      ServerInstance::open(server.databasePath(), config, server.clock(), false, error);
  ASSERT_TRUE(second) << error;

  BuyGoldRequest buy;
  buy.set_uid(1);  // 10 diamonds for 1000 gold
  buy.set_userid(me);
  MessageEnvelope::Sealed sealed = MessageEnvelope::seal(buy, sessionKey());
  const std::string body(sealed.body.begin(), sealed.body.end());
  const IdeaKey key = sessionKey();
  std::atomic<int> bought{0};
  std::vector<std::thread> clients;
  for (int i = 0; i < 16; ++i) {
    const RequestDispatcher& dispatcher = i % 2 ? second->dispatcher() : server.dispatcher();
    clients.emplace_back([&, body] {
      RequestDispatcher::Reply reply =
          dispatcher.dispatch("gold", std::to_string(me), std::to_string(sealed.padding), body);
      BuyGoldResponse answer;
      MessageEnvelope::open(reply.body.data(), reply.body.size(), reply.padding, answer, key);
      if (answer.result() && answer.error().empty()) ++bought;
    });
  }
  for (std::thread& client : clients) client.join();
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
  auto notify = [&](const std::string& receipt, const std::string& signature) {
    httplib::Params form{{"book_id", order->bookId}, {"receipt", receipt}, {"sign", signature}};
    auto answer = provider.Post("/VorraServer/payNotify", form);
    return answer ? answer->status : -1;
  };
  const std::string secret = "dev-server-payment-secret";
  EXPECT_EQ(notify("R-1", PaymentOrders::sign("wrong secret", order->bookId, "R-1")), 403);
  EXPECT_EQ(column("diamond"), 20);
  EXPECT_EQ(notify("R-1", PaymentOrders::sign(secret, order->bookId, "R-1")), 200);
  EXPECT_EQ(notify("R-1", PaymentOrders::sign(secret, order->bookId, "R-1")), 200);  // repeated notice
  EXPECT_EQ(notify("R-2", PaymentOrders::sign(secret, order->bookId, "R-2")), 403);  // the order is paid
  EXPECT_EQ(column("diamond"), 80);
  EXPECT_EQ(server.value("SELECT COUNT(*) FROM ledger WHERE receipt = 'R-1'"), 1);
  server.roundTrip(HttpRefreshRequest::create());
  EXPECT_EQ(user()->Diamond, 80);
  ServerLog::setQuiet(false);
}

// Requests that arrive together share a commit; each keeps its own outcome.
TEST(ServerStorageTest, TransactionsRunTogetherKeepTheirOwnOutcomes) {
  ServerLog::setQuiet(true);
  TempDir folder;
  std::string error;
  std::unique_ptr<SqliteStorage> storage = SqliteStorage::open(folder.path() + "game.db", error);
  ASSERT_TRUE(storage) << error;
  ASSERT_EQ(storage->transact([](StorageTransaction& tx) {
    tx.execute("CREATE TABLE marks (id INTEGER PRIMARY KEY)");
    return true;
  }),
            Storage::Outcome::Committed);
  constexpr int kWorks = 48;
  std::vector<Storage::Outcome> outcomes(kWorks);
  std::vector<std::thread> threads;
  for (int i = 0; i < kWorks; ++i) {
    threads.emplace_back([&, i] {
      outcomes[i] = storage->transact([i](StorageTransaction& tx) {
        tx.execute("INSERT INTO marks (id) VALUES (?)", {int64_t{i}});
        if (i % 3 == 0) tx.execute("INSERT INTO nowhere VALUES (1)");  // fails in the database
        if (i % 3 == 1) throw std::runtime_error("a rule broke");
        return i % 6 != 2;  // some roll back
      });
    });
  }
  for (std::thread& thread : threads) thread.join();
  std::vector<int64_t> kept;
  storage->transact([&](StorageTransaction& tx) {
    for (const SqlRow& row : tx.query("SELECT id FROM marks ORDER BY id")) kept.push_back(row.integer(0));
    return false;
  });
  std::vector<int64_t> expected;
  for (int i = 0; i < kWorks; ++i) {
    SCOPED_TRACE(i);
    const Storage::Outcome outcome = i % 3 != 2   ? Storage::Outcome::Failed
                                     : i % 6 == 2 ? Storage::Outcome::RolledBack
                                                  : Storage::Outcome::Committed;
    EXPECT_EQ(outcomes[i], outcome);
    if (outcome == Storage::Outcome::Committed) expected.push_back(i);
  }
  EXPECT_EQ(kept, expected);
  ServerLog::setQuiet(false);
}

// The log's frames are gathered and written at the commit: transactions far
// larger than one write, and larger than the page cache (whose pages spill
// into the log before the commit), reach the file whole, a rolled back one
// leaves nothing behind, and another connection (as another process would)
// and a fresh start both read exactly what was committed.
TEST(ServerStorageTest, LargeAndRolledBackTransactionsReachTheFileAsCommitted) {
  ServerLog::setQuiet(true);
  TempDir folder;
  const std::string path = folder.path() + "game.db";
  std::string error;
  auto fill = [](StorageTransaction& tx, int rows, char mark) {
    for (int i = 0; i < rows; ++i)
      tx.execute("INSERT INTO blobs (mark, body) VALUES (?, ?)",
                 {std::string(1, mark), std::string(4000, mark)});
  };
  auto countOf = [](Storage& storage, char mark) {
    int64_t count = -1;
    storage.read([&](StorageTransaction& tx) {
      count = tx.query("SELECT COUNT(*) FROM blobs WHERE mark = ? AND length(body) = 4000",
                       {std::string(1, mark)})[0]
                  .integer(0);
      return true;
    });
    return count;
  };
  {
    std::unique_ptr<SqliteStorage> storage = SqliteStorage::open(path, error);
    ASSERT_TRUE(storage) << error;
    ASSERT_EQ(storage->transact([](StorageTransaction& tx) {
      tx.execute("CREATE TABLE blobs (id INTEGER PRIMARY KEY, mark TEXT NOT NULL, body TEXT NOT NULL)");
      return true;
    }),
              Storage::Outcome::Committed);
    // About 12 MB: several times the page cache, hundreds of single writes.
    ASSERT_EQ(storage->transact([&](StorageTransaction& tx) {
      fill(tx, 3000, 'a');
      return true;
    }),
              Storage::Outcome::Committed);
    ASSERT_EQ(storage->transact([&](StorageTransaction& tx) {
      fill(tx, 3000, 'b');
      return false;
    }),
              Storage::Outcome::RolledBack);
    ASSERT_EQ(storage->transact([&](StorageTransaction& tx) {
      fill(tx, 5, 'c');
      return true;
    }),
              Storage::Outcome::Committed);
    std::unique_ptr<SqliteStorage> other = SqliteStorage::open(path, error);
    ASSERT_TRUE(other) << error;
    EXPECT_EQ(countOf(*other, 'a'), 3000);
    EXPECT_EQ(countOf(*other, 'b'), 0);
    EXPECT_EQ(countOf(*other, 'c'), 5);
  }
  std::unique_ptr<SqliteStorage> reopened = SqliteStorage::open(path, error);
  ASSERT_TRUE(reopened) << error;
  EXPECT_EQ(countOf(*reopened, 'a'), 3000);
  EXPECT_EQ(countOf(*reopened, 'b'), 0);
  EXPECT_EQ(countOf(*reopened, 'c'), 5);
  ServerLog::setQuiet(false);
}

// The pages the log holds now (another connection's passive checkpoint
// reports it and changes nothing a reader could see).
int logPagesOf(const std::string& path) {
  sqlite3* db = nullptr;
  int logPages = -1, copied = -1;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
      sqlite3_exec(db, "SELECT COUNT(*) FROM sqlite_master", nullptr, nullptr, nullptr) == SQLITE_OK) {
    // The server's own checkpoint may be running: asked again until it is not.
    for (int attempt = 0; attempt < 1000 && logPages < 0; ++attempt) {
      if (sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, &logPages, &copied) != SQLITE_OK)
        logPages = -1;
      if (logPages < 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  sqlite3_close(db);
  return logPages;
}

// A busy server always has someone reading, so the log would never start
// again from its beginning by itself: it is started again once it is long,
// and soon holds far fewer pages than were written through it.
TEST(ServerStorageTest, TheLogStartsAgainWhileReadersNeverStop) {
  ServerLog::setQuiet(true);
  TempDir folder;
  const std::string path = folder.path() + "game.db";
  std::string error;
  SqliteStorage::Tuning tuning;
  tuning.checkpointEvery = std::chrono::milliseconds(20);
  tuning.restartLogPages = 64;
  tuning.restartRetryAfter = std::chrono::milliseconds(50);
  std::unique_ptr<SqliteStorage> storage = SqliteStorage::open(path, error, tuning);
  ASSERT_TRUE(storage) << error;
  ASSERT_EQ(storage->transact([](StorageTransaction& tx) {
    tx.execute("CREATE TABLE notes (id INTEGER PRIMARY KEY, body TEXT NOT NULL)");
    return true;
  }),
            Storage::Outcome::Committed);
  // Four readers, each reading for a while: someone is reading at every
  // moment but for a few microseconds now and then.
  std::atomic<bool> writing{true};
  std::vector<std::thread> readers;
  for (int i = 0; i < 4; ++i)
    readers.emplace_back([&] {
      while (writing)
        storage->read([](StorageTransaction& tx) {
          for (int query = 0; query < 50; ++query) tx.query("SELECT MAX(id) FROM notes");
          return true;
        });
    });
  // The writer never pauses; the log's length is looked at beside it.
  std::atomic<int> rows{0};
  std::thread writer([&] {
    const std::string body(2000, 'n');  // about two pages of 1 KiB
    while (writing)
      if (storage->transact([&](StorageTransaction& tx) {
            tx.execute("INSERT INTO notes (body) VALUES (?)", {body});
            return true;
          }) == Storage::Outcome::Committed)
        ++rows;
  });
  const auto start = std::chrono::steady_clock::now();
  int logPages = 0;
  do {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    logPages = logPagesOf(path);
  } while ((rows < 2000 || logPages >= rows) &&
           std::chrono::steady_clock::now() - start < std::chrono::seconds(10));
  const int written = rows;
  writing = false;
  writer.join();
  for (std::thread& reader : readers) reader.join();
  EXPECT_LT(logPages, written) << "the log still holds every page written";
  int64_t kept = 0;
  storage->read([&](StorageTransaction& tx) {
    kept = tx.query("SELECT COUNT(*) FROM notes")[0].integer(0);
    return true;
  });
  EXPECT_EQ(kept, rows.load());
  ServerLog::setQuiet(false);
}

// Another program holding a read open on the file keeps the log from
// starting again; the writer tries once, waits a moment, and goes on writing
// without trying again for a while.
TEST(ServerStorageTest, AReaderThatHoldsOnDelaysTheLogsStartOnlyOnce) {
  ServerLog::setQuiet(true);
  TempDir folder;
  const std::string path = folder.path() + "game.db";
  std::string error;
  SqliteStorage::Tuning tuning;
  tuning.checkpointEvery = std::chrono::milliseconds(20);
  tuning.restartLogPages = 64;
  std::unique_ptr<SqliteStorage> storage = SqliteStorage::open(path, error, tuning);
  ASSERT_TRUE(storage) << error;
  ASSERT_EQ(storage->transact([](StorageTransaction& tx) {
    tx.execute("CREATE TABLE notes (id INTEGER PRIMARY KEY, body TEXT NOT NULL)");
    tx.execute("INSERT INTO notes (body) VALUES ('first')");
    return true;
  }),
            Storage::Outcome::Committed);
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open_v2(path.c_str(), &other, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN; SELECT COUNT(*) FROM notes;", nullptr, nullptr, nullptr), SQLITE_OK);
  const std::string body(2000, 'n');
  const auto start = std::chrono::steady_clock::now();
  int rows = 1;
  while (rows < 1000 || std::chrono::steady_clock::now() - start < std::chrono::milliseconds(200)) {
    ASSERT_EQ(storage->transact([&](StorageTransaction& tx) {
      tx.execute("INSERT INTO notes (body) VALUES (?)", {body});
      return true;
    }),
              Storage::Outcome::Committed);
    ++rows;
  }
  const SqliteStorage::WriterLoad load = storage->writerLoad();
  EXPECT_EQ(load.logRestartsHeldUp, 1u) << "tried again and again while the reader held on";
  sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  int64_t kept = 0;
  storage->read([&](StorageTransaction& tx) {
    kept = tx.query("SELECT COUNT(*) FROM notes")[0].integer(0);
    return true;
  });
  EXPECT_EQ(kept, rows);
  ServerLog::setQuiet(false);
}

TEST(ServerStorageTest, ADamagedDatabaseFileIsRefusedAndLeftAsItWas) {
  const std::string path = ::testing::TempDir() + "damaged_game.db";
  const std::string garbage(8192, '\x5a');
  std::ofstream(path, std::ios::binary) << garbage;
  ServerConfig config;
  ManualClock clock(DevServer::kDefaultStartMs);
  std::string error;
  EXPECT_FALSE(ServerInstance::open(path, config, clock, true, error));
  EXPECT_NE(error.find(path), std::string::npos) << error;
  EXPECT_NE(error.find("not a database"), std::string::npos) << error;
  std::ifstream in(path, std::ios::binary);
  const std::string after((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(after, garbage);
  std::remove(path.c_str());
}

}  // namespace
