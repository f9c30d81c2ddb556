/*
 * Plays the pet shop through its screens: the shop layer, the single and ten-fold draw, the
 * purchase of a slot, the choice of a slot for a pet, the lessons and the way in. Held pets and
 * prices live in PetParam, pet names and values in the actor table, and money and equipped pets in
 * UserData, so a test prepares these before it opens the shop. Server answers are registered
 * before the press that leads to the request, and time is advanced by hand where a dialog waits or
 * animates. The checks then compare widgets, sent requests and the shared state, which have to
 * agree after each answer.
 */
#include <algorithm>
#include <cmath>

#include "ShopFixture.h"
#include "app/LocalSettings.h"
#include "config/PlayerInfo.h"
#include "config/TextLoader.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextLabel.h"
#include "game/ProgressBar.h"
#include "shop/BuyConfirmDialogLayer.h"
#include "shop/LotteryMorePetDialogLayer.h"
#include "shop/LotteryPetDialogLayer.h"
#include "shop/PetEquipDialogLayer.h"
#include "shop/PetInfoDialogLayer.h"
#include "shop/PetShopEntry.h"
#include "shop/PetShopLayer.h"

namespace {

std::string text(const char* key) { return TextLoader::shareTextLoader()->getString(key); }

// Gives a marker text for null or for a widget of another type, so a wrong name shows up as a
// failed comparison.
std::string label(engine::ui::Widget* widget) {
  auto* text = dynamic_cast<engine::ui::TextLabel*>(widget);
  return text ? text->getText() : "<no label>";
}

// Attack and life are derived from the id, so a number on screen can be traced to its pet: pet 5
// has attack 105 and life 1005. A count of 0 makes a pet that is known but not held.
UserPet ownedPet(int id, int count, const std::string& name, int stars) {
  UserPet pet;
  pet.set_count(count);
  PetInfo* info = pet.mutable_petinfo();
  info->set_petid(id);
  info->set_name(name);
  info->set_petstar(stars);
  info->set_petatk(100 + id);
  info->set_hp(1000 + id);
  info->set_petdesc("a pet");
  return pet;
}

class PetShopTest : public ShopTest {
 protected:
  void SetUp() override {
    ShopTest::SetUp();
    // The player holds two of pet 1 and one of pet 5; pet 3 is known but not held.
    own({ownedPet(1, 2, "Sprout", 2), ownedPet(3, 0, "Pebble", 4), ownedPet(5, 1, "Ember", 6)});
    // Price type 0 is gold and type 1 is diamonds. One draw costs 300 gold, ten draws 50 diamonds
    // and a slot 20 diamonds; the player's 1000 gold and 100 diamonds cover each of these.
    PetParam* prices = PetParam::shareGameParam();
    prices->lotteryOncePrice = 300, prices->lotteryOnceType = 0;
    prices->lotteryTenPrice = 50, prices->lotteryTenType = 1;
    prices->equipPrice = 20, prices->equipPriceType = 1;
    UserData::shareUserData()->Gold = 1000;
    UserData::shareUserData()->Diamond = 100;
  }

  // Replaces the whole collection and writes the pets' names, stars and values into the shared
  // actor table. A pet missing from the list leaves userPets, but its actor entry keeps what an
  // earlier call wrote.
  static void own(std::initializer_list<UserPet> pets) {
    AtkPageResponse page;
    for (const UserPet& pet : pets) *page.add_petlist() = pet;
    // As the pet page answer leaves it.
    PetParam::shareGameParam()->userPets.clear();
    for (const UserPet& pet : page.petlist()) {
      PetParam::shareGameParam()->userPets.emplace_back(
          UserPetInfo::create(pet.petinfo().petid(), pet.count()));
      // The entry is changed in place, so the id has to be one that the actor table knows.
      PlayerInfo* actor = PlayerLoader::sharePlayerLoader()->getActorById(pet.petinfo().petid());
      actor->name = pet.petinfo().name();
      actor->star = pet.petinfo().petstar();
      actor->attackPower = pet.petinfo().petatk();
      actor->maxLife = pet.petinfo().hp();
    }
  }
  // Position in the vector is the slot: {5} puts pet 5 into slot 1. equippedCount is stored
  // separately from the vector and must be set along with it, or the two would disagree.
  static void equip(int unlocked, std::vector<int> pets) {
    UserData* user = UserData::shareUserData();
    user->IndexUnlock = unlocked;
    user->equippedPets = pets;
    user->equippedCount = static_cast<int>(pets.size());
  }

