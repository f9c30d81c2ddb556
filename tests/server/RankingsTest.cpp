// The places a result tells, counted in one pass, against the friends ranking's
// own counts: ties broken by id on either side, last week's scores, no friends.
#include <gtest/gtest.h>

#include "DevServer.h"
#include "Rankings.h"
#include "Storage.h"

namespace {

TEST(RankingsTest, BothPlacesAtOnceAreThePlacesCountedApart) {
  DevServer server;
  ASSERT_TRUE(server.loginAsNewGuest());
  const int64_t me = server.userId();
  // The third lowest score among the seeded friends: OFFSET 2 skips the two lowest. Taking it from
  // the data keeps the ties below valid whatever scores are seeded.
  const int64_t friendScore = server.value(
      "SELECT a.week_score FROM friends f JOIN accounts a ON a.id = f.friend_id WHERE f.user_id = ?"
      " ORDER BY a.week_score LIMIT 1 OFFSET 2",
      {me});
  // A friend with a higher id than the player's, on the same score as a seeded one.
  server.execute(
      "INSERT INTO accounts (id, platform_id, platform_name, nickname, gold, diamond, friend_point,"
      " hearts, heart_time, level, experience, week_score, week, created)"
      " SELECT ?, 'later', 'visit', 'Later', 0, 0, 0, 0, 0, 1, 0, ?, week, 0 FROM accounts WHERE id = ?",
      {me + 1, friendScore, me});
  // Friendship is stored per direction, and this row makes the new account a friend of the player.
  // Its week was copied from the player's row, so its score counts for the same week.
  server.execute("INSERT INTO friends (user_id, friend_id) VALUES (?, ?)", {me, me + 1});

  auto check = [&](const char* situation) {
    // Nothing at all, one below the tied score, the tie itself, one above it, and a score far
    // beyond.
    for (int64_t mine : {int64_t{0}, friendScore - 1, friendScore, friendScore + 1, int64_t{10000000}}) {
      server.execute("UPDATE accounts SET week_score = ? WHERE id = ?", {mine, me});
      // The earlier score takes values on its own, so it can lie below, at or above the current
      // one; `mine` covers the case where both are equal.
      for (int64_t before : {int64_t{0}, friendScore, friendScore + 1, mine}) {
        SCOPED_TRACE(testing::Message() << situation << ": score " << mine << ", before " << before);
        // All three calculations run inside one read and with one time, so they count the same
        // rows in the same week.
        server.storage().read([&](StorageTransaction& tx) {
          Rankings rankings(tx, server.clock().nowMs());
          const Rankings::Places places = rankings.placesAmongFriends(me, before);
          EXPECT_EQ(places.with, rankings.placeAmongFriendsWith(me, before));
          EXPECT_EQ(places.now, rankings.placeAmongFriends(me));
          return true;
        });
      }
    }
  };
  check("this week");
  EXPECT_EQ(server.value("SELECT COUNT(*) FROM friends WHERE user_id = ?", {me}), 7);
  // Moves the friends with even ids back a week but leaves their week_score as it was, so a count
  // that looks at the score and ignores the week would give a different place.
  server.execute(
      "UPDATE accounts SET week = week - 1 WHERE id IN (SELECT friend_id FROM friends WHERE"
      " user_id = ?) AND id % 2 = 0",
      {me});
  check("some friends' scores from last week");
  server.execute("DELETE FROM friends WHERE user_id = ?", {me});
  check("no friends");
  server.storage().read([&](StorageTransaction& tx) {
    // With nobody to compare with, any score comes first, so both places are 1 and not 0.
    const Rankings::Places places = Rankings(tx, server.clock().nowMs()).placesAmongFriends(me, 5);
    EXPECT_EQ(places.with, 1);
    EXPECT_EQ(places.now, 1);
    return true;
  });
}

}  // namespace
