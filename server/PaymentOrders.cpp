/*
 * Carries an order from 'booked' to 'paid'. book stores the order with a copy of the pack's terms,
 * and confirm checks a notice against the signature that sign computes before it touches the
 * database. The receipt, the order's new state, the diamonds and the inbox message are written in
 * one transaction, so they stand or fall together.
 */
#include "PaymentOrders.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include "SecureRandom.h"
#include "ServerLog.h"
#include "ServerText.h"
#include "Storage.h"
#include "Wallet.h"

bool PaymentOrders::book(StorageTransaction& tx, int64_t userId, int packId, const std::string& channel,
                         int64_t now, Booking& booking) {
  SqlRows pack =
      tx.query("SELECT count, price, charge_code FROM diamond_packs WHERE id = ?", {int64_t{packId}});
  if (pack.empty()) return false;
  booking.bookId = SecureRandom::hex(12);
  // The terms are copied into the order, and confirm credits the order's own figure, so a later
  // change to the pack does not alter what was booked.
  booking.diamonds = pack[0].number(0);
  booking.price = pack[0].number(1);
  booking.chargeCode = pack[0].text(2);
  tx.execute(
      "INSERT INTO orders (book_id, user_id, pack_id, diamonds, price, channel, state, created)"
      " VALUES (?, ?, ?, ?, ?, ?, 'booked', ?)",
      {booking.bookId, userId, int64_t{packId}, int64_t{booking.diamonds}, int64_t{booking.price}, channel,
       now});
  return true;
}

std::string PaymentOrders::sign(const std::string& secret, const std::string& bookId,
                                const std::string& receipt) {
  const std::string text = bookId + ":" + receipt;
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  HMAC(EVP_sha256(), secret.data(), static_cast<int>(secret.size()),
       reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest, &length);
  static const char* const digits = "0123456789abcdef";
  std::string hex;
  // High half first, so byte 0xA7 becomes "a7". confirm compares the text itself, so a signature
  // in capitals does not match.
  for (unsigned int i = 0; i < length; ++i) {
    hex += digits[digest[i] >> 4];
    hex += digits[digest[i] & 15];
  }
  return hex;
}

PaymentOrders::Confirmation PaymentOrders::confirm(Storage& storage, const std::string& secret,
                                                   const std::string& bookId, const std::string& receipt,
                                                   const std::string& signature, int64_t now) {
  // An empty secret would give a signature that anyone could compute.
  if (secret.empty() || bookId.empty() || receipt.empty()) return Confirmation::Refused;
  const std::string expected = sign(secret, bookId, receipt);
  // The sizes must match first, because the comparison reads expected.size() bytes from both
  // sides.
  if (signature.size() != expected.size() ||
      CRYPTO_memcmp(signature.data(), expected.data(), expected.size()) != 0) {
    ServerLog::write("payment notice for order %s refused: bad signature", bookId.c_str());
    return Confirmation::Refused;
  }
  Confirmation result = Confirmation::Refused;
  const Storage::Outcome outcome = storage.transact([&](StorageTransaction& tx) {
    // The receipt is looked up before the order's state: after the first credit the order is
    // 'paid', and a repeated notice would otherwise be refused instead of reported as already
    // credited.
    SqlRows seen = tx.query("SELECT book_id FROM receipts WHERE receipt = ?", {receipt});
    if (!seen.empty()) {
      result = seen[0].text(0) == bookId ? Confirmation::AlreadyCredited : Confirmation::Refused;
      return false;
    }
    SqlRows order = tx.query("SELECT user_id, diamonds, state FROM orders WHERE book_id = ?", {bookId});
    if (order.empty() || order[0].text(2) != "booked") return false;
    const int64_t userId = order[0].integer(0);
    tx.execute("INSERT INTO receipts (receipt, book_id, at) VALUES (?, ?, ?)", {receipt, bookId, now});
    tx.execute("UPDATE orders SET state = 'paid', paid = ? WHERE book_id = ?", {now, bookId});
    Wallet(tx, userId, now)
        .grant(Wallet::Currency::Diamond, order[0].number(1), {"payment", 0, receipt, bookId});
    tx.execute("INSERT INTO messages (user_id, kind, sub_kind, text, sent) VALUES (?, 2, 2, ?, ?)",
               {userId, ServerText::get("purchase_message"), now});
    result = Confirmation::Credited;
    return true;
  });
  // result may already say Credited when the commit fails, so the outcome has the last word.
  if (outcome == Storage::Outcome::Failed) return Confirmation::Refused;
  return result;
}