  // The shop is expected to show the shared state as soon as it has arrived, so own and equip
  // belong before this call.
  PetShopLayer* open() {
    auto* shop = PetShopLayer::create();
    EXPECT_NE(shop, nullptr);
    MenuController::shareData()->push(shop);
    arrive();
    return shop;
  }
  static engine::ui::ScrollView* petList(PetShopLayer* shop) {
    return dynamic_cast<engine::ui::ScrollView*>(shop->widget("ui_pet_list"));
  }
  // Cards are tagged with the pet id, which finds them whatever their place in the list. Null
  // means that the pet has no card.
  static engine::ui::Widget* card(PetShopLayer* shop, int petId) {
    for (engine::Node* child : petList(shop)->getChildren())
      if (child->getTag() == petId) return dynamic_cast<engine::ui::Widget*>(child);
    return nullptr;
  }
  // The portrait hangs on the parent of the slot's widget, not on the widget itself. Slots count
  // from 1, and the tag is the base times the slot, which keeps the three portraits apart under a
  // common parent.
  static bool portraitIn(PetShopLayer* shop, int slot) {
    engine::ui::Widget* place = shop->widget(slot == 1   ? "ui_first_pet"
                                             : slot == 2 ? "ui_second_pet"
                                                         : "ui_third_pet");
    return place->getParent()->getChildByTag(PetShopLayer::kPortraitTag * slot) != nullptr;
  }
  // Opens the info dialog of a pet by pressing its card.
  PetInfoDialogLayer* info(PetShopLayer* shop, int petId) {
    // The result is null when the press opened no dialog or one of another type, so callers assert
    // it before use.
    press(card(shop, petId));
    arrive();
    return dynamic_cast<PetInfoDialogLayer*>(currentDialog());
  }
  // Plays one draw from the press to the dropped card; the answer has to be registered beforehand.
  // Waiting comes before settle because the request does not exist until the delay is over. A
  // dialog of another type gives null, which callers check.
  template <class Dialog>
  Dialog* draw(PetShopLayer* shop, const char* button) {
    press(shop->widget(button));
    auto* dialog = dynamic_cast<Dialog*>(currentDialog());
    EXPECT_NE(dialog, nullptr);
    host.advance(2.1f);  // the draw is asked for two seconds after the dialog opens
    EXPECT_TRUE(settle());
    host.advance(0.6f);  // the card drops
    return dialog;
  }
};

TEST_F(PetShopTest, ShowsPricesHeldPetsAndTheEquippedOnes) {
  // Two slots are unlocked but only the first is filled, so an open, empty slot is covered too.
  equip(2, {5});
  PetShopLayer* shop = open();
  EXPECT_EQ(label(shop->widget("ui_lottery_num")), "300");
  EXPECT_EQ(label(shop->widget("ui_lottery_ten_num")), "50");
  EXPECT_TRUE(shop->widget("ui_gold_icon")->isVisible());
  EXPECT_FALSE(shop->widget("ui_diamond_icon")->isVisible());
  EXPECT_FALSE(shop->widget("ui_gold_icon_t")->isVisible());
  EXPECT_TRUE(shop->widget("ui_diamond_icon_t")->isVisible());

  // Three cards on one row of a view two cards high.
  engine::ui::ScrollView* list = petList(shop);
  ASSERT_EQ(list->getChildrenCount(), 3u);
  const float h = card(shop, 1)->getContentSize().height;
  EXPECT_FLOAT_EQ(list->getSize().height, 2 * h);
  const float w = list->getSize().width;
  // Pet 3 is in the second of three columns: one full column (w / 3) plus half a column (w / 6)
  // puts its centre at w / 2.
  EXPECT_FLOAT_EQ(card(shop, 3)->getPositionX(), w / 3 + w / 6);
  // Heights count from the bottom of the inner container, so the first row lies half a card below
  // its top.
  EXPECT_FLOAT_EQ(card(shop, 3)->getPositionY(), list->getInnerContainerSize().height - h / 2);
  EXPECT_EQ(label(card(shop, 1)->findByName("ui_yellow_number")), "2");
  EXPECT_EQ(label(card(shop, 1)->findByName("ui_pet_name")), "Sprout");
  // Two stars mean that star 2 is on and star 3 off; checking both sides of the edge catches a
  // count that is off by one. Pet 3 gets the same check at 4 and 5.
  EXPECT_FALSE(card(shop, 1)->findByName("ui_star_3")->isVisible());
  EXPECT_TRUE(card(shop, 1)->findByName("ui_star_2")->isVisible());
  // Not held: no number, no name, but its stars and a silhouette.
  EXPECT_FALSE(card(shop, 3)->findByName("ui_yellow_number")->isVisible());
  EXPECT_TRUE(card(shop, 3)->findByName("ui_pet_unknown")->isVisible());
  EXPECT_FALSE(card(shop, 1)->findByName("ui_pet_unknown")->isVisible());
  EXPECT_FALSE(card(shop, 3)->findByName("ui_pet_name")->isVisible());
  EXPECT_TRUE(card(shop, 3)->findByName("ui_star_4")->isVisible());
  EXPECT_FALSE(card(shop, 3)->findByName("ui_star_5")->isVisible());

  EXPECT_TRUE(portraitIn(shop, 1));
  EXPECT_FALSE(portraitIn(shop, 2));
  EXPECT_TRUE(shop->widget("ui_first_pet_at")->isVisible());
  EXPECT_FALSE(shop->widget("ui_second_pet_at")->isVisible());
  // 100 plus the id of pet 5.
  EXPECT_EQ(label(shop->widget("ui_first_pet_at_num")), "105");
}

// Only the next slot can be bought: the second while one is unlocked, the third while two are, and
// none once all three are open. Exactly one stage background belongs to each count.
TEST_F(PetShopTest, SlotsFollowTheUnlockedCount) {
  struct Case {
    int unlocked;
    const char* stage;
    bool second, third;
  };
  for (const Case& c : {Case{1, "ui_stage1_bg", true, false}, Case{2, "ui_stage2_bg", false, true},
                        Case{3, "ui_stage3_bg", false, false}}) {
    equip(c.unlocked, {});
    // The layer is not pushed, so stage and buttons have to be right from create alone.
    PetShopLayer* shop = PetShopLayer::create();
    for (const char* stage : {"ui_stage1_bg", "ui_stage2_bg", "ui_stage3_bg"})
      EXPECT_EQ(shop->widget(stage)->isVisible(), std::string(stage) == c.stage) << c.unlocked << stage;
    EXPECT_EQ(shop->widget("ui_equip_second_pet_btn")->isTouchEnabled(), c.second) << c.unlocked;
    EXPECT_EQ(shop->widget("ui_equip_third_pet")->isTouchEnabled(), c.third) << c.unlocked;
    shop->cleanup();  // never shown: lets its buttons' listeners go
  }
}

// Starts with two slots, so the purchase takes IndexUnlock from 2 to 3. The answer's 80 diamonds
// are the 100 from SetUp less the slot price of 20.
TEST_F(PetShopTest, BuyingTheThirdSlotTakesBothSlotButtonsOutOfPlay) {
  equip(2, {1});
  BuyEquiptResponse bought;
  *bought.mutable_userinfo() = balances(1000, 80);
  bought.set_equipmoney(0);
  answer("buyEquip", bought);
  PetShopLayer* shop = open();
  press(shop->widget("ui_equip_third_pet"));
  auto* confirm = dynamic_cast<BuyConfirmDialogLayer*>(currentDialog());
  ASSERT_NE(confirm, nullptr);
  EXPECT_EQ(confirm->price, 20);
  EXPECT_EQ(label(inDialog(confirm, "ui_item_name")), text("lamp"));
  EXPECT_EQ(label(inDialog(confirm, "ui_item_info")), text("lamp_desc"));
  // The slot has price type 1, so the diamond icon is shown and the gold one hidden.
  EXPECT_TRUE(inDialog(confirm, "ui_cost_icon")->isVisible());
  EXPECT_FALSE(inDialog(confirm, "ui_cost_icon_gold")->isVisible());
  arrive();
  press(inDialog(confirm, "ok_btn"));
  ASSERT_TRUE(settle());
  EXPECT_EQ(requests("buyEquip"), 1);
  EXPECT_EQ(UserData::shareUserData()->IndexUnlock, 3);
  EXPECT_EQ(UserData::shareUserData()->Diamond, 80);
  // The shop under the dialog has to follow the purchase without being opened again.
  EXPECT_TRUE(shop->widget("ui_stage3_bg")->isVisible());
  EXPECT_FALSE(shop->widget("ui_equip_second_pet_btn")->isTouchEnabled());
  EXPECT_FALSE(shop->widget("ui_equip_third_pet")->isTouchEnabled());
}

// Each case is one unit short in the currency that counts and has enough of the other: 299 of 300
// gold, 49 of 50 diamonds, 19 of 20 diamonds. A check against the wrong currency would let the
// purchase through.
TEST_F(PetShopTest, TooLittleMoneyAsksNothingAndLeadsToTheRightTab) {
  struct Case {
    const char* button;
    int gold, diamond;
    const char* message;
  };
  // Draws: one for gold, ten for diamonds; the slot costs diamonds.
  for (const Case& c : {Case{"ui_lottery_btn", 299, 100, "buy_more_gold"},
                        Case{"ui_lottery_ten_btn", 1000, 49, "buy_more_diamond"},
                        Case{"ui_equip_second_pet_btn", 1000, 19, "buy_more_diamond"}}) {
    SCOPED_TRACE(c.button);
    UserData::shareUserData()->Gold = c.gold;
    UserData::shareUserData()->Diamond = c.diamond;
    PetShopLayer* shop = open();
    press(shop->widget(c.button));
    // Buying a slot asks for confirmation first, and the shortage is reported after ok. The draw
    // buttons are expected to report it at once, so this branch is skipped for them.
    if (auto* confirm = dynamic_cast<BuyConfirmDialogLayer*>(currentDialog())) {
      arrive();
      press(inDialog(confirm, "ok_btn"));
    }
    ConfirmDialog* shortage = currentConfirm();
    ASSERT_NE(shortage, nullptr);
    EXPECT_EQ(shortage->getMessage(), text(c.message));
    DialogController::shareData()->removeDialog();
    MenuController::shareData()->pop();
    arrive();
  }
  // Longer than the two seconds a draw waits before it asks the server. Without this, a request
  // that was only delayed would be missed by the count.
  host.advance(3);
  EXPECT_EQ(requests("onceLottery") + requests("tenLottery") + requests("buyEquip"), 0);
}

// The answer brings the whole new state: 1000 - 300 = 700 gold, and pet 3 going from not held to a
// count of 1. Dialog, shared data and the shop below must all show it.
TEST_F(PetShopTest, SingleDrawShowsTheDrawnPetAndTheShopTheNewCollection) {
  GoldLotteryResponse drawn;
  drawn.set_petid(3);
  *drawn.add_petlist() = ownedPet(1, 2, "Sprout", 2);
  *drawn.add_petlist() = ownedPet(3, 1, "Pebble", 4);
  *drawn.add_petlist() = ownedPet(5, 1, "Ember", 6);
  *drawn.mutable_userinfo() = balances(700, 100);
  answer("onceLottery", drawn);
  PetShopLayer* shop = open();
  auto* dialog = draw<LotteryPetDialogLayer>(shop, "ui_lottery_btn");
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(requests("onceLottery"), 1);
  EXPECT_EQ(lastRequest<GoldLotteryRequest>("onceLottery").isdef(), 0);
  EXPECT_EQ(dialog->getDrawnPetId(), 3);
  ASSERT_NE(dialog->getCard(), nullptr);
  // The drop has ended, so the card rests exactly on its place holder.
  EXPECT_EQ(dialog->getCard()->getPosition(), dialog->widget("ui_pet_pos")->getPosition());
  EXPECT_EQ(label(dialog->getCard()->findByName("ui_pet_name")), "Pebble");
  EXPECT_EQ(label(dialog->getCard()->findByName("ui_yellow_number")), "1");
  EXPECT_TRUE(dialog->widget("ui_tip")->isVisible());
  // Only the pet's name is looked for, so the sentence around it may change.
  EXPECT_NE(label(dialog->widget("ui_tip")).find("Pebble"), std::string::npos);
  EXPECT_EQ(UserData::shareUserData()->Gold, 700);

  press(dialog->widget("ui_ok_btn"));
  arrive();
  EXPECT_EQ(currentDialog(), nullptr);
  EXPECT_EQ(MenuController::shareData()->getCurrentLayer(), shop);
  // Pet 3 had neither number nor name on its card before the draw; the shop is the same object and
  // was refreshed in place.
  EXPECT_EQ(label(card(shop, 3)->findByName("ui_yellow_number")), "1");
  EXPECT_TRUE(card(shop, 3)->findByName("ui_pet_name")->isVisible());
}

TEST_F(PetShopTest, DrawErrorsAndEmptyDrawsShowNothingMore) {
  GoldLotteryResponse refused;
  refused.set_error("No draws today");
  GoldLotteryResponse none;
  // An id of -1 with no error set is an answer without a pet: no card, no tip and no message.
  none.set_petid(-1);
  for (const GoldLotteryResponse& reply : {refused, none}) {
    answer("onceLottery", reply);
    PetShopLayer* shop = open();
    auto* dialog = draw<LotteryPetDialogLayer>(shop, "ui_lottery_btn");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getCard(), nullptr);
    EXPECT_FALSE(dialog->widget("ui_tip")->isVisible());
    // The error message lies above the draw dialog and has to go first, so that the draw dialog is
    // the current one again for the checks below.
    if (reply.has_error()) {
      ASSERT_NE(currentConfirm(), nullptr);
      EXPECT_EQ(currentConfirm()->getMessage(), "No draws today");
      DialogController::shareData()->removeDialog();
    }
    EXPECT_EQ(currentDialog(), dialog);  // the player closes it
    press(dialog->widget("ui_ok_btn"));
    arrive();
    EXPECT_EQ(currentDialog(), nullptr);
    MenuController::shareData()->pop();
    arrive();
  }
}

