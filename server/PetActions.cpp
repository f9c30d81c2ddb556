/*
 * Answers the pet page's requests: prices come from the catalogue, payments and new pets go
 * through Wallet, and the slots are kept in the account's row. A handler returns the text key of a
 * refusal, or an empty text once its answer is filled, and works entirely inside the transaction
 * its context brings. Both lotteries share draw, and registerAll ties the handlers to their action
 * names.
 */
#include "PetActions.h"

#include "AccountSnapshot.h"
#include "AccountStore.h"
#include "ActionTable.h"
#include "Catalogue.h"
#include "Protocol.pb.h"
#include "SecureRandom.h"
#include "Wallet.h"

namespace {

constexpr int kTenDraws = 10;

void fillSlots(Catalogue& catalogue, const Account& account, Equip& equip) {
  equip.set_equipt1(account.equip[0]);
  equip.set_equipt2(account.equip[1]);
  equip.set_equipt3(account.equip[2]);
  equip.set_indexunlock(account.petSlots);
  // petSlots counts the slots already open, and the catalogue prices the next one by that count.
  // When there is no next slot, the amount and the type are both sent as 0.
  std::optional<Catalogue::Price> next = catalogue.petSlotPrice(account.petSlots);
  equip.set_equiptmoney(next ? next->amount : 0);
  equip.set_moneytype(next ? next->currency : 0);
}

std::string atkPage(ActionContext& c, const AtkPageRequest&, AtkPageResponse& answer) {
  std::optional<Account> account = AccountStore(c.tx, c.now).load(c.userId);
  if (!account) return "unknown_account";
  Catalogue catalogue(c.tx);
  // A missing price does not fail the page: a default Price is shown, while draw refuses that
  // lottery.
  const Catalogue::Price once = catalogue.namedPrice("lottery_once").value_or(Catalogue::Price{});
  const Catalogue::Price ten = catalogue.namedPrice("lottery_ten").value_or(Catalogue::Price{});
  answer.set_lotteryonce(once.amount);
  answer.set_lotteryoncetype(once.currency);
  answer.set_lotteryten(ten.amount);
  answer.set_lotterytentype(ten.currency);
  fillSlots(catalogue, *account, *answer.mutable_equiptlist());
  catalogue.fillOwnedPets(c.userId, *answer.mutable_petlist());
  return {};
}

// Draws `count` pets by weight, pays for them and gives them; their ids in draw order.
std::string draw(ActionContext& c, const char* priceName, int count, const char* action,
                 std::vector<int>& drawn) {
  Catalogue catalogue(c.tx);
  std::optional<Catalogue::Price> price = catalogue.namedPrice(priceName);
  Wallet::Currency currency;
  if (!price || !Wallet::currencyOfPriceType(price->currency, currency)) return "no_pets";
  const std::vector<Catalogue::Pet> pets = catalogue.pets();
  uint64_t total = 0;
  for (const Catalogue::Pet& pet : pets) total += static_cast<uint64_t>(pet.weight);
  // Covers an empty catalogue as well as weights that are all 0. It has to come before the
  // payment, so that nobody pays for a draw that cannot yield a pet.
  if (total == 0) return "no_pets";
  Wallet wallet(c.tx, c.userId, c.now);
  // Paid once for the whole batch: the named price covers all `count` draws and is not multiplied.
  if (!wallet.spend(currency, price->amount, {action, 0, {}, {}})) return Wallet::shortageText(currency);
  for (int i = 0; i < count; ++i) {
    // Each pet owns a stretch of the range as long as its weight. With weights 5, 3 and 2 the
    // total is 10; a pick of 6 is not below 5, becomes 1, and 1 is below 3, so the second pet is
    // drawn. A pet of weight 0 is never drawn.
    uint64_t pick = SecureRandom::below(total);
    for (const Catalogue::Pet& pet : pets) {
      if (pick < static_cast<uint64_t>(pet.weight)) {
        drawn.push_back(pet.id);
        wallet.grantPet(pet.id, 1, {action, 0, {}, {}});
        break;
      }
      pick -= static_cast<uint64_t>(pet.weight);
    }
  }
  return {};
}

std::string onceLottery(ActionContext& c, const GoldLotteryRequest&, GoldLotteryResponse& answer) {
  std::vector<int> drawn;
  const std::string refusal = draw(c, "lottery_once", 1, "onceLottery", drawn);
  if (!refusal.empty()) return refusal;
  // A successful draw with a count of 1 leaves one id here.
  answer.set_petid(drawn.front());
  // Read after the draw, so that the pets and the balance sent back include it.
  Catalogue(c.tx).fillOwnedPets(c.userId, *answer.mutable_petlist());
  AccountSnapshot::fillFor(c.tx, c.userId, c.now, *answer.mutable_userinfo());
  return {};
}

std::string tenLottery(ActionContext& c, const DiamondLotteryRequest&, DiamondLotteryResponse& answer) {
  std::vector<int> drawn;
  const std::string refusal = draw(c, "lottery_ten", kTenDraws, "tenLottery", drawn);
  if (!refusal.empty()) return refusal;
  // Ids stay in draw order, and a pet drawn twice is listed twice.
  for (int id : drawn) answer.add_petidlist(id);
  Catalogue(c.tx).fillOwnedPets(c.userId, *answer.mutable_petlist());
  AccountSnapshot::fillFor(c.tx, c.userId, c.now, *answer.mutable_userinfo());
  return {};
}

std::string buyEquip(ActionContext& c, const EquiptPetRequest&, BuyEquiptResponse& answer) {
  std::optional<Account> account = AccountStore(c.tx, c.now).load(c.userId);
  if (!account) return "unknown_account";
  Catalogue catalogue(c.tx);
  // With one slot open, this looks up the price under 1, the spending is noted as "slot 2", and
  // the answer then carries the price found under 2.
  std::optional<Catalogue::Price> price = catalogue.petSlotPrice(account->petSlots);
  Wallet::Currency currency;
  if (!price || !Wallet::currencyOfPriceType(price->currency, currency)) return "pet_slots_full";
  Wallet wallet(c.tx, c.userId, c.now);
  if (!wallet.spend(currency, price->amount,
                    {"buyEquip", 0, {}, "slot " + std::to_string(account->petSlots + 1)}))
    return Wallet::shortageText(currency);
  c.tx.execute("UPDATE accounts SET pet_slots = pet_slots + 1 WHERE id = ?", {c.userId});
  // account was loaded before the update and still holds the old count, hence the + 1.
  std::optional<Catalogue::Price> next = catalogue.petSlotPrice(account->petSlots + 1);
  answer.set_equipmoney(next ? next->amount : 0);
  answer.set_moneytype(next ? next->currency : 0);
  AccountSnapshot::fillFor(c.tx, c.userId, c.now, *answer.mutable_userinfo());
  return {};
}

std::string equipPet(ActionContext& c, const EquiptPetRequest& request, EquiptPetReponse& answer) {
  std::optional<Account> account = AccountStore(c.tx, c.now).load(c.userId);
  if (!account) return "unknown_account";
  // Slots count from 1 in the request, but from 0 in account->equip and in columns.
  const int slot = request.equiptid();
  if (slot < 1 || slot > account->petSlots) return "pet_slot_locked";
  // A row whose count has fallen to 0 does not count as owning the pet.
  SqlRows owned = c.tx.query("SELECT count FROM account_pets WHERE user_id = ? AND pet_id = ? AND count > 0",
                             {c.userId, int64_t{request.petid()}});
  if (owned.empty()) return "pet_not_owned";
  // The target slot is skipped, so equipping a pet again where it already sits succeeds and
  // changes nothing.
  for (int i = 0; i < 3; ++i)
    if (i != slot - 1 && account->equip[i] == request.petid()) return "pet_already_equipped";
  // The column name comes from the checked slot number only.
  static const char* const columns[] = {"equip1", "equip2", "equip3"};
  c.tx.execute(std::string("UPDATE accounts SET ") + columns[slot - 1] + " = ? WHERE id = ?",
               {int64_t{request.petid()}, c.userId});
  answer.set_result(true);
  return {};
}

}  // namespace

