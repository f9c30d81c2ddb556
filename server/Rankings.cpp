#include "Rankings.h"

#include <string>

#include "GameRules.h"
#include "Protocol.pb.h"
#include "Storage.h"

namespace {
// Fixed expressions (never from a request); ?1 is this week's number.
const char* const kThisWeek = "CASE WHEN a.week = ?1 THEN a.week_score ELSE 0 END";
const char* const kLastWeek =
    "CASE WHEN a.week = ?1 THEN a.last_week_score WHEN a.week = ?1 - 1 THEN a.week_score ELSE 0 END";
// A list of ids rather than an OR, so that each account is found by its key.
const char* const kFriendsAndSelf =
    "a.id IN (SELECT ?2 UNION ALL SELECT friend_id FROM friends WHERE user_id = ?2)";
}  // namespace

void Rankings::fill(const char* score, const char* who, int64_t userId, int limit, List& list) {
  const std::string sql = std::string("SELECT a.id, a.nickname, ") + score +
                          " AS s, a.level, a.equip1, p.name, p.star FROM accounts a"
                          " LEFT JOIN pets p ON p.id = a.equip1 WHERE " +
                          who + " ORDER BY s DESC, a.id LIMIT ?3";
  int64_t place = 0;
  for (const SqlRow& row : tx_.query(sql, {GameRules::weekOf(now_), userId, int64_t{limit}})) {
    RankPlayerInfo* entry = list.Add();
    entry->set_userid(row.integer(0));
    entry->set_ranknumber(++place);
    entry->set_nickname(row.text(1));
    entry->set_score(row.integer(2));
    entry->set_monsterlevel(row.number(3));
    if (row.number(4) > 0) {
      entry->set_atkmaxpetid(row.number(4));
      entry->set_atkmaxpetname(row.text(5));
      entry->set_atkmaxpetstar(row.number(6));
    }
  }
}

void Rankings::friendsThisWeek(int64_t userId, List& list) {
  fill(kThisWeek, kFriendsAndSelf, userId, 200, list);
}

void Rankings::friendsLastWeek(int64_t userId, List& list) {
  fill(kLastWeek, kFriendsAndSelf, userId, 200, list);
}

void Rankings::topTen(List& list) { fill(kThisWeek, "?2 = ?2", 0, 10, list); }

int64_t Rankings::placeAmongFriends(int64_t userId) {
  // Counted, as the list orders them: a higher score, or the same score and a
  // lower id. A join, so that no temporary table is built for the friends.
  const std::string sql =
      std::string(
          "SELECT 1 + COUNT(*) FROM friends f JOIN accounts a ON a.id = f.friend_id,"
          " (SELECT ") +
      kThisWeek + " AS s FROM accounts a WHERE a.id = ?2) me WHERE f.user_id = ?2 AND a.id <> ?2 AND (" +
      kThisWeek + " > me.s OR (" + kThisWeek + " = me.s AND a.id < ?2))";
  SqlRows rows = tx_.query(sql, {GameRules::weekOf(now_), userId});
  return rows.empty() ? 0 : rows[0].integer(0);
}

int64_t Rankings::placeAmongFriendsWith(int64_t userId, int64_t weekScore) {
  const std::string sql = std::string(
                              "SELECT 1 + COUNT(*) FROM friends f JOIN accounts a ON a.id = f.friend_id"
                              " WHERE f.user_id = ?2 AND a.id <> ?2 AND (") +
                          kThisWeek + " > ?3 OR (" + kThisWeek + " = ?3 AND a.id < ?2))";
  SqlRows rows = tx_.query(sql, {GameRules::weekOf(now_), userId, weekScore});
  return rows.empty() ? 0 : rows[0].integer(0);
}

Rankings::Places Rankings::placesAmongFriends(int64_t userId, int64_t weekScore) {
  // The player's own score is a subquery rather than a join, so that the
  // friends are counted (as 0) even when the player's row is gone.
  static const std::string sql = [] {
    const std::string mine = std::string("(SELECT ") + kThisWeek + " FROM accounts a WHERE a.id = ?2)";
    const std::string friends = std::string("SELECT a.id AS id, ") + kThisWeek +
                                " AS s FROM friends f JOIN accounts a ON a.id = f.friend_id"
                                " WHERE f.user_id = ?2 AND a.id <> ?2";
    return "SELECT 1 + COUNT(CASE WHEN x.s > ?3 OR (x.s = ?3 AND x.id < ?2) THEN 1 END),"
           " 1 + COUNT(CASE WHEN x.s > " +
           mine + " OR (x.s = " + mine + " AND x.id < ?2) THEN 1 END) FROM (" + friends + ") x";
  }();
  SqlRows rows = tx_.query(sql, {GameRules::weekOf(now_), userId, weekScore});
  if (rows.empty()) return {};
  return {rows[0].integer(0), rows[0].integer(1)};
}