// Presses back twice: before the request was sent, when the dialog must stay, and after the card
// has dropped, when it must close and refresh the shop like its ok button.
TEST_F(PetShopTest, BackKeyWaitsForTheDrawThenClosesAndRefreshes) {
  GoldLotteryResponse drawn;
  drawn.set_petid(3);
  *drawn.add_petlist() = ownedPet(3, 1, "Pebble", 4);
  answer("onceLottery", drawn);
  PetShopLayer* shop = open();
  press(shop->widget("ui_lottery_btn"));
  auto* dialog = dynamic_cast<LotteryPetDialogLayer*>(currentDialog());
  ASSERT_NE(dialog, nullptr);
  arrive();
  host.pressBack();  // the draw is still to be asked for: the answer must take the indicator away
  host.step();
  EXPECT_EQ(currentDialog(), dialog);
  // The time spent in arrive and the step already counts toward the draw's delay, so less is added
  // here than in the draw helper.
  host.advance(1.5f);
  ASSERT_TRUE(settle());
  host.advance(0.6f);
  host.pressBack();
  arrive();
  EXPECT_EQ(currentDialog(), nullptr);
  // The answer lists pet 3 alone, and the shop goes from three cards to one: the list replaces the
  // collection and is not merged into it.
  ASSERT_EQ(petList(shop)->getChildrenCount(), 1u);
  EXPECT_EQ(label(card(shop, 3)->findByName("ui_pet_name")), "Pebble");
}

