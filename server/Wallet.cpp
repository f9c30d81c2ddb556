/*
 * Changes a player's currencies, items and pets with single SQL statements and writes a ledger row
 * for each change that took effect. A spend puts the shortage test in its WHERE clause, so the
 * number of changed rows tells whether the balance was enough. Currency entries go through
 * recordBalance(), whose insert reads the new balance from accounts, while item and pet entries go
 * through record(), which is handed a balance read after the change. In both cases the update must
 * run before the entry, or the ledger would show the old balance.
 */
#include "Wallet.h"

#include <array>

#include "GameRules.h"
#include "Storage.h"

namespace {

// Column names come from this fixed list only, never from a request.
const char* column(Wallet::Currency currency) {
  switch (currency) {
    case Wallet::Currency::Gold:
      return "gold";
    case Wallet::Currency::Diamond:
      return "diamond";
    case Wallet::Currency::FriendPoint:
      return "friend_point";
    case Wallet::Currency::Heart:
      // The column is "hearts", but assetName() writes "heart" to the ledger, so the two functions
      // cannot stand in for each other.
      return "hearts";
  }
  return "gold";
}

// The statements of one currency, built once: every request would otherwise
// build and hash them again.
struct CurrencyStatements {
  // Values bind in the order of the question marks: spend takes amount, id, amount; grant takes
  // amount, id; record takes the user id last, because it belongs to the WHERE of its SELECT.
  std::string balance, spend, grant, record;
};

const CurrencyStatements& statementsOf(Wallet::Currency currency) {
  // A function-local static is initialised once, on the first call, even when several threads
  // arrive together.
  static const auto table = [] {
    std::array<CurrencyStatements, 4> all;
    // The index is the numeric value of Currency, so the array size and this bound must both grow
    // with the enum; statementsOf() indexes without a range check.
    for (int i = 0; i < 4; ++i) {
      const std::string name = column(static_cast<Wallet::Currency>(i));
      all[i].balance = "SELECT " + name + " FROM accounts WHERE id = ?";
      // For gold this reads "UPDATE accounts SET gold = gold - ? WHERE id = ? AND gold >= ?".
      all[i].spend = "UPDATE accounts SET " + name + " = " + name + " - ? WHERE id = ? AND " + name + " >= ?";
      all[i].grant = "UPDATE accounts SET " + name + " = " + name + " + ? WHERE id = ?";
      // The balance is read by the insert itself: one statement, not a query and an insert.
      all[i].record =
          "INSERT INTO ledger (user_id, at, asset, delta, balance, reason, game_id, receipt, detail)"
          " SELECT id, ?, ?, ?, " +
          name + ", ?, ?, ?, ? FROM accounts WHERE id = ?";
    }
    return all;
  }();
  return table[static_cast<std::size_t>(currency)];
}

// Ledger fields that a reason may leave out are stored as null.
SqlValue orNull(int64_t id) { return id ? SqlValue(id) : SqlValue(std::monostate{}); }
SqlValue orNull(const std::string& text) {
  return text.empty() ? SqlValue(std::monostate{}) : SqlValue(text);
}

}  // namespace

// An unknown type leaves currency untouched, so the result must be tested before currency is used.
// Hearts cannot be a price: type 3 gives false although Currency::Heart is 3.
bool Wallet::currencyOfPriceType(int type, Currency& currency) {
  switch (type) {
    case 0:
      currency = Currency::Gold;
      return true;
    case 1:
      currency = Currency::Diamond;
      return true;
    case 2:
      currency = Currency::FriendPoint;
      return true;
    default:
      return false;
  }
}

const char* Wallet::assetName(Currency currency) {
  switch (currency) {
    case Currency::Gold:
      return "gold";
    case Currency::Diamond:
      return "diamond";
    case Currency::FriendPoint:
      return "friend_point";
    case Currency::Heart:
      return "heart";
  }
  return "gold";
}

const char* Wallet::shortageText(Currency currency) {
  switch (currency) {
    case Currency::Gold:
      return "no_gold";
    case Currency::Diamond:
      return "no_diamond";
    case Currency::FriendPoint:
      return "no_friend_point";
    case Currency::Heart:
      return "no_hearts";
  }
  return "no_gold";
}

const char* Wallet::offerShortageText(Currency currency) {
  switch (currency) {
    case Currency::Gold:
      return "offer_no_gold";
    case Currency::Diamond:
      return "offer_no_diamond";
    case Currency::FriendPoint:
      return "offer_no_friend_point";
    case Currency::Heart:
      break;
  }
  return "offer_no_gold";
}

// A missing account reads as 0, the same as an empty balance.
int Wallet::balance(Currency currency) {
  SqlRows rows = tx_.query(statementsOf(currency).balance, {userId_});
  return rows.empty() ? 0 : rows[0].number(0);
}

