/*
 * Opens the shop's screens and dialogs on a seeded account and saves chosen moments as PNG files.
 * SetUp makes a surface, a software renderer that draws into it and the account; a test then opens
 * a screen, lets it arrive and calls shoot(). The code checks that the pixels could be read, their
 * size and the saving, not what the picture shows. Server answers are prepared before the action
 * that needs them.
 */
#include <SDL.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "ShopFixture.h"
#include "config/PlayerInfo.h"
#include "engine/render/sdl/PngFile.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "menu/BaseListItem.h"
#include "shop/GoldShopLayer.h"
#include "shop/LotteryMorePetDialogLayer.h"
#include "shop/LotteryPetDialogLayer.h"
#include "shop/PetEquipDialogLayer.h"
#include "shop/PetInfoDialogLayer.h"
#include "shop/PetShopLayer.h"

namespace {

// Every shop screen drawn off-screen at 720 x 1280 into out/pictures/shops/
// (or SHOP_PICTURES_DIR), to be looked at; each must draw and be saved.
class ShopPicturesTest : public ShopTest {
 protected:
  // A failed ASSERT leaves SetUp early and skips the test body, but gtest still runs TearDown,
  // which therefore checks both pointers.
  void SetUp() override {
    ShopTest::SetUp();
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface_, nullptr) << SDL_GetError();
    sdl_ = SDL_CreateSoftwareRenderer(surface_);
    ASSERT_NE(sdl_, nullptr) << SDL_GetError();
    const char* dir = std::getenv("SHOP_PICTURES_DIR");
    // An unset and an empty variable both give the default folder.
    folder_ = dir && *dir ? dir : "out/pictures/shops";
    seedAccount();
  }
  void TearDown() override {
    // Taken down in reverse order: the director lets go of its renderer before sdl_ goes, and sdl_
    // goes before the surface it draws into.
    engine::Director::getInstance()->setRenderer(nullptr);
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (surface_) SDL_FreeSurface(surface_);
    ShopTest::TearDown();
  }

  // Draws one frame; the renderer is attached for that frame only, so the
  // frames stepped in between cost no drawing.
  void shoot(const std::string& name) {
    auto renderer = std::make_unique<engine::SdlRenderer>(sdl_);
    // The director takes ownership in the move below, so this raw pointer is the way to reach
    // readPixels(). It must not be used once the renderer is detached.
    engine::SdlRenderer* drawing = renderer.get();
    engine::Director::getInstance()->setRenderer(std::move(renderer));
    host.step();
    int w = 0, h = 0;
    std::vector<uint8_t> rgba;
    const bool read = drawing->readPixels(w, h, rgba);
    engine::Director::getInstance()->setRenderer(nullptr);
    // Asserted only after detaching, so a failed read does not leave the renderer attached. The
    // assertion returns from shoot() alone; the calling test goes on.
    ASSERT_TRUE(read);
    EXPECT_EQ(w, 720);
    EXPECT_EQ(h, 1280);
    EXPECT_TRUE(engine::savePng(folder_ + "/" + name + ".png", w, h, rgba)) << name;
  }

  // Gives pets 1 to 7 the counts above, index i belonging to pet i + 1. Pets 2 and 5 have count 0,
  // and pet 4 has 3; the pet dialogs below rely on this.
  static void seedAccount() {
    const char* names[] = {"Sprout", "Pebble", "Ember", "Bolt", "Misty", "Thorn", "Glimmer"};
    const int counts[] = {2, 0, 1, 3, 0, 1, 12};
    PetParam* pets = PetParam::shareGameParam();
    pets->userPets.clear();
    for (int i = 0; i < 7; ++i) {
      pets->userPets.emplace_back(UserPetInfo::create(i + 1, counts[i]));
      PlayerInfo* actor = PlayerLoader::sharePlayerLoader()->getActorById(i + 1);
      actor->name = names[i];
      // Runs from 1 to 6 and wraps: pet 6 gets 6 stars, pet 7 (i = 6) gets 1 again.
      actor->star = 1 + i % 6;
      actor->attackPower = 120 + 15 * i;
      actor->maxLife = 1000 + 100 * i;
      actor->desc = "Loyal and quick: charges the monster whenever the board turns its colour.";
      actor->specialAtk = -4;
      actor->specialDef = -10;
    }
    pets->lotteryOncePrice = 300, pets->lotteryOnceType = 0;
    pets->lotteryTenPrice = 50, pets->lotteryTenType = 1;
    pets->equipPrice = 20, pets->equipPriceType = 1;
    UserData* user = UserData::shareUserData();
    // 500 diamonds are exactly the price of the dearest gold pack below.
    user->Gold = 5000, user->Diamond = 500;
    user->IndexUnlock = 2, user->equippedPets = {3}, user->equippedCount = 1;
    const struct {
      int count, price, discount;
      const char* extra;
    } packs[] = {{1000, 10, 0, ""}, {5500, 50, 0, "+10%"}, {12000, 100, 1, "+20%"}, {65000, 500, 1, "+30%"}};
    // One row makes a gold pack and a diamond pack. The last row gives 65000 gold at 500, and 650
    // diamonds at 500 / 10 + 1 = 51. The price serves as uid, so prices must differ between rows.
    for (const auto& p : packs) {
      GoldList gold;
      gold.set_uid(p.price), gold.set_count(p.count), gold.set_price(p.price),
          gold.set_isdiscount(p.discount);
      gold.set_extra(p.extra);
      NetData::shareNetData()->addGoldList(gold);
      DiamondList diamond;
      diamond.set_uid(p.price), diamond.set_count(p.count / 100), diamond.set_price(p.price / 10 + 1);
      diamond.set_isdiscount(p.discount), diamond.set_extra(p.extra);
      NetData::shareNetData()->addDiamondList(diamond);
    }
  }

