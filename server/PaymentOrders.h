#pragma once

#include <cstdint>
#include <string>

class Storage;
class StorageTransaction;

// Diamond packs bought for money. The shop books an order (the player's
// request) and the payment provider later confirms it with a receipt, signed
// with the secret both share. The diamonds are credited when a confirmation
// arrives, and a receipt credits exactly once however often it is repeated.
class PaymentOrders {
 public:
  struct Booking {
    std::string bookId;
    std::string chargeCode;
    int price = 0;  // in the shop's money unit
    int diamonds = 0;
  };
  enum class Confirmation { Credited, AlreadyCredited, Refused };

  // False when the pack is unknown.
  static bool book(StorageTransaction& tx, int64_t userId, int packId, const std::string& channel,
                   int64_t nowMs, Booking& booking);

  // A provider's notice that the order was paid. Refused for a wrong
  // signature, an unknown order or an order already paid under another receipt.
  static Confirmation confirm(Storage& storage, const std::string& secret, const std::string& bookId,
                              const std::string& receipt, const std::string& signature, int64_t nowMs);

  // The signature of a notice: HMAC-SHA256 over "bookId:receipt", in hex.
  static std::string sign(const std::string& secret, const std::string& bookId, const std::string& receipt);
};