void PetActions::registerAll(ActionTable& table) {
  // Generic, so that one function serves all the request types here; each has a userid().
  auto byUser = [](const auto& r) { return Claim::user(r.userid()); };
  table.add<AtkPageRequest, AtkPageResponse>("atkPage", byUser, atkPage);
  table.add<GoldLotteryRequest, GoldLotteryResponse>("onceLottery", byUser, onceLottery);
  table.add<DiamondLotteryRequest, DiamondLotteryResponse>("tenLottery", byUser, tenLottery);
  table.add<EquiptPetRequest, BuyEquiptResponse>("buyEquip", byUser, buyEquip);
  table.add<EquiptPetRequest, EquiptPetReponse>("equipPet", byUser, equipPet);
  // PK matches are not offered: their actions answer with a text saying so.
  auto closed = [](ActionContext&, const auto&, auto&) { return std::string("pk_closed"); };
  // These names are registered all the same, because RequestDispatcher answers an unknown action
  // with a bare 404 instead of a text.
  table.add<getPKListRequest, getPKListResponse>("getPKList", byUser, closed);
  table.add<BuyPKTimesRequest, BuyPKTimesResponse>("BuyPKTimes", byUser, closed);
  table.add<DefPageRequest, DefPageResponse>("defPage", byUser, closed);
  table.add<DefBuyEquipRequest, DefBuyEquipResponse>("defBuyEquip", byUser, closed);
}
