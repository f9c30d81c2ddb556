/*
 * Reads, creates and updates account rows inside the caller's transaction. Hearts and weekly
 * scores are not kept current in the table: a loaded row first passes through catchUp, which works
 * out from the stored times what has changed since. The loading methods then store that result and
 * note regrown hearts in the ledger, while peek keeps it in the returned struct and idByPlatform
 * skips it altogether. Rows are read by column position, so a column list and its reader must
 * change together.
 */
#include "AccountStore.h"

#include "GameRules.h"
#include "Storage.h"
#include "Wallet.h"

namespace {

const char* const kColumns =
    "id, platform_id, platform_name, nickname, sign, nickname_chosen, gold, diamond, friend_point, hearts,"
    " heart_time, level, experience, high_score, week_score, week, last_week_score, bullet_level, pet_slots,"
    " equip1, equip2, equip3, games_toward_special, special_open, checkin_days, checkin_day, last_week_seen,"
    " heart_ask_time, login_time";

// The columns the rules of play read, none of them text: loading them is
// much cheaper than the whole row, which matters on the single writer.
const char* const kProgressColumns =
    "id, gold, diamond, friend_point, hearts, heart_time, level, experience, high_score, week_score, week,"
    " last_week_score, bullet_level, pet_slots, equip1, equip2, equip3, games_toward_special, special_open,"
    " checkin_days, checkin_day, last_week_seen, heart_ask_time";

// Where the texts follow kProgressColumns in kAllColumns.
constexpr std::size_t kTextsFrom = 23;

// Reads kProgressColumns in order from `c` on.
void readProgress(const SqlRow& row, std::size_t c, Account& a) {
  // Every read moves c on by one, so this order must match the column list. Starting at 1, gold is
  // column 1 and heartAskTime column 22, which leaves 23 for the first text.
  a.gold = row.number(c++);
  a.diamond = row.number(c++);
  a.friendPoint = row.number(c++);
  a.hearts = row.number(c++);
  a.heartTime = row.integer(c++);
  a.level = row.number(c++);
  a.experience = row.number(c++);
  a.highScore = row.number(c++);
  a.weekScore = row.number(c++);
  a.week = row.integer(c++);
  a.lastWeekScore = row.number(c++);
  a.bulletLevel = row.number(c++);
  a.petSlots = row.number(c++);
  for (int& slot : a.equip) slot = row.number(c++);
  a.gamesTowardSpecial = row.number(c++);
  a.specialOpen = row.integer(c++) != 0;
  a.checkinDays = row.number(c++);
  a.checkinDay = row.integer(c++);
  a.lastWeekSeen = row.integer(c++);
  a.heartAskTime = row.integer(c++);
}

// Expects a row selected with kAllColumns.
Account fromRow(const SqlRow& row) {
  Account a;
  a.id = row.integer(0);
  readProgress(row, 1, a);
  a.platformId = row.text(kTextsFrom);
  a.platformName = row.text(kTextsFrom + 1);
  a.nickname = row.text(kTextsFrom + 2);
  a.sign = row.text(kTextsFrom + 3);
  a.nicknameChosen = row.integer(kTextsFrom + 4) != 0;
  a.loginTime = row.integer(kTextsFrom + 5);
  return a;
}

// The texts, nicknameChosen and loginTime keep their defaults whatever the row holds, so the
// result suits neither a snapshot nor a nickname check.
Account progressFromRow(const SqlRow& row) {
  Account a;
  a.id = row.integer(0);
  readProgress(row, 1, a);
  return a;
}

// The last login is the time of the session it opened (older databases kept
// it in the account row).
const std::string kAllColumns =
    std::string(kProgressColumns) +
    ", platform_id, platform_name, nickname, sign, nickname_chosen,"
    " COALESCE((SELECT created FROM sessions WHERE user_id = accounts.id), login_time)";

}  // namespace

std::optional<Account> AccountStore::load(int64_t userId) { return loadWhere("id = ?", {userId}); }

std::optional<Account> AccountStore::loadProgress(int64_t userId) {
  static const std::string sql = std::string("SELECT ") + kProgressColumns + " FROM accounts WHERE id = ?";
  SqlRows rows = tx_.query(sql, {userId});
  if (rows.empty()) return std::nullopt;
  Account account = progressFromRow(rows[0]);
  // Hearts and week are brought up here just as in a full load, so this read may write as well.
  bringUp(account);
  return account;
}

// The condition becomes part of the SQL text, so it must be fixed wording with a ? for every
// value; the values go in args in the same order.
std::optional<Account> AccountStore::loadWhere(const char* condition, const SqlArgs& args) {
  SqlRows rows = tx_.query("SELECT " + kAllColumns + " FROM accounts WHERE " + condition, args);
  if (rows.empty()) return std::nullopt;
  Account account = fromRow(rows[0]);
  bringUp(account);
  return account;
}

void AccountStore::bringUp(Account& account) {
  // Taken first because catchUp overwrites the count, and the ledger needs the difference.
  const int heartsBefore = account.hearts;
  // When nothing was due, the load costs no write.
  if (catchUp(account)) {
    tx_.execute(
        "UPDATE accounts SET hearts = ?, heart_time = ?, week = ?, week_score = ?, last_week_score = ?"
        " WHERE id = ?",
        {int64_t{account.hearts}, account.heartTime, account.week, int64_t{account.weekScore},
         int64_t{account.lastWeekScore}, account.id});
    // A week change alone moves no hearts and gets no entry. Going from 2 hearts to 4 notes +2
    // with a balance of 4, which keeps the ledger's sum equal to the balance.
    if (account.hearts != heartsBefore)
      Wallet(tx_, account.id, now_)
          .note("heart", account.hearts - heartsBefore, account.hearts, {"regeneration", 0, {}, {}});
  }
}

