/*
 * Sells hearts for diamonds and lets friends ask for and send them. A bought heart goes straight
 * into the buyer's wallet, while a heart between friends travels as a row in messages and reaches
 * a balance when its receiver accepts it through InboxActions. Handlers return an empty string on
 * success and an error code otherwise, and registerAll ties them to their action names.
 */
#include "HeartActions.h"

#include "AccountSnapshot.h"
#include "AccountStore.h"
#include "ActionTable.h"
#include "Friendships.h"
#include "GameRules.h"
#include "Protocol.pb.h"
#include "ServerText.h"
#include "Wallet.h"

namespace {

// One offer is shown, the one with the lowest id; its id is what buyHeart expects back as heartid.
std::string heartList(ActionContext& c, const HeartListRequest&, HeartListResponse& answer) {
  SqlRows rows = c.tx.query("SELECT id, count, price FROM heart_offers ORDER BY id LIMIT 1");
  if (rows.empty()) return "unknown_offer";
  HeartList* offer = answer.mutable_heartlist();
  offer->set_heartid(rows[0].number(0));
  offer->set_heartcount(rows[0].number(1));
  offer->set_heartprice(rows[0].number(2));
  return {};
}

std::string buyHeart(ActionContext& c, const BuyHeartRequest& request, BuyHeartResponse& answer) {
  // The account goes with every answer, a refused one included.
  AccountSnapshot::fillFor(c.tx, c.userId, c.now, *answer.mutable_userinfo());
  SqlRows offer =
      c.tx.query("SELECT count, price FROM heart_offers WHERE id = ?", {int64_t{request.heartid()}});
  if (offer.empty()) return "unknown_offer";
  Wallet wallet(c.tx, c.userId, c.now);
  const LedgerReason reason{"heart", 0, {}, "offer " + std::to_string(request.heartid())};
  // The diamonds go first, so a shortage returns before any heart is granted. Price and count come
  // from the offer's row, not from the request.
  if (!wallet.spend(Wallet::Currency::Diamond, offer[0].number(1), reason)) return "no_diamond";
  wallet.grant(Wallet::Currency::Heart, offer[0].number(0), reason);
  answer.set_result(true);
  // Emptied before the second fill, so that nothing of the snapshot taken before the purchase
  // stays in the answer.
  answer.clear_userinfo();
  AccountSnapshot::fillFor(c.tx, c.userId, c.now, *answer.mutable_userinfo());
  return {};
}

std::string askHeart(ActionContext& c, const AskHeartRequest&, AskHeartResponse& answer) {
  std::optional<Account> account = AccountStore(c.tx, c.now).load(c.userId);
  if (!account) return "unknown_account";
  const int64_t ready = account->heartAskTime + GameRules::kHeartAskCooldownMs;
  // A heartAskTime of 0 means no call was made yet, so the first one passes without a wait.
  if (account->heartAskTime > 0 && c.now < ready) {
    // Not an error: the screen tells how long to wait.
    answer.set_result(false);
    // Rounded up to whole seconds: with 1500 ms left, 2499 / 1000 gives 2, and the last
    // millisecond still reads as 1 rather than 0.
    answer.set_asktime((ready - c.now + 999) / 1000);
    return {};
  }
  // Stored before the heart is sent, so the next call is measured from this one.
  c.tx.execute("UPDATE accounts SET heart_ask_time = ? WHERE id = ?", {c.now, c.userId});
  // A friend answers the call with a heart in the inbox.
  SqlRows giver = c.tx.query(
      "SELECT a.platform_id FROM accounts a JOIN friends f ON f.friend_id = a.id WHERE f.user_id = ?"
      " ORDER BY a.id LIMIT 1 OFFSET ?",
      {c.userId, static_cast<int64_t>(c.now / 1000 % 6)});
  // The offset runs from 0 to 5 with the clock's seconds, so successive calls can name different
  // friends. A player with three friends gets no row for offsets 3 to 5, and a seeded account then
  // stands in as the sender.
  if (giver.empty()) giver = c.tx.query("SELECT platform_id FROM accounts WHERE seeded = 1 LIMIT 1");
  c.tx.execute(
      "INSERT INTO messages (user_id, kind, sub_kind, from_platform_id, text, heart, sent)"
      " VALUES (?, 1, 1, ?, ?, 1, ?)",
      {c.userId, giver.empty() ? std::string() : giver[0].text(0), ServerText::get("friend_heart_message"),
       c.now});
  answer.set_result(true);
  answer.set_asktime(GameRules::kHeartAskCooldownMs / 1000);
  return {};
}

// The message carries no heart itself. Its sub kind 7 is the value accept in InboxActions compares
// with kAsksForHeart, and accepting it there sends a heart back to the platform id stored as
// sender.
std::string beg(ActionContext& c, const HeartBegRequest& request, HeartBegResponse& answer) {
  answer.set_friendplatformid(request.friendplatformid());
  const int64_t friendId = Friendships::findFriend(c.tx, c.userId, request.friendplatformid());
  if (friendId == 0) return "unknown_friend";
  // The friend finds a request to give a heart in their inbox.
  c.tx.execute(
      "INSERT INTO messages (user_id, kind, sub_kind, from_platform_id, text, sent) VALUES (?, 1, 7, ?, ?, "
      "?)",
      {friendId, request.platformid(), ServerText::get("heart_beg_message"), c.now});
  answer.set_asktime(GameRules::kHeartAskCooldownMs / 1000);
  return {};
}

std::string moreHeart(ActionContext& c, const MoreHeartRequest& request, MoreHeartResponse& answer) {
  answer.set_userid(c.userId);
  answer.set_friendplatformid(request.friendplatformid());
  std::optional<Account> account = AccountStore(c.tx, c.now).load(c.userId);
  const int64_t friendId = Friendships::findFriend(c.tx, c.userId, request.friendplatformid());
  if (!account || friendId == 0) return "unknown_friend";
  Wallet wallet(c.tx, c.userId, c.now);
  // Paid before the message is written, so a shortage sends nothing. The friend's balance is not
  // touched here: the heart waits in the inbox.
  if (!wallet.spend(Wallet::Currency::Diamond, GameRules::kMoreHeartDiamond,
                    {"moreHeart", 0, {}, "friend " + request.friendplatformid()}))
    return "no_diamond";
  c.tx.execute(
      "INSERT INTO messages (user_id, kind, sub_kind, from_platform_id, text, heart, sent)"
      " VALUES (?, 1, 1, ?, ?, 1, ?)",
      {friendId, account->platformId, ServerText::get("friend_heart_message"), c.now});
  answer.set_result(true);
  // Read from the wallet after the spend, so the client gets the reduced balance.
  answer.set_diamond(wallet.balance(Wallet::Currency::Diamond));
  return {};
}

}  // namespace

void HeartActions::registerAll(ActionTable& table) {
  auto byUser = [](const auto& r) { return Claim::user(r.userid()); };
  Action& list = table.add<HeartListRequest, HeartListResponse>(
      "heartList", [](const HeartListRequest&) { return Claim::none(); }, heartList);
  // The offer is the same for everyone and heartList reads no account, so it needs neither a claim
  // nor a session.
  list.allowedWithoutSession = true;
  table.add<BuyHeartRequest, BuyHeartResponse>("heart", byUser, buyHeart);
  table.add<AskHeartRequest, AskHeartResponse>("askHeart", byUser, askHeart);
  // This request is claimed by platform id, the same field that beg writes into the message as its
  // sender.
  table.add<HeartBegRequest, HeartBegResponse>(
      "beg", [](const HeartBegRequest& r) { return Claim::platform(r.platformid()); }, beg);
  table.add<MoreHeartRequest, MoreHeartResponse>("moreHeart", byUser, moreHeart);
}
