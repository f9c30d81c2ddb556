/*
 * Turns an account and a few queries into the UserInfo message sent to the client. One method does
 * the filling from the struct it is handed; the other two differ in where that struct comes from.
 * One loads it inside the running transaction, which may store regrown hearts and a week change.
 * The other waits for the commit and peeks, which writes nothing to the account. The filling
 * expects an account already brought up to the time it is given.
 */
#include "AccountSnapshot.h"

#include <cstdio>

#include "AccountStore.h"
#include "ActionContext.h"
#include "GameRules.h"
#include "Protocol.pb.h"
#include "ServerText.h"
#include "Storage.h"

// Items and pets are appended, so filling the same message twice would list them twice. Fields not
// set here, such as newplatformname, keep what the caller put in them.
void AccountSnapshot::fill(StorageTransaction& tx, const Account& a, int64_t now, UserInfo& info) {
  info.set_userid(a.id);
  info.set_nickname(a.nickname);
  info.set_sign(a.sign);
  info.set_gold(a.gold);
  info.set_diamond(a.diamond);
  info.set_friendpoint(a.friendPoint);
  info.set_level(a.level);
  info.set_experience(a.experience);
  info.set_experiencemax(a.level * GameRules::kExperiencePerLevel);
  info.set_highscore(a.highScore);
  info.set_weekscore(a.weekScore);
  info.set_logintime(a.loginTime);
  info.set_heart(a.hearts);
  info.set_addhearttime(a.heartTime);
  info.set_heartremain(AccountStore::heartRemainSeconds(a, now));
  info.set_bulletlevel(a.bulletLevel);
  // The next bullet level's price and the newest system message in one
  // statement: each is a single value, null when there is none.
  const int64_t nextLevel = a.bulletLevel + 1;
  // The statements are built once: every answer to a signed-in player runs them.
  static const std::string singlesSql =
      "SELECT (SELECT price FROM bullet_levels WHERE level = ?), (SELECT price_type FROM bullet_levels WHERE"
      " level = ?), (SELECT MAX(id) FROM messages WHERE user_id = ? AND kind = 2)";
  static const std::string itemsSql =
      "SELECT item_id, count FROM account_items WHERE user_id = ? AND count > 0 ORDER BY item_id";
  static const std::string petsSql =
      "SELECT p.id, p.name, p.star, p.description, p.atk, p.hp, p.special_atk, p.special_def, ap.count"
      " FROM account_pets ap JOIN pets p ON p.id = ap.pet_id WHERE ap.user_id = ? AND ap.count > 0"
      // The same order as p.id, which the key of account_pets gives without a sort.
      " ORDER BY ap.pet_id";
  // Both price lookups ask for the next level, hence the same value twice.
  SqlRows singles = tx.query(singlesSql, {nextLevel, nextLevel, a.id});
  if (!singles.empty()) {
    const SqlRow single = singles[0];
    info.set_bulletupgrademoney(single.number(0));
    info.set_bulletupgrademoneytype(single.number(1));
    // MAX over no messages is null, and the field then stays unset.
    if (!single.isNull(2)) info.set_systemmessage(single.integer(2));
  } else {
    info.set_bulletupgrademoney(0);
    info.set_bulletupgrademoneytype(0);
  }

  for (const SqlRow& row : tx.query(itemsSql, {a.id})) {
    UserItem* item = info.add_useritems();
    item->set_itemid(row.number(0));
    item->set_itemcount(row.number(1));
  }
  for (const SqlRow& row : tx.query(petsSql, {a.id})) {
    UserPet* pet = info.add_userpets();
    PetInfo* petInfo = pet->mutable_petinfo();
    petInfo->set_petid(row.number(0));
    row.textInto(1, *petInfo->mutable_name());
    petInfo->set_petstar(row.number(2));
    row.textInto(3, *petInfo->mutable_petdesc());
    petInfo->set_petatk(row.number(4));
    petInfo->set_hp(row.number(5));
    petInfo->set_specialatk(row.number(6));
    petInfo->set_specialdef(row.number(7));
    pet->set_count(row.number(8));
  }

  info.set_openspecial(a.specialOpen);
  if (a.specialOpen) info.set_openspecialdesc(ServerText::get("special_offer"));
  Mission* mission = info.mutable_mission();
  // A count past the goal gives a negative number here, which the text shows as 0.
  const int left = GameRules::kGamesTowardSpecial - a.gamesTowardSpecial;
  char content[160];
  // The mission text is itself the format string and is given one int, so its wording must fit
  // that.
  std::snprintf(content, sizeof content, ServerText::get("mission_content").c_str(), left > 0 ? left : 0);
  mission->set_content(content);
  mission->set_help(ServerText::get("mission_help"));
  // Multiplying before dividing keeps the fraction: with a goal of 10, 3 games give 300 / 10 = 30,
  // where 3 / 10 would already be 0.
  mission->set_percent(a.specialOpen ? 100 : a.gamesTowardSpecial * 100 / GameRules::kGamesTowardSpecial);

  const int64_t week = GameRules::weekOf(now);
  // The week change has moved the finished week's score into lastWeekScore by now, so this holds
  // until lastWeekSeen reaches the current week.
  info.set_blastweekrank(a.lastWeekSeen < week && a.lastWeekScore > 0);
  info.set_bcheckinaward(a.checkinDay != GameRules::dayOf(now));
  // Milliseconds left, unlike heartremain above, which is in seconds.
  info.set_nextrankcleantime(GameRules::weekStartMs(week + 1) - now);
}

bool AccountSnapshot::fillFor(StorageTransaction& tx, int64_t userId, int64_t nowMs, UserInfo& info) {
  std::optional<Account> account = AccountStore(tx, nowMs).load(userId);
  if (!account) return false;
  fill(tx, *account, nowMs, info);
  return true;
}

// The callback holds a reference to info, so the message must outlive the commit, while id and
// time are copied. If the account is not found by then, info is left as it was.
void AccountSnapshot::fillAfterCommit(ActionContext& context, int64_t userId, UserInfo& info) {
  const int64_t now = context.now;
  context.fillAfterCommit([userId, now, &info](StorageTransaction& tx) {
    if (std::optional<Account> account = AccountStore(tx, now).peek(userId)) fill(tx, *account, now, info);
  });
}
