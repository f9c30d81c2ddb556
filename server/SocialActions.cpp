/*
 * Serves the friends' side of the game: rankings, invitations and gifts of hearts. Each handler
 * works within the transaction of its context and returns an empty string on success or a
 * ServerText key on refusal. The rankings are left to Rankings, while invitations and hearts keep
 * their own rows, which decide whether a reward or gift may be given again.
 */
#include "SocialActions.h"

#include "AccountSnapshot.h"
#include "AccountStore.h"
#include "ActionTable.h"
#include "Friendships.h"
#include "GameRules.h"
#include "Protocol.pb.h"
#include "Rankings.h"
#include "ServerText.h"
#include "Wallet.h"

namespace {

std::string rankWorld(ActionContext& c, const WorldRankRequest&, WorldRankResponse& answer) {
  Rankings(c.tx, c.now).friendsThisWeek(c.userId, *answer.mutable_rankusers());
  return {};
}

std::string rankTop10(ActionContext& c, const WorldRankRequest&, Top10RankingResponse& answer) {
  Rankings(c.tx, c.now).topTen(*answer.mutable_rankusers());
  return {};
}

// Besides reading, this stores the current week's number in the account, so asking for the ranking
// changes the database.
std::string rankLastWeek(ActionContext& c, const LastWeekWorldRankRequest&,
                         LastWeekWorldRankResponse& answer) {
  Rankings(c.tx, c.now).friendsLastWeek(c.userId, *answer.mutable_rankusers());
  // Shown once: the login flag that asks for it goes off.
  c.tx.execute("UPDATE accounts SET last_week_seen = ? WHERE id = ?", {GameRules::weekOf(c.now), c.userId});
  return {};
}

std::string preInvite(ActionContext& c, const PreInviteRequest&, PreInviteResponse& answer) {
  answer.set_reward(GameRules::kInviteRewardFriendPoint);
  for (const SqlRow& row :
       c.tx.query("SELECT friend_platform_id FROM invitations WHERE user_id = ? ORDER BY at", {c.userId}))
    answer.add_invitedfriendplatformid(row.text(0));
  return {};
}

// The friend's id is put in the answer before the checks, so a refusal names it too. An empty id
// and the player's own id are refused.
std::string invite(ActionContext& c, const InviteRequest& request, InviteResponse& answer) {
  answer.set_friendplatformid(request.friendplatformid());
  std::optional<Account> account = AccountStore(c.tx, c.now).load(c.userId);
  if (!account || request.friendplatformid().empty() || request.friendplatformid() == account->platformId)
    return "unknown_friend";
  const int64_t added = c.tx.execute(
      "INSERT INTO invitations (user_id, friend_platform_id, at) VALUES (?, ?, ?) ON CONFLICT DO NOTHING",
      {c.userId, request.friendplatformid(), c.now});
  // The insert adds no row when this friend was already invited, so the count is 0 and the reward
  // is paid once per friend.
  if (added != 1) return "unknown_friend";
  Wallet(c.tx, c.userId, c.now)
      .grant(Wallet::Currency::FriendPoint, GameRules::kInviteRewardFriendPoint,
             {"invite", 0, {}, "friend " + request.friendplatformid()});
  answer.set_result(true);
  // Loaded afresh by id, because `account` was read before the reward was granted.
  AccountSnapshot::fillFor(c.tx, c.userId, c.now, *answer.mutable_userinfo());
  return {};
}

// The cooldown applies to each pair of sender and friend, so a heart sent to one friend does not
// delay one for another.
std::string sendHeart(ActionContext& c, const SendHeartRequest& request, SendHeartResponse& answer) {
  answer.set_friendplatformid(request.friendplatformid());
  std::optional<Account> account = AccountStore(c.tx, c.now).load(c.userId);
  const int64_t friendId = Friendships::findFriend(c.tx, c.userId, request.friendplatformid());
  if (!account || friendId == 0) return "unknown_friend";
  SqlRows last = c.tx.query("SELECT at FROM heart_gifts WHERE from_id = ? AND to_platform_id = ?",
                            {c.userId, request.friendplatformid()});
  if (!last.empty() && c.now - last[0].integer(0) < GameRules::kHeartGiftCooldownMs) {
    // On refusal this is the wait left in whole seconds, rounded down: 90500 ms remaining gives
    // 90. After a successful gift it is the full cooldown.
    answer.set_sendtime((last[0].integer(0) + GameRules::kHeartGiftCooldownMs - c.now) / 1000);
    return "heart_sent_recently";
  }
  // Keeps a single row per pair and moves its time forward, which is why the query above needs to
  // look at one row only.
  c.tx.execute(
      "INSERT INTO heart_gifts (from_id, to_platform_id, at) VALUES (?, ?, ?)"
      " ON CONFLICT (from_id, to_platform_id) DO UPDATE SET at = excluded.at",
      {c.userId, request.friendplatformid(), c.now});
  // The heart travels as a message to the friend, with the sender's platform id as its origin; no
  // wallet is touched here.
  c.tx.execute(
      "INSERT INTO messages (user_id, kind, sub_kind, from_platform_id, text, heart, sent)"
      " VALUES (?, 1, 1, ?, ?, 1, ?)",
      {friendId, account->platformId, ServerText::get("friend_heart_message"), c.now});
  answer.set_sendtime(GameRules::kHeartGiftCooldownMs / 1000);
  AccountSnapshot::fill(c.tx, *account, c.now, *answer.mutable_userinfo());
  return {};
}

}  // namespace

void SocialActions::registerAll(ActionTable& table) {
  // Requests that carry a user id are claimed by it, and "preinvite" by its platform id. The top
  // ten is the same for every caller and claims nobody.
  auto byUser = [](const auto& r) { return Claim::user(r.userid()); };
  auto byPlatform = [](const auto& r) { return Claim::platform(r.platformid()); };
  table.add<WorldRankRequest, WorldRankResponse>("rankWorld", byUser, rankWorld);
  table.add<WorldRankRequest, Top10RankingResponse>(
      "rankTop10", [](const WorldRankRequest&) { return Claim::none(); }, rankTop10);
  table.add<LastWeekWorldRankRequest, LastWeekWorldRankResponse>("rankLastWeekWorld", byUser, rankLastWeek);
  table.add<PreInviteRequest, PreInviteResponse>("preinvite", byPlatform, preInvite);
  table.add<InviteRequest, InviteResponse>("invite", byUser, invite);
  table.add<SendHeartRequest, SendHeartResponse>("send", byUser, sendHeart);
}