// Test and subtraction are one statement. With 500 gold, spending 300 changes one row and logs
// -300 with balance 200; spending 600 matches no row, logs nothing and returns false, as does a
// missing account.
bool Wallet::spend(Currency currency, int amount, const LedgerReason& reason) {
  // Subtracting a negative amount would raise the balance.
  if (amount < 0) return false;
  // Something free succeeds without an update or a ledger row.
  if (amount == 0) return true;
  int64_t changed;
  if (currency == Currency::Heart) {
    // A full bar starts growing again from the moment it is no longer full.
    changed = tx_.execute(
        "UPDATE accounts SET heart_time = CASE WHEN hearts >= ? THEN ? ELSE heart_time END,"
        " hearts = hearts - ? WHERE id = ? AND hearts >= ?",
        {int64_t{GameRules::kMaxHearts}, now_, int64_t{amount}, userId_, int64_t{amount}});
  } else {
    changed = tx_.execute(statementsOf(currency).spend, {int64_t{amount}, userId_, int64_t{amount}});
  }
  if (changed != 1) return false;
  recordBalance(currency, -amount, reason);
  return true;
}

// Amounts of zero or less are ignored, and a missing account gets no ledger row because the update
// changes nothing.
void Wallet::grant(Currency currency, int amount, const LedgerReason& reason) {
  if (amount <= 0) return;
  if (tx_.execute(statementsOf(currency).grant, {int64_t{amount}, userId_}) == 1)
    recordBalance(currency, amount, reason);
}

int Wallet::itemCount(int itemId) {
  SqlRows rows = tx_.query("SELECT count FROM account_items WHERE user_id = ? AND item_id = ?",
                           {userId_, int64_t{itemId}});
  return rows.empty() ? 0 : rows[0].number(0);
}

// Spending the last piece leaves the row in place with count 0. With 3 held, spending 2 logs -2
// and a balance of 1.
bool Wallet::spendItem(int itemId, int count, const LedgerReason& reason) {
  if (count <= 0) return count == 0;
  const int64_t changed = tx_.execute(
      "UPDATE account_items SET count = count - ? WHERE user_id = ? AND item_id = ? AND count >= ?",
      {int64_t{count}, userId_, int64_t{itemId}, int64_t{count}});
  if (changed != 1) return false;
  record("item:" + std::to_string(itemId), -count, itemCount(itemId), reason);
  return true;
}

void Wallet::grantItem(int itemId, int count, const LedgerReason& reason) {
  if (count <= 0) return;
  // In the conflict branch the bare count is the stored one and excluded.count the new one: 2 held
  // and 3 granted give 5.
  tx_.execute(
      "INSERT INTO account_items (user_id, item_id, count) VALUES (?, ?, ?)"
      " ON CONFLICT (user_id, item_id) DO UPDATE SET count = count + excluded.count",
      {userId_, int64_t{itemId}, int64_t{count}});
  record("item:" + std::to_string(itemId), count, itemCount(itemId), reason);
}

void Wallet::grantPet(int petId, int count, const LedgerReason& reason) {
  if (count <= 0) return;
  tx_.execute(
      "INSERT INTO account_pets (user_id, pet_id, count) VALUES (?, ?, ?)"
      " ON CONFLICT (user_id, pet_id) DO UPDATE SET count = count + excluded.count",
      {userId_, int64_t{petId}, int64_t{count}});
  SqlRows rows =
      tx_.query("SELECT count FROM account_pets WHERE user_id = ? AND pet_id = ?", {userId_, int64_t{petId}});
  record("pet:" + std::to_string(petId), count, rows.empty() ? 0 : rows[0].integer(0), reason);
}

// The change must already be in the account row, since the SELECT copies the balance from there.
// If the account does not exist, the SELECT yields no row and nothing is inserted.
void Wallet::recordBalance(Currency currency, int64_t delta, const LedgerReason& reason) {
  tx_.execute(statementsOf(currency).record,
              {now_, std::string(assetName(currency)), delta, reason.action, orNull(reason.gameId),
               orNull(reason.receipt), orNull(reason.detail), userId_});
}

// The caller supplies the balance because items and pets live outside the accounts table; note()
// passes its own through here too.
void Wallet::record(const std::string& asset, int64_t delta, int64_t balance, const LedgerReason& reason) {
  tx_.execute(
      "INSERT INTO ledger (user_id, at, asset, delta, balance, reason, game_id, receipt, detail)"
      " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
      {userId_, now_, asset, delta, balance, reason.action, orNull(reason.gameId), orNull(reason.receipt),
       orNull(reason.detail)});
}
