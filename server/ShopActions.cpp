/*
 * Answers the shop's requests: it lists packs, exchanges diamonds for gold and books diamond
 * orders. registerAll binds each action name to a handler and to the claim that says whose request
 * it is. A handler returns an empty string on success or a ServerText key on refusal, and works
 * through the transaction in its context.
 */
#include "ShopActions.h"

#include "AccountSnapshot.h"
#include "ActionTable.h"
#include "PaymentOrders.h"
#include "Protocol.pb.h"
#include "Wallet.h"

namespace {

// A template because gold and diamond entries are different message types with the same setters.
// Columns are read by position, so both list queries must select id, discount, count, price and
// extra in that order.
template <class Entry>
void fillPack(const SqlRow& row, Entry& entry) {
  entry.set_uid(row.number(0));
  entry.set_isdiscount(row.number(1));
  entry.set_count(row.number(2));
  entry.set_price(row.number(3));
  entry.set_extra(row.text(4));
}

std::string goldList(ActionContext& c, const GoldListRequest&, GoldListResponse& answer) {
  for (const SqlRow& row : c.tx.query("SELECT id, discount, count, price, extra FROM gold_packs ORDER BY id"))
    fillPack(row, *answer.add_goldlist());
  return {};
}

std::string diamondList(ActionContext& c, const DiamondListRequest&, DiamondListResponse& answer) {
  for (const SqlRow& row :
       c.tx.query("SELECT id, discount, count, price, extra FROM diamond_packs ORDER BY id"))
    fillPack(row, *answer.add_diamondlist());
  return {};
}

// Count and price come from the pack's row; the request only names the pack. With count 1000 and
// price 10, 10 diamonds are spent and 1000 gold granted. Spending comes first, so a refusal
// returns before any gold is given.
std::string buyGold(ActionContext& c, const BuyGoldRequest& request, BuyGoldResponse& answer) {
  SqlRows pack = c.tx.query("SELECT count, price FROM gold_packs WHERE id = ?", {int64_t{request.uid()}});
  if (pack.empty()) return "unknown_pack";
  Wallet wallet(c.tx, c.userId, c.now);
  const LedgerReason reason{"gold", 0, {}, "pack " + std::to_string(request.uid())};
  if (!wallet.spend(Wallet::Currency::Diamond, pack[0].number(1), reason)) return "no_diamond";
  wallet.grant(Wallet::Currency::Gold, pack[0].number(0), reason);
  answer.set_result(true);
  // Filled after both wallet changes so that the player sees the new balances.
  AccountSnapshot::fillFor(c.tx, c.userId, c.now, *answer.mutable_userinfo());
  return {};
}

// Grants no diamonds itself: the answer carries only the booking id and the charge code.
std::string bookDiamonds(ActionContext& c, int packId, const char* channel, BuyDiamondResponse& answer) {
  PaymentOrders::Booking booking;
  if (!PaymentOrders::book(c.tx, c.userId, packId, channel, c.now, booking)) return "unknown_pack";
  answer.set_result(true);
  answer.set_bookid(booking.bookId);
  answer.set_chargecode(booking.chargeCode);
  return {};
}

}  // namespace

void ShopActions::registerAll(ActionTable& table) {
  auto nobody = [](const auto&) { return Claim::none(); };
  auto byUser = [](const auto& r) { return Claim::user(r.userid()); };
  table.add<GoldListRequest, GoldListResponse>("goldList", nobody, goldList).allowedWithoutSession = true;
  table.add<DiamondListRequest, DiamondListResponse>("diamondList", nobody, diamondList)
      .allowedWithoutSession = true;
  table.add<BuyGoldRequest, BuyGoldResponse>("gold", byUser, buyGold);
  for (const char* action : {"diamond", "cmdiamond"}) {
    // Held as a string and copied into the handler, which outlives this loop. The action name
    // doubles as the channel of the order.
    const std::string channel = action;
    table.add<BuyDiamondRequest, BuyDiamondResponse>(
        action, byUser, [channel](ActionContext& c, const BuyDiamondRequest& r, BuyDiamondResponse& answer) {
          return bookDiamonds(c, r.uid(), channel.c_str(), answer);
        });
  }
  table.add<BuyCUDiamondRequest, BuyDiamondResponse>(
      "cudiamond", byUser, [](ActionContext& c, const BuyCUDiamondRequest& r, BuyDiamondResponse& answer) {
        return bookDiamonds(c, r.vgid(), "cudiamond", answer);
      });
  table.add<BuyCTDiamondRequest, BuyCTDiamondResponse>(
      "ctdiamond", byUser, [](ActionContext& c, const BuyCTDiamondRequest& r, BuyCTDiamondResponse& answer) {
        PaymentOrders::Booking booking;
        if (!PaymentOrders::book(c.tx, c.userId, r.vgid(), "ctdiamond", c.now, booking))
          return std::string("unknown_pack");
        answer.set_result(true);
        answer.set_bookid(booking.bookId);
        // The carrier's billing counts in cents.
        answer.set_rmb(booking.price * 100);
        // The lambda's return type is deduced, so both returns must be std::string; `return {}`
        // would not compile here.
        return std::string();
      });
}
