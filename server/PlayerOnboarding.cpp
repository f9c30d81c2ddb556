/*
 * Creates the account, names the player after the id it received, and lets welcome add the same
 * friends and first messages for guests and social players alike. All of it runs in the caller's
 * transaction, so a rollback leaves no half-made player.
 */
#include "PlayerOnboarding.h"

#include "AccountStore.h"
#include "SecureRandom.h"
#include "ServerText.h"
#include "Storage.h"

int64_t PlayerOnboarding::createGuest(std::string& platformId, std::string& nickname) {
  // 128 random bits: knowing the default key does not let anyone guess a guest.
  platformId = "guest-" + SecureRandom::hex(16);
  AccountStore accounts(tx_, now_);
  const int64_t id = accounts.create(kGuestPlatform, platformId, "");
  // The id exists only once the row does, so the nickname follows in an update: id 42 becomes
  // "Guest42".
  nickname = "Guest" + std::to_string(id);
  tx_.execute("UPDATE accounts SET nickname = ? WHERE id = ?", {nickname, id});
  return welcome(id);
}

int64_t PlayerOnboarding::createSocial(const std::string& platformName, const std::string& platformId) {
  AccountStore accounts(tx_, now_);
  const int64_t id = accounts.create(platformName, platformId, "");
  tx_.execute("UPDATE accounts SET nickname = ? WHERE id = ?", {"Player" + std::to_string(id), id});
  return welcome(id);
}

int64_t PlayerOnboarding::welcome(int64_t userId) {
  tx_.execute(
      "INSERT INTO friends (user_id, friend_id) SELECT ?, id FROM accounts WHERE seeded = 1"
      " ON CONFLICT DO NOTHING",
      {userId});
  // Friendship is one row per direction; without this one the newcomer would be missing from the
  // seeded players' friend rankings.
  tx_.execute(
      "INSERT INTO friends (user_id, friend_id) SELECT id, ? FROM accounts WHERE seeded = 1"
      " ON CONFLICT DO NOTHING",
      {userId});
  SqlRows giver = tx_.query("SELECT platform_id FROM accounts WHERE seeded = 1 ORDER BY id LIMIT 1");
  // Without seeded players the heart is left out and the other messages still arrive.
  if (!giver.empty()) {
    tx_.execute(
        "INSERT INTO messages (user_id, kind, sub_kind, from_platform_id, text, heart, sent)"
        " VALUES (?, 1, 1, ?, ?, 1, ?)",
        {userId, giver[0].text(0), ServerText::get("friend_heart_message"), now_});
  }
  tx_.execute("INSERT INTO messages (user_id, kind, sub_kind, text, gold, sent) VALUES (?, 2, 1, ?, 500, ?)",
              {userId, ServerText::get("welcome_message"), now_});
  tx_.execute("INSERT INTO messages (user_id, kind, sub_kind, text, sent) VALUES (?, 3, 0, ?, ?)",
              {userId, ServerText::get("welcome_event"), now_});
  return userId;
}