// Ten ids with repeats: pet 3 five times, pets 1 and 5 twice each and pet 7 once. The pet list in
// the answer holds the totals after the draw, for example 2 + 2 = 4 for pet 1, which lets the test
// tell drawn counts from held ones.
TEST_F(PetShopTest, TenDrawsRevealEachCardAndCollectEachKindOnce) {
  const std::vector<int> ids = {3, 5, 3, 1, 3, 5, 7, 3, 1, 3};
  DiamondLotteryResponse drawn;
  for (int id : ids) drawn.add_petidlist(id);
  *drawn.add_petlist() = ownedPet(1, 4, "Sprout", 2);
  *drawn.add_petlist() = ownedPet(3, 5, "Pebble", 4);
  *drawn.add_petlist() = ownedPet(5, 3, "Ember", 6);
  *drawn.add_petlist() = ownedPet(7, 1, "Bolt", 3);
  *drawn.mutable_userinfo() = balances(1000, 50);
  answer("tenLottery", drawn);
  PetShopLayer* shop = open();
  auto* dialog = draw<LotteryMorePetDialogLayer>(shop, "ui_lottery_ten_btn");
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->getDrawnIds(), ids);
  // The draw helper has already revealed the first card, so the loop starts at 1, and each press
  // on continue reveals the next. Card k shows ids[k - 1].
  for (int k = 1; k <= 10; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(dialog->getShownCount(), k);
    EXPECT_EQ(dialog->getDrawnPetId(), ids[k - 1]);
    EXPECT_TRUE(dialog->widget("ui_ok_btn")->isVisible());
    EXPECT_FALSE(dialog->widget("ui_continue_btn")->isVisible());
    press(dialog->widget("ui_ok_btn"));
    // Label and bar are checked after ok is pressed: the third ok gives "3/10" and 30.
    EXPECT_EQ(label(dialog->widget("ui_lottery_count")), std::to_string(k) + "/10");
    EXPECT_FLOAT_EQ(dialog->getProgressBar()->getValue(), k * 10.0f);
    // Ok and continue take turns. After the tenth card nothing is left to reveal, so continue is
    // not pressed and the dialog goes on to its summary.
    if (k < 10) {
      EXPECT_FALSE(dialog->widget("ui_ok_btn")->isVisible());
      press(dialog->widget("ui_continue_btn"));
      host.advance(0.6f);
    }
  }
  EXPECT_TRUE(dialog->isDrawFinished());
  // Finishing does not close the dialog; it stays open with the collection until ok is pressed
  // once more.
  EXPECT_EQ(currentDialog(), dialog);

  // Four kinds, in actor-table order, each once with how many were drawn.
  EXPECT_EQ(dialog->getLottoryPetCount(), 4);
  auto* collection = dynamic_cast<engine::ui::ScrollView*>(dialog->widget("ui_pet_list"));
  ASSERT_EQ(collection->getChildrenCount(), 4u);
  std::vector<std::string> shown;
  for (engine::Node* child : collection->getChildren()) {
    auto* kind = dynamic_cast<engine::ui::Widget*>(child);
    shown.push_back(label(kind->findByName("ui_pet_name")) + " " +
                    label(kind->findByName("ui_yellow_number")));
  }
  // These are the numbers drawn, not held: Ember shows 2 although the player now has 3 of it. The
  // four numbers add up to the ten draws.
  EXPECT_EQ(shown, (std::vector<std::string>{"Sprout 2", "Pebble 5", "Ember 2", "Bolt 1"}));

  press(dialog->widget("ui_ok_btn"));
  arrive();
  EXPECT_EQ(currentDialog(), nullptr);
  EXPECT_EQ(label(card(shop, 3)->findByName("ui_yellow_number")), "5");
  // Pet 7 was not in the collection from SetUp, so its card can only come from the answer.
  EXPECT_NE(card(shop, 7), nullptr);
}