  PetShopLayer* openPets() {
    auto* shop = PetShopLayer::create();
    MenuController::shareData()->push(shop);
    arrive();
    return shop;
  }
  // Returns the dialog in its own class, so a caller can create, push and keep it in one
  // expression.
  template <class Dialog>
  Dialog* show(Dialog* dialog) {
    DialogController::shareData()->pushDialog(dialog);
    arrive();
    return dialog;
  }

  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  std::string folder_;
};

TEST_F(ShopPicturesTest, CurrencyShop) {
  MenuController::shareData()->push(GoldShopLayer::create(GoldShopLayer::kGoldTab));
  arrive();
  shoot("gold_shop");
  // Too few diamonds for the biggest gold pack.
  UserData::shareUserData()->Diamond = 30;
  auto* gold = dynamic_cast<GoldShopLayer*>(MenuController::shareData()->getCurrentLayer());
  ASSERT_NE(gold, nullptr);
  // Item 3 is the fourth pack, priced 500 against the 30 diamonds left.
  press(gold->getAdapter()->getItem(3)->findByName("button_buy"));
  arrive();
  shoot("gold_shop_too_few_diamonds");
  DialogController::shareData()->removeDialog();

  MenuController::shareData()->push(GoldShopLayer::create(GoldShopLayer::kDiamondTab));
  arrive();
  shoot("diamond_shop");

  // A completed payment.
  runAs(2);
  // Prepared before the button is pressed, so that the purchase finds its answer waiting.
  BuyDiamondResponse booked;
  booked.set_result(true), booked.set_bookid("book-1"), booked.set_chargecode("charge-1");
  answer("diamond", booked);
  auto* diamond = dynamic_cast<GoldShopLayer*>(MenuController::shareData()->getCurrentLayer());
  ASSERT_NE(diamond, nullptr);
  // Item 1 is the second seeded pack: 55 diamonds at a price of 6.
  press(diamond->getAdapter()->getItem(1)->findByName("button_buy"));
  ASSERT_TRUE(settle());
  host.step(2);
  arrive();
  shoot("diamond_shop_purchase_done");
}

TEST_F(ShopPicturesTest, PetScreenAndItsDialogs) {
  PetShopLayer* shop = openPets();
  shoot("pet_shop");
  // The same dialog is drawn in two states: pet 4 is held three times, pet 2 not at all.
  auto* held = PetInfoDialogLayer::create();
  held->refresh(4);
  show(held);
  shoot("pet_info_held");
  DialogController::shareData()->removeDialog();
  auto* unheld = PetInfoDialogLayer::create();
  unheld->refresh(2);
  show(unheld);
  shoot("pet_info_not_held");
  DialogController::shareData()->removeDialog();
  auto* equip = PetEquipDialogLayer::create();
  // Pet 4 is held but not equipped, as the seeded account has only pet 3 equipped.
  equip->refresh(4);
  show(equip);
  shoot("pet_equip");
  DialogController::shareData()->removeDialog();
  shop->offerPetSlot();
  arrive();
  shoot("pet_slot_confirm");
}

TEST_F(ShopPicturesTest, Draws) {
  GoldLotteryResponse once;
  once.set_petid(4);
  answer("onceLottery", once);
  DiamondLotteryResponse ten;
  // Ten draws of five different pets: 3 four times, 5 and 1 twice, 7 and 2 once. ui_ok_btn is
  // pressed five times below, four in the loop and once after it.
  for (int id : {3, 5, 3, 1, 7, 5, 2, 3, 1, 3}) ten.add_petidlist(id);
  answer("tenLottery", ten);
  openPets();
  auto* single = show(LotteryPetDialogLayer::create());
  // Time runs both before and after settle(), so the picture is taken 0.6 s after the answer was
  // dealt with.
  host.advance(2.1f);
  ASSERT_TRUE(settle());
  host.advance(0.6f);
  shoot("lottery_single");
  DialogController::shareData()->removeDialog();

  auto* more = show(LotteryMorePetDialogLayer::create());
  host.advance(2.1f);
  ASSERT_TRUE(settle());
  host.advance(0.6f);
  shoot("lottery_ten_first_card");
  for (int k = 0; k < 4; ++k) {
    press(more->widget("ui_ok_btn"));
    press(more->widget("ui_continue_btn"));
    host.advance(0.6f);
  }
  press(more->widget("ui_ok_btn"));
  // No time is advanced after the last press; the picture shows the single frame that shoot()
  // steps.
  shoot("lottery_ten_collection");
  (void)single;
}

}  // namespace
