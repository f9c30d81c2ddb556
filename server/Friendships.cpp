/*
 * Finds friends by platform id in one joined query, so a stranger's account gives 0 like an
 * unknown id.
 */
#include "Friendships.h"

#include "Storage.h"

int64_t Friendships::findFriend(StorageTransaction& tx, int64_t userId, const std::string& platformId) {
  SqlRows rows = tx.query(
      "SELECT a.id FROM accounts a JOIN friends f ON f.friend_id = a.id WHERE f.user_id = ? AND "
      "a.platform_id = ?",
      {userId, platformId});
  return rows.empty() ? 0 : rows[0].integer(0);
}