// The server returns two ids where ten were asked for. The reveal has to go by the length of that
// list and end after the second card, without offering to continue.
TEST_F(PetShopTest, TenDrawRevealStopsAtTheIdsItWasGiven) {
  DiamondLotteryResponse drawn;
  for (int id : {5, 1}) drawn.add_petidlist(id);
  *drawn.add_petlist() = ownedPet(1, 3, "Sprout", 2);
  *drawn.add_petlist() = ownedPet(5, 2, "Ember", 6);
  answer("tenLottery", drawn);
  PetShopLayer* shop = open();
  auto* dialog = draw<LotteryMorePetDialogLayer>(shop, "ui_lottery_ten_btn");
  ASSERT_NE(dialog, nullptr);
  press(dialog->widget("ui_ok_btn"));
  press(dialog->widget("ui_continue_btn"));
  host.advance(0.6f);
  press(dialog->widget("ui_ok_btn"));
  EXPECT_TRUE(dialog->isDrawFinished());
  EXPECT_EQ(dialog->getShownCount(), 2);
  EXPECT_FALSE(dialog->widget("ui_continue_btn")->isVisible());
  // The draw is finished by now, so this press closes the dialog instead of confirming a card.
  press(dialog->widget("ui_ok_btn"));
  arrive();
  EXPECT_EQ(currentDialog(), nullptr);
}

