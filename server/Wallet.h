#pragma once

#include <cstdint>
#include <string>

class StorageTransaction;

// Why a balance changed: written beside every change in the append-only
// ledger, so that each balance can be explained entry by entry.
struct LedgerReason {
  std::string action;   // the request action or system job
  int64_t gameId = 0;   // the game it belongs to, if any
  std::string receipt;  // a payment receipt, if any
  std::string detail;   // item, pack, pet or message it concerns
};

// Every change of gold, diamonds, friend points, hearts, items and pets. A
// spend never takes a balance below zero: it changes nothing and answers
// false when the balance is short. Each change is one ledger row with the
// balance after it. Runs inside the caller's transaction.
class Wallet {
 public:
  enum class Currency { Gold = 0, Diamond = 1, FriendPoint = 2, Heart = 3 };

  Wallet(StorageTransaction& tx, int64_t userId, int64_t nowMs) : tx_(tx), userId_(userId), now_(nowMs) {}

  // Currency numbers of prices: 0 gold, 1 diamonds, 2 friend points.
  static bool currencyOfPriceType(int type, Currency& currency);
  static const char* assetName(Currency currency);
  // The text key of the shortage of a currency ("no_gold", ...).
  static const char* shortageText(Currency currency);
  // The same for an offer bought during a game, whose result is then refused.
  static const char* offerShortageText(Currency currency);

  bool spend(Currency currency, int amount, const LedgerReason& reason);
  void grant(Currency currency, int amount, const LedgerReason& reason);
  int balance(Currency currency);

  bool spendItem(int itemId, int count, const LedgerReason& reason);
  void grantItem(int itemId, int count, const LedgerReason& reason);
  int itemCount(int itemId);
  void grantPet(int petId, int count, const LedgerReason& reason);

  // A grant the caller has just added to the account row in an update of its
  // own (so that the row is written once): records it like grant() would.
  void noteGrant(Currency currency, int amount, const LedgerReason& reason) {
    if (amount > 0) recordBalance(currency, amount, reason);
  }
  // A change made elsewhere in the same transaction (hearts grown with time).
  void note(const std::string& asset, int64_t delta, int64_t balance, const LedgerReason& reason) {
    record(asset, delta, balance, reason);
  }

 private:
  void record(const std::string& asset, int64_t delta, int64_t balance, const LedgerReason& reason);
  // The entry of a change just made to one of the account's balances.
  void recordBalance(Currency currency, int64_t delta, const LedgerReason& reason);

  StorageTransaction& tx_;
  int64_t userId_;
  int64_t now_;
};
