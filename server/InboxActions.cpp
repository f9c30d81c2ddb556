/*
 * Pays out what waits for a player: the gifts in inbox messages and the daily check-in awards.
 * Messages are listed while their accepted column is 0, and accept sets it to the time of taking,
 * which removes them from the list. Check-ins rest on two account fields, the days collected and
 * the day of the last award, which checkinList shows and checkinAward moves on.
 */
#include "InboxActions.h"

#include "AccountSnapshot.h"
#include "AccountStore.h"
#include "ActionTable.h"
#include "GameRules.h"
#include "Protocol.pb.h"
#include "ServerText.h"
#include "Wallet.h"

namespace {

// Kind and sub kind have to agree with the numbers HeartActions inserts: 1 with 1 brings a heart,
// 1 with 7 asks for one. Rows already stored keep their numbers, so a change here must cover them
// too.
constexpr int kFriendMessage = 1;
constexpr int kAsksForHeart = 7;  // a friend's request: accepting gives them a heart
// The awards are looked up by days 1 to 7, so a longer cycle needs rows for the added days in
// checkin_awards.
constexpr int kCycleDays = 7;

std::string messages(ActionContext& c, const PrivateMessageRequest&, PrivateMessageResponse& answer) {
  for (const SqlRow& row : c.tx.query(
           "SELECT id, from_platform_id, sent, text, kind, sub_kind, gold, diamond, heart FROM messages"
           " WHERE user_id = ? AND accepted = 0 ORDER BY id",
           {c.userId})) {
    MessageInfo* info = answer.add_messageinfo();
    info->set_messageid(row.number(0));
    info->set_fromid(row.text(1));
    // Stored in milliseconds, sent in seconds.
    info->set_sendtime(row.integer(2) / 1000);
    info->set_messagedesc(row.text(3));
    info->set_messagetype(row.number(4));
    info->set_subtype(row.number(5));
    info->set_gold(row.number(6));
    info->set_diamond(row.number(7));
    info->set_heart(row.number(8));
  }
  return {};
}

// Takes several messages in one request. An id that cannot be taken is skipped without failing the
// others, and the answer lists the ids that were paid, so the client can tell them apart even
// though result is true.
std::string accept(ActionContext& c, const AcceptHeartRequest& request, AcceptHeartResponse& answer) {
  std::optional<Account> account = AccountStore(c.tx, c.now).load(c.userId);
  if (!account) return "unknown_account";
  Wallet wallet(c.tx, c.userId, c.now);
  // An id repeated in the request pays once, because its second round no longer finds a row with
  // accepted = 0.
  for (int id : request.messageid()) {
    SqlRows rows = c.tx.query(
        "SELECT kind, sub_kind, from_platform_id, gold, diamond, heart, pet_id FROM messages"
        " WHERE id = ? AND user_id = ? AND accepted = 0",
        {int64_t{id}, c.userId});
    if (rows.empty()) continue;  // someone else's, unknown or taken already
    // Marked first: the same message can never pay twice.
    if (c.tx.execute("UPDATE messages SET accepted = ? WHERE id = ? AND accepted = 0",
                     {c.now, int64_t{id}}) != 1)
      continue;
    const SqlRow& m = rows[0];
    const LedgerReason reason{"accept", 0, {}, "message " + std::to_string(id)};
    wallet.grant(Wallet::Currency::Gold, m.number(3), reason);
    wallet.grant(Wallet::Currency::Diamond, m.number(4), reason);
    wallet.grant(Wallet::Currency::Heart, m.number(5), reason);
    if (m.number(6) > 0) wallet.grantPet(m.number(6), 1, reason);
    // Accepting a request gives a heart in the other direction: the asker receives a new message
    // of sub kind 1, sent in this player's name. That message carries a heart and does not ask for
    // one, so accepting it creates no further message.
    if (m.number(0) == kFriendMessage && m.number(1) == kAsksForHeart) {
      SqlRows asker = c.tx.query("SELECT id FROM accounts WHERE platform_id = ?", {m.text(2)});
      if (!asker.empty())
        c.tx.execute(
            "INSERT INTO messages (user_id, kind, sub_kind, from_platform_id, text, heart, sent)"
            " VALUES (?, 1, 1, ?, ?, 1, ?)",
            {asker[0].integer(0), account->platformId, ServerText::get("friend_heart_message"), c.now});
    }
    answer.add_messageid(id);
  }
  answer.set_result(true);
  AccountSnapshot::fillFor(c.tx, c.userId, c.now, *answer.mutable_userinfo());
  return {};
}

// Days collected in the running cycle; a finished cycle starts again on a new day.
int daysInCycle(const Account& account, int64_t today) {
  // After the seventh award the count stays 7 for the rest of that day, so the list shows a full
  // cycle, and reads as 0 from the next day on. Below 7 the count is kept however many days were
  // missed: a player with 3 days who returns a week later still has 3.
  if (account.checkinDays >= kCycleDays && account.checkinDay != today) return 0;
  return account.checkinDays;
}

std::string checkinList(ActionContext& c, const CheckInListRequest&, CheckInListResponse& answer) {
  std::optional<Account> account = AccountStore(c.tx, c.now).load(c.userId);
  if (!account) return "unknown_account";
  // Days are counted from the epoch, so a new check-in day begins at 00:00 UTC for every player.
  const int64_t today = GameRules::dayOf(c.now);
  // The left join keeps awards that have no pet; their pet name is sent as an empty string.
  for (const SqlRow& row :
       c.tx.query("SELECT c.id, c.pictype, c.gold, c.diamond, c.item_id, c.item_num, c.pet_id, c.pet_num,"
                  " COALESCE(p.name, '') FROM checkin_awards c LEFT JOIN pets p ON p.id = c.pet_id ORDER BY "
                  "c.day")) {
    CheckInAward* award = answer.add_checkinawards();
    award->set_checkinawardid(row.number(0));
    award->set_awardpictype(row.number(1));
    award->set_gold(row.number(2));
    award->set_diamond(row.number(3));
    award->set_itemid(row.number(4));
    award->set_itemnum(row.number(5));
    award->set_petid(row.number(6));
    award->set_petnum(row.number(7));
    award->set_petname(row.text(8));
  }
  answer.set_checkindays(daysInCycle(*account, today));
  answer.set_bcheckin(account->checkinDay == today);
  return {};
}

std::string checkinAward(ActionContext& c, const CheckInAwardRequest& request, CheckInAwardResponse& answer) {
  std::optional<Account> account = AccountStore(c.tx, c.now).load(c.userId);
  if (!account) return "unknown_account";
  const int64_t today = GameRules::dayOf(c.now);
  // Checked before daysInCycle, which leaves days between 0 and 6 and the award day below between
  // 1 and 7.
  if (account->checkinDay == today) return "checkin_done";
  const int days = daysInCycle(*account, today);
  SqlRows award = c.tx.query(
      "SELECT id, gold, diamond, item_id, item_num, pet_id, pet_num FROM checkin_awards WHERE day = ?",
      {int64_t{days + 1}});
  // The server picks the award and the client's id must match it: with 3 days collected, only the
  // id of day 4 is accepted. A client showing an outdated list is refused instead of getting
  // another award than the one it displayed.
  if (award.empty() || award[0].number(0) != request.checkinawardid()) return "checkin_wrong_day";
  const SqlRow& a = award[0];
  Wallet wallet(c.tx, c.userId, c.now);
  const LedgerReason reason{"checkin", 0, {}, "day " + std::to_string(days + 1)};
  wallet.grant(Wallet::Currency::Gold, a.number(1), reason);
  wallet.grant(Wallet::Currency::Diamond, a.number(2), reason);
  if (a.number(3) > 0) wallet.grantItem(a.number(3), a.number(4), reason);
  if (a.number(5) > 0) wallet.grantPet(a.number(5), a.number(6), reason);
  // Writes the count and the day together: the day blocks a second award today, and the count
  // picks the next one. After a full cycle days is 0, so 1 is stored and the cycle restarts.
  c.tx.execute("UPDATE accounts SET checkin_days = ?, checkin_day = ? WHERE id = ?",
               {int64_t{days + 1}, today, c.userId});
  // Filled last, so that the snapshot includes the grants and the new check-in state.
  AccountSnapshot::fillFor(c.tx, c.userId, c.now, *answer.mutable_userinfo());
  return {};
}

}  // namespace

void InboxActions::registerAll(ActionTable& table) {
  auto byUser = [](const auto& r) { return Claim::user(r.userid()); };
  table.add<PrivateMessageRequest, PrivateMessageResponse>("message", byUser, messages);
  table.add<AcceptHeartRequest, AcceptHeartResponse>("accept", byUser, accept);
  table.add<CheckInListRequest, CheckInListResponse>("checkinList", byUser, checkinList);
  table.add<CheckInAwardRequest, CheckInAwardResponse>("doCheckInAward", byUser, checkinAward);
}