// With a single slot there is nothing to choose: the info dialog sends the request itself, for
// slot 1, and pet 1 takes the place of pet 5.
TEST_F(PetShopTest, OneSlotEquipsStraightIntoSlotOne) {
  equip(1, {5});
  answer("equipPet", EquiptPetReponse());
  PetShopLayer* shop = open();
  PetInfoDialogLayer* dialog = info(shop, 1);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(label(inDialog(dialog, "ui_pet_name")), "Sprout");
  EXPECT_EQ(label(inDialog(dialog, "ui_pet_count")), "2");
  EXPECT_EQ(label(inDialog(dialog, "ui_pet_at")), "101");
  EXPECT_EQ(label(inDialog(dialog, "ui_pet_hp")), "1001");
  EXPECT_TRUE(inDialog(dialog, "ui_use_pet")->isTouchEnabled());
  press(inDialog(dialog, "ui_use_pet"));
  ASSERT_TRUE(settle());
  const auto sent = lastRequest<EquiptPetRequest>("equipPet");
  EXPECT_EQ(sent.petid(), 1);
  // The slot number in the request counts from 1.
  EXPECT_EQ(sent.equiptid(), 1);
  // The answer is an empty message, so the client has to enter the pet it asked for into its own
  // list.
  EXPECT_EQ(UserData::shareUserData()->equippedPets, std::vector<int>{1});
  arrive();
  EXPECT_EQ(currentDialog(), nullptr);
  EXPECT_TRUE(portraitIn(shop, 1));
  EXPECT_EQ(label(shop->widget("ui_first_pet_at_num")), "101");
}

// Pet 5 is refused because it is already equipped, pet 3 because its count is 0. Both get the same
// grey button without touch, but only the held pet shows a count.
TEST_F(PetShopTest, AnEquippedOrUnheldPetCannotBeEquippedAgain) {
  equip(2, {5});
  PetShopLayer* shop = open();
  for (int petId : {5, 3}) {
    SCOPED_TRACE(petId);
    PetInfoDialogLayer* dialog = info(shop, petId);
    ASSERT_NE(dialog, nullptr);
    engine::ui::Widget* use = inDialog(dialog, "ui_use_pet");
    EXPECT_FALSE(use->isTouchEnabled());
    EXPECT_EQ(use->getColor(), engine::Color3B(128, 128, 128));
    EXPECT_EQ(inDialog(dialog, "ui_pet_count")->isVisible(), petId == 5);
    // Pressed although it is switched off: the dialog must stay open and, as counted at the end,
    // no request may go out.
    press(use);
    EXPECT_EQ(currentDialog(), dialog);
    DialogController::shareData()->removeDialog();
  }
  EXPECT_EQ(requests("equipPet"), 0);
}

