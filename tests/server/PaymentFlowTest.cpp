// The desktop payment simulation end to end: the shop books an order, the
// simulated plug-in reports success and confirms the payment to the server,
// whose ledger then holds the diamonds once.
#include <gtest/gtest.h>

#include <cstdlib>

#include "DevServer.h"
#include "PaymentOrders.h"
#include "ServerLog.h"
#include "account/UserData.h"
#include "engine/plugin/HmacSha256.h"
#include "engine/plugin/SimulatedIAP.h"
#include "net/HttpBuyDiamondRequest.h"
#include "net/HttpRefreshRequest.h"

namespace {

// The published HMAC vector pins the engine's HMAC to the standard; the loops then hold the
// server's signature to the same result. What gets signed is the order id, a colon and the
// receipt, so both sides must join them in exactly this way.
TEST(PaymentSignatureTest, SimulatedProviderSignsAsTheServerChecks) {
  // RFC 4231, case 2.
  EXPECT_EQ(engine::hmacSha256Hex("Jefe", "what do ya want for nothing?"),
            "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
  // HMAC-SHA256 works on 64-byte blocks: a key of 131 bytes is hashed first, while the shorter
  // keys are padded, so both ways of preparing a key are covered.
  const std::string longKey(131, '\xaa');
  for (const std::string& key : {std::string("s"), std::string("dev-server-payment-secret"), longKey}) {
    // An empty order leaves just ":R-9" to sign, and one of 200 characters makes 204 bytes, which
    // run over several hash blocks.
    for (const std::string& order : {std::string(""), std::string("0123abcd"), std::string(200, 'o')})
      EXPECT_EQ(engine::hmacSha256Hex(key, order + ":R-9"), PaymentOrders::sign(key, order, "R-9"));
  }
}

TEST(PaymentFlowTest, SimulatedPaymentSuccessCreditsTheBookedDiamondsOnce) {
  ServerLog::setQuiet(true);
  DevServer server;
  ASSERT_TRUE(server.loginAsNewGuest());
  auto* booking = HttpBuyDiamondRequest::create();
  booking->setPackId(4);  // 350 diamonds
  auto order = server.roundTrip(booking);
  ASSERT_TRUE(order->result);

  // The path is appended directly, so baseUrl() has to end in a slash. These variables belong to
  // the whole test process, which is why they are removed at the end.
  setenv("GAME_PAY_NOTIFY_URL", (server.baseUrl() + "payNotify").c_str(), 1);
  setenv("GAME_PAY_NOTIFY_SECRET", "dev-server-payment-secret", 1);
  engine::SimulatedIAP::setOutcome(engine::SimulatedIAP::Outcome::Success);
  engine::SimulatedIAP plugin("IAPMMBilling", {102, 2, 3}, false, false, "data");
  // The map the gold shop builds on distribution 2.
  plugin.payForProduct({{"payCode", order->chargeCode}, {"count", "1"}, {"data", order->bookId}});
  // Waits at most 200 rounds of 5 ms, about a second, and stops as soon as the order is paid.
  // Running out of rounds is not reported here; the checks below then fail.
  for (int i = 0; i < 200 && server.value("SELECT paid FROM orders WHERE book_id = ?", {order->bookId}) == 0;
       ++i)
    server.pump(std::chrono::milliseconds(5));
  EXPECT_EQ(server.query("SELECT state FROM orders WHERE book_id = ?", {order->bookId})[0].text(0), "paid");
  // A new guest owns 20 diamonds, and the pack adds 350.
  EXPECT_EQ(server.value("SELECT diamond FROM accounts WHERE id = ?", {server.userId()}), 370);
  EXPECT_EQ(
      server.value("SELECT COUNT(*) FROM ledger WHERE reason = 'payment' AND user_id = ?", {server.userId()}),
      1);
  server.roundTrip(HttpRefreshRequest::create());
  EXPECT_EQ(UserData::shareUserData()->Diamond, 370);

  // A cancelled payment confirms nothing.
  auto* again = HttpBuyDiamondRequest::create();
  again->setPackId(4);
  auto second = server.roundTrip(again);
  engine::SimulatedIAP::setOutcome(engine::SimulatedIAP::Outcome::Cancel);
  plugin.payForProduct({{"payCode", second->chargeCode}, {"count", "1"}, {"data", second->bookId}});
  // There is no change to wait for this time, so a fixed 50 ms gives a wrongly sent confirmation
  // the chance to arrive before the state is read.
  server.pump(std::chrono::milliseconds(50));
  EXPECT_EQ(server.query("SELECT state FROM orders WHERE book_id = ?", {second->bookId})[0].text(0),
            "booked");
  unsetenv("GAME_PAY_NOTIFY_URL");
  unsetenv("GAME_PAY_NOTIFY_SECRET");
  engine::SimulatedIAP::setOutcome(engine::SimulatedIAP::Outcome::Success);
  ServerLog::setQuiet(false);
}

}  // namespace
