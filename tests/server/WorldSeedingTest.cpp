// The seeded world: laid out on the first start of an empty database, left
// alone on later starts, and refreshed by --seed-world without touching the
// players' own accounts.
#include <gtest/gtest.h>

#include "DevServer.h"
#include "GameRules.h"
#include "ServerConfigLoader.h"
#include "ServerInstance.h"
#include "ServerLog.h"
#include "TempDir.h"

namespace {

int64_t count(ServerInstance& server, const std::string& sql) {
  int64_t value = 0;
  server.storage().transact([&](StorageTransaction& tx) {
    value = tx.query(sql)[0].integer(0);
    return false;
  });
  return value;
}

TEST(WorldSeedingTest, FirstStartSeedsAndSeedWorldRefreshesTheWeekWithoutDuplicates) {
  ServerLog::setQuiet(true);
  TempDir folder;
  const std::string path = folder.path() + "game.db";
  ServerConfig config;
  ManualClock clock(DevServer::kDefaultStartMs);
  std::string error;
  const char* seededThisWeek =
      "SELECT COUNT(*) FROM accounts WHERE seeded = 1 AND week_score > 0 AND week = ";
  auto thisWeek = [&] {
    return std::string(seededThisWeek) + std::to_string(GameRules::weekOf(clock.nowMs()));
  };
  int64_t players = 0;
  {
    std::unique_ptr<ServerInstance> server = ServerInstance::open(path, config, clock, false, error);
    ASSERT_TRUE(server) << error;
    for (const char* table :
         {"items", "pets", "gold_packs", "diamond_packs", "checkin_awards", "bullet_levels"})
      EXPECT_GT(count(*server, std::string("SELECT COUNT(*) FROM ") + table), 0) << table;
    players = count(*server, "SELECT COUNT(*) FROM accounts WHERE seeded = 1");
    EXPECT_GE(players, 3);
    EXPECT_EQ(count(*server, thisWeek()), players);
    EXPECT_EQ(count(*server, "SELECT COUNT(*) FROM friends"), players * (players - 1));
    // A player of this world, with gold of their own.
    server->storage().transact([](StorageTransaction& tx) {
      tx.execute(
          "INSERT INTO accounts (id, platform_id, platform_name, nickname, gold, diamond, friend_point, "
          "hearts,"
          " heart_time, level, experience, week, last_week_seen, created, seeded)"
          " VALUES (99999, 'guest-x', 'visit', 'Own', 777, 0, 0, 5, 0, 1, 0, 0, 0, 0, 0)");
      return true;
    });
  }
  clock.advanceSeconds(14 * 24 * 3600);
  {
    // A later start leaves the world as it is: last fortnight's scores are old now.
    std::unique_ptr<ServerInstance> server = ServerInstance::open(path, config, clock, false, error);
    ASSERT_TRUE(server) << error;
    EXPECT_EQ(count(*server, thisWeek()), 0);
  }
  {
    std::unique_ptr<ServerInstance> server = ServerInstance::open(path, config, clock, true, error);
    ASSERT_TRUE(server) << error;
    EXPECT_EQ(count(*server, "SELECT COUNT(*) FROM accounts WHERE seeded = 1"), players);
    EXPECT_EQ(count(*server, thisWeek()), players);
    EXPECT_EQ(count(*server, "SELECT gold FROM accounts WHERE id = 99999"), 777);
    // The seeded players are the other player's friends as well, once each.
    EXPECT_EQ(count(*server, "SELECT COUNT(*) FROM friends WHERE user_id = 99999"), players);
    EXPECT_EQ(count(*server, "SELECT COUNT(*) FROM friends"), (players + 1) * players);
  }
  ServerLog::setQuiet(false);
}

}  // namespace