// Filled slots offer a change, the first empty unlocked slot offers to equip, and buying is
// offered only while a slot is still locked. With three slots and one pet, slot 2 can be filled
// but slot 3 gets no button yet.
TEST_F(PetShopTest, EquipDialogOffersTheSlotsThePlayerHas) {
  struct Case {
    int unlocked, equipped;
    const char* stage;
    std::vector<std::string> buttons;
  };
  const Case cases[] = {
      {2, 1, "ui_stage_2", {"ui_change_btn1", "ui_equip_btn2", "ui_buy_btn"}},
      {2, 2, "ui_stage_2", {"ui_change_btn1", "ui_change_btn2", "ui_buy_btn"}},
      {3, 1, "ui_stage_3", {"ui_change_btn1", "ui_equip_btn2"}},
      {3, 2, "ui_stage_3", {"ui_change_btn1", "ui_change_btn2", "ui_equip_btn3"}},
      {3, 3, "ui_stage_3", {"ui_change_btn1", "ui_change_btn2", "ui_change_btn3"}},
  };
  const std::vector<int> pets = {5, 3, 7};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.unlocked) + "/" + std::to_string(c.equipped));
    // Takes the first c.equipped ids, so 2 gives {5, 3} in slots 1 and 2.
    equip(c.unlocked, std::vector<int>(pets.begin(), pets.begin() + c.equipped));
    // The dialog is never handed to DialogController, so this reference keeps it alive during the
    // checks.
    engine::RefPtr<PetEquipDialogLayer> dialog(PetEquipDialogLayer::create());
    // Pet 1 is the one to be equipped; it is not among the pets in the slots.
    dialog->refresh(1);
    for (const char* name : {"ui_change_btn1", "ui_change_btn2", "ui_equip_btn2", "ui_change_btn3",
                             "ui_equip_btn3", "ui_buy_btn"}) {
      const bool offered = std::find(c.buttons.begin(), c.buttons.end(), name) != c.buttons.end();
      engine::ui::Widget* button = dialog->getWidgets()->getWidgetByName(name);
      EXPECT_EQ(button->isVisible(), offered) << name;
      // A hidden button must not take touches either, so both properties are compared with the
      // same flag.
      EXPECT_EQ(button->isTouchEnabled(), offered) << name;
    }
    for (const char* stage : {"ui_stage_1", "ui_stage_2", "ui_stage_3"})
      EXPECT_EQ(dialog->getWidgets()->getWidgetByName(stage)->isVisible(), std::string(stage) == c.stage);
    for (int i = 0; i < 3; ++i) {
      engine::ui::Widget* place =
          dialog->getWidgets()->getWidgetByName("ui_pet" + std::to_string(i + 1) + "_pos");
      // Here the tag is the base plus a slot index from 0, unlike in the shop layer, where the
      // base is multiplied by a slot number from 1.
      EXPECT_EQ(place->getParent()->getChildByTag(PetEquipDialogLayer::kPortraitTag + i) != nullptr,
                i < c.equipped);
    }
    dialog->cleanup();  // never shown: lets its buttons' listeners go
  }
}

// Runs the choice of a slot twice: once with an agreeing server and once with a refusing one, so
// the second half starts from the state the first one left.
TEST_F(PetShopTest, ChoosingASlotEquipsThereAfterTheServerAgreed) {
  equip(2, {5});
  answer("equipPet", EquiptPetReponse());
  PetShopLayer* shop = open();
  PetInfoDialogLayer* infoDialog = info(shop, 1);
  ASSERT_NE(infoDialog, nullptr);
  press(inDialog(infoDialog, "ui_use_pet"));
  arrive();
  auto* choice = dynamic_cast<PetEquipDialogLayer*>(currentDialog());
  ASSERT_NE(choice, nullptr);
  // The slot dialog takes the place of the info dialog; stacked on it, the count would be 2.
  EXPECT_EQ(DialogController::shareData()->getDialogCount(), 1u);
  press(inDialog(choice, "ui_equip_btn2"));
  ASSERT_TRUE(settle());
  EXPECT_EQ(lastRequest<EquiptPetRequest>("equipPet").equiptid(), 2);
  // Pet 5 keeps slot 1 and pet 1 is entered as slot 2. equippedCount has to grow with the list, as
  // it is a separate value.
  EXPECT_EQ(UserData::shareUserData()->equippedPets, (std::vector<int>{5, 1}));
  EXPECT_EQ(UserData::shareUserData()->equippedCount, 2);
  arrive();
  EXPECT_TRUE(portraitIn(shop, 2));

  // A refusal changes nothing.
  EquiptPetReponse refused;
  refused.set_error("Pet is resting");
  answer("equipPet", refused);
  PetInfoDialogLayer* again = info(shop, 3);
  ASSERT_NE(again, nullptr);
  // The dialog was opened while pet 3 had a count of 0, which leaves its use button off. Raising
  // the count to 1 and refreshing the open dialog turns the button on, so that the refused request
  // can be sent at all.
  own({ownedPet(1, 2, "Sprout", 2), ownedPet(3, 1, "Pebble", 4), ownedPet(5, 1, "Ember", 6)});
  again->refresh(3);
  press(inDialog(again, "ui_use_pet"));
  arrive();
  choice = dynamic_cast<PetEquipDialogLayer*>(currentDialog());
  ASSERT_NE(choice, nullptr);
  // Had the server agreed, pet 3 would have replaced pet 5 in slot 1. The list must still read {5,
  // 1} afterwards.
  press(inDialog(choice, "ui_change_btn1"));
  ASSERT_TRUE(settle());
  ASSERT_NE(currentConfirm(), nullptr);
  EXPECT_EQ(currentConfirm()->getMessage(), "Pet is resting");
  EXPECT_EQ(UserData::shareUserData()->equippedPets, (std::vector<int>{5, 1}));
}

