/*
 * Keeps one session key per user in the database, written by open at login and read back by find.
 */
#include "SessionStore.h"

#include "SecureRandom.h"
#include "Storage.h"

// The key is derived from both halves and stored as hex; the upsert on user_id overwrites the
// previous key.
int64_t SessionStore::open(int64_t userId, int64_t clientHalf) {
  const int64_t serverHalf = static_cast<int64_t>(SecureRandom::next64());
  unsigned char key[IdeaKey::kSize];
  IdeaKey::sessionKey(clientHalf, serverHalf, key);
  tx_.execute(
      "INSERT INTO sessions (user_id, session_key, created) VALUES (?, ?, ?)"
      " ON CONFLICT (user_id) DO UPDATE SET session_key = excluded.session_key, created = excluded.created",
      {userId, IdeaKey::toHex(key), now_});
  return serverHalf;
}

std::optional<IdeaKey> SessionStore::find(int64_t userId) {
  // Built once: every request after a login looks its key up.
  static const std::string sql = "SELECT session_key FROM sessions WHERE user_id = ?";
  SqlRows rows = tx_.query(sql, {userId});
  if (rows.empty()) return std::nullopt;
  unsigned char key[IdeaKey::kSize];
  // A stored key that is not valid hex is treated like no session at all.
  if (!IdeaKey::fromHex(rows[0].text(0), key)) return std::nullopt;
  return IdeaKey(key);
}