// Nothing is lost by not storing the result: the row keeps its old heart_time and week, so the
// next load works out the same growth again.
std::optional<Account> AccountStore::peek(int64_t userId) {
  SqlRows rows = tx_.query("SELECT " + kAllColumns + " FROM accounts WHERE id = ?", {userId});
  if (rows.empty()) return std::nullopt;
  Account account = fromRow(rows[0]);
  catchUp(account);
  return account;
}

// Goes through loadWhere, so even a mere check whether an identity is taken may update the account
// it finds.
std::optional<Account> AccountStore::findByPlatform(const std::string& platformName,
                                                    const std::string& platformId) {
  return loadWhere("platform_name = ? AND platform_id = ?", {platformName, platformId});
}

// Reads the id alone and brings nothing up to date, so a login can look an account up without
// writing to its row.
std::optional<int64_t> AccountStore::idByPlatform(const std::string& platformName,
                                                  const std::string& platformId) {
  SqlRows rows = tx_.query("SELECT id FROM accounts WHERE platform_name = ? AND platform_id = ?",
                           {platformName, platformId});
  if (rows.empty()) return std::nullopt;
  return rows[0].integer(0);
}

int64_t AccountStore::create(const std::string& platformName, const std::string& platformId,
                             const std::string& nickname, bool seeded) {
  SqlRows next = tx_.query("SELECT MAX(id) FROM accounts");
  // MAX over an empty table still returns one row, holding null, and the first id is used then.
  // With 41 as the highest id the new one is 42. The lookup and the insert must share a
  // transaction, or two new accounts could pick the same id.
  const int64_t id = next.empty() || next[0].isNull(0) ? GameRules::kFirstUserId : next[0].integer(0) + 1;
  // last_week_seen starts at the current week, so a new player is not shown a ranking for a week
  // before the account existed.
  tx_.execute(
      "INSERT INTO accounts (id, platform_id, platform_name, nickname, gold, diamond, friend_point, hearts,"
      " heart_time, level, experience, week, last_week_seen, created, seeded)"
      " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, ?, ?, ?, ?)",
      {id, platformId, platformName, nickname, int64_t{GameRules::kStartGold},
       int64_t{GameRules::kStartDiamond}, int64_t{GameRules::kStartFriendPoint},
       int64_t{GameRules::kMaxHearts}, now_, int64_t{GameRules::kStartLevel}, GameRules::weekOf(now_),
       GameRules::weekOf(now_), now_, int64_t{seeded ? 1 : 0}});
  // The starting balances open the ledger, so every balance is the sum of its entries.
  Wallet wallet(tx_, id, now_);
  const LedgerReason start{"start", 0, {}, {}};
  wallet.note("gold", GameRules::kStartGold, GameRules::kStartGold, start);
  wallet.note("diamond", GameRules::kStartDiamond, GameRules::kStartDiamond, start);
  wallet.note("friend_point", GameRules::kStartFriendPoint, GameRules::kStartFriendPoint, start);
  wallet.note("heart", GameRules::kMaxHearts, GameRules::kMaxHearts, start);
  return id;
}

// Changes the struct alone and reports whether anything moved; storing it is up to the caller.
bool AccountStore::catchUp(Account& account) const {
  bool changed = false;
  // With full hearts nothing grows, and a clock that stands before heartTime takes nothing away.
  if (account.hearts < GameRules::kMaxHearts && now_ > account.heartTime) {
    const int64_t grown = (now_ - account.heartTime) / GameRules::kHeartPeriodMs;
    if (grown > 0) {
      // Capped in 64 bits before the cast, since a long absence can yield more periods than there
      // are hearts to fill.
      const int64_t hearts = std::min<int64_t>(GameRules::kMaxHearts, account.hearts + grown);
      account.hearts = static_cast<int>(hearts);
      // Below the maximum, the start moves by whole periods, so time already waited counts toward
      // the next heart: after 2.5 periods two hearts are added and half a period remains. At the
      // maximum the remainder is dropped.
      account.heartTime =
          hearts >= GameRules::kMaxHearts ? now_ : account.heartTime + grown * GameRules::kHeartPeriodMs;
      changed = true;
    }
  }
  const int64_t week = GameRules::weekOf(now_);
  if (account.week != week) {
    // A score stored in week 7 becomes last week's score when read in week 8. Read in week 9 it is
    // too old, and last week counts as 0.
    account.lastWeekScore = account.week == week - 1 ? account.weekScore : 0;
    account.weekScore = 0;
    account.week = week;
    changed = true;
  }
  return changed;
}

int AccountStore::heartRemainSeconds(const Account& account, int64_t nowMs) {
  if (account.hearts >= GameRules::kMaxHearts) return 0;
  const int64_t left = account.heartTime + GameRules::kHeartPeriodMs - nowMs;
  // Rounds up, so 1500 ms left gives 2499 / 1000 = 2 seconds, and 0 is not reported while a heart
  // is still growing.
  return left <= 0 ? 0 : static_cast<int>((left + 999) / 1000);
}

// Setting nickname_chosen also uses up the one change modifyNickname allows before the first
// login. The name must have been checked by the caller.
void AccountStore::setNickname(int64_t userId, const std::string& nickname) {
  tx_.execute("UPDATE accounts SET nickname = ?, nickname_chosen = 1 WHERE id = ?", {nickname, userId});
}

// Replaces the old identity, so a lookup by the former guest id no longer finds this account.
// Whether the new one is taken must be checked beforehand, as bind does.
void AccountStore::setPlatform(int64_t userId, const std::string& platformName,
                               const std::string& platformId) {
  tx_.execute("UPDATE accounts SET platform_name = ?, platform_id = ? WHERE id = ?",
              {platformName, platformId, userId});
}