// Walks through both lesson steps. In the draw step the pet card is dead and the draw button
// works; in the equip step it is the other way round. Equipping then ends the lessons.
TEST_F(PetShopTest, DuringThePetLessonsOnlyTheLessonsButtonReacts) {
  // Set before the shop is opened, since the mask is expected as soon as it has arrived.
  LocalSettings::setTutorialIndex(PetShopLayer::kTutorialDrawStep);
  PetParam::shareGameParam()->userPets.clear();
  // The only pet is known but not held, so the draw has to supply the pet that the equip step
  // needs.
  own({ownedPet(1, 0, "Sprout", 2)});
  GoldLotteryResponse drawn;
  drawn.set_petid(1);
  *drawn.add_petlist() = ownedPet(1, 1, "Sprout", 2);
  answer("onceLottery", drawn);
  answer("equipPet", EquiptPetReponse());
  PetShopLayer* shop = open();
  EXPECT_TRUE(shop->widget("mask")->isVisible());
  EXPECT_EQ(shop->widget("ui_lottery_btn")->getZOrder(), 100);
  // A quarter of a second puts the check in the middle of a pulse, where the scale is above 1.
  host.advance(0.25f);
  EXPECT_GT(shop->widget("ui_lottery_btn")->getScaleX(), 1.0f);  // pulses

  press(card(shop, 1));
  EXPECT_EQ(currentDialog(), nullptr);
  auto* dialog = draw<LotteryPetDialogLayer>(shop, "ui_lottery_btn");
  ASSERT_NE(dialog, nullptr);
  // The step moves on once the draw is answered, before the dialog is closed; the mask is checked
  // only after closing.
  EXPECT_EQ(LocalSettings::getTutorialIndex(), PetShopLayer::kTutorialEquipStep);
  press(dialog->widget("ui_ok_btn"));
  arrive();
  EXPECT_FALSE(shop->widget("mask")->isVisible());

  press(shop->widget("ui_lottery_btn"));
  EXPECT_EQ(currentDialog(), nullptr);
  PetInfoDialogLayer* infoDialog = info(shop, 1);
  ASSERT_NE(infoDialog, nullptr);
  press(inDialog(infoDialog, "ui_use_pet"));
  ASSERT_TRUE(settle());
  EXPECT_EQ(LocalSettings::getTutorialIndex(), BaseMenuLayer::kTutorialDone);

  // After the lessons, equipping leaves the step alone.
  LocalSettings::setTutorialIndex(17);
  // Empties the slot again, because the use button of an equipped pet does not react and the
  // second equip would never be sent.
  equip(1, {});
  arrive();
  PetInfoDialogLayer* later = info(shop, 1);
  ASSERT_NE(later, nullptr);
  press(inDialog(later, "ui_use_pet"));
  ASSERT_TRUE(settle());
  EXPECT_EQ(LocalSettings::getTutorialIndex(), 17);
}

// The shop opens only after a good answer to atkPage. A refusal shows the server's text and leaves
// the home layer alone on the stack; a second attempt with a full page then opens the shop from
// that page's data.
TEST_F(PetShopTest, TheWayInAsksForThePetPageFirst) {
  AtkPageResponse refused;
  refused.set_error("Pets are asleep");
  answer("atkPage", refused);
  PetShopEntry::open();
  ASSERT_TRUE(settle());
  ASSERT_NE(currentConfirm(), nullptr);
  EXPECT_EQ(currentConfirm()->getMessage(), "Pets are asleep");
  EXPECT_EQ(MenuController::shareData()->getLayerCount(), 1u);
  DialogController::shareData()->removeDialog();

  AtkPageResponse page;
  // Currencies are swapped against SetUp: one draw costs 250 of type 1, diamonds, and ten cost
  // 2000 of type 0, gold. A price or icon left over from SetUp would therefore show.
  page.set_lotteryonce(250), page.set_lotteryoncetype(1), page.set_lotteryten(2000),
      page.set_lotterytentype(0);
  page.mutable_equiptlist()->set_indexunlock(3);
  page.mutable_equiptlist()->set_equipt1(5);
  *page.add_petlist() = ownedPet(5, 4, "Ember", 6);
  answer("atkPage", page);
  PetShopEntry::open();
  ASSERT_TRUE(settle());
  arrive();
  auto* shop = dynamic_cast<PetShopLayer*>(MenuController::shareData()->getCurrentLayer());
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(label(shop->widget("ui_lottery_num")), "250");
  EXPECT_TRUE(shop->widget("ui_diamond_icon")->isVisible());
  EXPECT_TRUE(shop->widget("ui_stage3_bg")->isVisible());
  EXPECT_TRUE(portraitIn(shop, 1));
  // The page lists one pet, so the three from SetUp must be gone.
  ASSERT_EQ(petList(shop)->getChildrenCount(), 1u);
  EXPECT_EQ(label(card(shop, 5)->findByName("ui_yellow_number")), "4");
}

}  // namespace
