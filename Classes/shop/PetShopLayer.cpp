/*
 * Runs the pet screen: the equipped slots, the list of pets, the draws and the purchase of a slot.
 * init wires the layout once, and refresh then rebuilds what depends on UserData and PetParam;
 * draws, slot purchases and the equip dialogs come back to it when they succeed. Draws and
 * purchases open a dialog whose callback returns to this layer. The stored tutorial step limits
 * which buttons react, and a single draw can move it on.
 */
#include "shop/PetShopLayer.h"

#include <cmath>
#include <string>

#include "account/UserData.h"
#include "app/LocalSettings.h"
#include "config/PetParam.h"
#include "config/PlayerInfo.h"
#include "config/TextLoader.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/ui/LayoutLoader.h"
#include "menu/ConfirmDialog.h"
#include "menu/DialogController.h"
#include "menu/MenuController.h"
#include "menu/MenuScene.h"
#include "net/HttpBuyPetPosRequest.h"
#include "shop/BuyConfirmDialogLayer.h"
#include "shop/LayoutTexts.h"
#include "shop/LotteryMorePetDialogLayer.h"
#include "shop/LotteryPetDialogLayer.h"
#include "shop/PetCard.h"
#include "shop/PetInfoDialogLayer.h"
#include "shop/PetPortrait.h"
#include "shop/ShortageNotice.h"

namespace {

// The arrays below share one index, the slot number less one, so their entries must stay in the
// same order.
const char* const kSlotPlaces[] = {"ui_first_pet", "ui_second_pet", "ui_third_pet"};
const char* const kSlotBadges[] = {"ui_first_pet_at", "ui_second_pet_at", "ui_third_pet_at"};
const char* const kSlotAttacks[] = {"ui_first_pet_at_num", "ui_second_pet_at_num", "ui_third_pet_num"};
const char* const kStages[] = {"ui_stage1_bg", "ui_stage2_bg", "ui_stage3_bg"};

constexpr const char* kWaiting = "waitting...";

}  // namespace

bool PetShopLayer::init() {
  if (!BaseMenuLayer::init()) return false;
  widgets_ = engine::ui::LayoutLoader::loadGroup(kLayout, kTouchPriority, false);
  if (!widgets_) return false;
  addChild(widgets_);
  tutorial_ = Tutorial::create(this);
  addChild(tutorial_.get());
  petList_ = dynamic_cast<engine::ui::ScrollView*>(widget("ui_pet_list"));
  // initShopList uses petList_ without a check, so the layer cannot go on without the list.
  if (!petList_) {
    engine::log("PetShopLayer: %s has no ui_pet_list", kLayout);
    return false;
  }
  LayoutTexts::fill(widgets_->getRootWidget(), {{"pet_title", "pet_shop_title"},
                                                {"pet_list_title", "pet_list_title"},
                                                {"lottery_once_caption", "pet_lottery_once"},
                                                {"lottery_ten_caption", "pet_lottery_ten"}});
  for (const char* name : {"ui_close_btn", "ui_equip_second_pet_btn", "ui_equip_third_pet", "ui_lottery_btn",
                           "ui_lottery_ten_btn"}) {
    if (engine::ui::Widget* button = widget(name)) {
      // The slot buttons are switched on here as well; refresh at the end of init then leaves
      // touch on only for the slot that can be bought next.
      button->setTouchEnabled(true);
      button->addTouchEventListener(this, &BaseMenuLayer::onBtnTouch);
    }
  }
  const PetParam* prices = PetParam::shareGameParam();
  // A currency other than kGold shows the diamond icon, so exactly one icon of each pair is
  // visible.
  const bool onceGold = prices->lotteryOnceType == ShortageNotice::kGold;
  const bool tenGold = prices->lotteryTenType == ShortageNotice::kGold;
  if (auto* icon = widget("ui_gold_icon")) icon->setVisible(onceGold);
  if (auto* icon = widget("ui_diamond_icon")) icon->setVisible(!onceGold);
  if (auto* icon = widget("ui_gold_icon_t")) icon->setVisible(tenGold);
  if (auto* icon = widget("ui_diamond_icon_t")) icon->setVisible(!tenGold);
  LayoutTexts::setText(widgets_->getRootWidget(), "ui_lottery_num", std::to_string(prices->lotteryOncePrice));
  LayoutTexts::setText(widgets_->getRootWidget(), "ui_lottery_ten_num",
                       std::to_string(prices->lotteryTenPrice));
  // Comes last because it needs the widgets, the list and the tutorial object set up above.
  refresh();
  return true;
}

engine::ui::Widget* PetShopLayer::widget(const std::string& name) const {
  return widgets_ ? widgets_->getWidgetByName(name) : nullptr;
}

void PetShopLayer::setTouch(const char* name, bool on) {
  if (engine::ui::Widget* button = widget(name)) button->setTouchEnabled(on);
}

void PetShopLayer::refresh() {
  showSlots();
  showEquippedPets();
  initShopList();
  const int step = LocalSettings::getTutorialIndex();
  // Outside this range the tutorial display is left alone. Code that moves the step past the range
  // has to call initTutorial itself, as the pet info dialog does.
  if (step >= 11 && step <= kTutorialEquipStep) initTutorial();
}

void PetShopLayer::showSlots() {
  const int unlocked = UserData::shareUserData()->IndexUnlock;
  // Another value leaves the stages and buttons as they are, instead of hiding all the stages.
  if (unlocked < 1 || unlocked > 3) return;
  // Exactly one stage is shown. With two slots open that is ui_stage2_bg, and only the button for
  // the third slot takes touches.
  for (int k = 0; k < 3; ++k)
    if (engine::ui::Widget* stage = widget(kStages[k])) stage->setVisible(k + 1 == unlocked);
  setTouch("ui_equip_second_pet_btn", unlocked == 1);
  setTouch("ui_equip_third_pet", unlocked == 2);
}

void PetShopLayer::showEquippedPets() {
  UserData* user = UserData::shareUserData();
  // The badges are hidden up front and shown again for filled slots, so an empty slot does not
  // keep an old attack value on view.
  for (const char* badge : kSlotBadges)
    if (engine::ui::Widget* w = widget(badge)) w->setVisible(false);
  // The first stage gives the size whichever one is visible. At 900 by 500 each portrait gets a
  // box of 210 by 300.
  engine::ui::Widget* stage = widget("ui_stage1_bg");
  const engine::Size stageSize = stage ? stage->getContentSize() : engine::Size();
  const engine::Size frame(stageSize.width / 3 * 0.7f, stageSize.height * 0.6f);
  for (int k = 1; k <= 3; ++k) {
    engine::ui::Widget* place = widget(kSlotPlaces[k - 1]);
    if (!place || !place->getParent()) continue;
    // Each slot has its own multiple of the tag, so slots under the same parent do not remove each
    // other's portraits. This runs before the pet is looked up, so that an emptied slot is
    // cleared.
    place->getParent()->removeChildByTag(kPortraitTag * k);
    PlayerInfo* pet = user->getPetInfo(k - 1);
    if (!pet) continue;
    if (Player* portrait = PetPortrait::create(pet, frame, std::string())) {
      portrait->setPosition(place->getPosition());
      place->getParent()->addChild(portrait, place->getZOrder(), kPortraitTag * k);
    }
    if (engine::ui::Widget* badge = widget(kSlotBadges[k - 1])) badge->setVisible(true);
    LayoutTexts::setText(widgets_->getRootWidget(), kSlotAttacks[k - 1], std::to_string(pet->attackPower));
  }
}

void PetShopLayer::initShopList() {
  // The list is rebuilt from nothing, so pointers to earlier cards must not be kept across a
  // refresh.
  petList_->removeAllChildrenWithCleanup(true);
  const auto& pets = PetParam::shareGameParam()->userPets;
  // This card is never shown; it only gives the height of a row. The reference releases it when
  // the method ends.
  engine::RefPtr<engine::ui::Widget> probe(PetCard::create());
  if (!probe) return;
  const float h = probe->getContentSize().height;
  const float w = petList_->getSize().width;
  const int n = static_cast<int>(pets.size());
  // The visible part is two rows high, and the rest is reached by scrolling.
  petList_->setContentSize(engine::Size(w, 2 * h));
  // Dividing by 3.0f keeps the fraction, so a started row counts in full: 7 pets need 3 rows.
  petList_->setInnerContainerSize(engine::Size(w, std::ceil(n / 3.0f) * h));
  // Read back from the list and not computed again, so that the cards hang from the top of the
  // size the container really has.
  const float innerHeight = petList_->getInnerContainerSize().height;
  for (int i = 0; i < n; ++i) {
    // Positions follow the index, so a skipped entry leaves a gap and does not shift the cards
    // after it.
    if (!pets[i]) continue;
    engine::ui::Widget* card = PetCard::create();
    if (!card) continue;
    card->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // The middle of the cell, counted from the top, with i / 3 as a whole-number row. With w 600
    // and h 200, card 4 is in column 1 and row 1: x is 200 + 100 = 300, and y is 300 below the
    // top.
    card->setPosition(i % 3 * w / 3 + w / 6, innerHeight - (i / 3 * h + h / 2));
    initListItem(card, pets[i]->petId, pets[i]->count);
    petList_->addChild(card);
  }
  petList_->jumpToTop();
}

void PetShopLayer::initListItem(engine::ui::Widget* card, int petId, int count) {
  PetCard::fill(card, petId, count);
  // The tag carries the pet id to onBtnAnimEnd, which opens the info dialog with it.
  card->setTag(petId);
  card->setTouchEnabled(true);
  card->addTouchEventListener(this, &BaseMenuLayer::onBtnTouch);
}

void PetShopLayer::onBtnAnimEnd(engine::ui::Widget* widget) {
  const std::string& name = widget->getName();
  const int step = LocalSettings::getTutorialIndex();
  // While a lesson waits for a draw or for a pet to be equipped, other buttons do nothing, the
  // close button included.
  if (step == kTutorialDrawStep && name != "ui_lottery_btn") return;
  if (step == kTutorialEquipStep && name != PetCard::kCardName) return;

  if (name == "ui_close_btn") {
    MenuController::shareData()->pop();
  } else if (name == PetCard::kCardName) {
    if (auto* info = PetInfoDialogLayer::create()) {
      info->refresh(widget->getTag());
      DialogController::shareData()->pushDialog(info);
    }
  } else if (name == "ui_equip_second_pet_btn" || name == "ui_equip_third_pet") {
    offerPetSlot();
  } else if (name == "ui_lottery_ten_btn") {
    startDraw(true);
  } else if (name == "ui_lottery_btn") {
    startDraw(false);
  }
}

// Reached from the slot buttons here and from the buy button of the equip dialog. Nothing is sent
// yet: the request starts in onBuyPetPos, the callback of the confirm dialog.
void PetShopLayer::offerPetSlot() {
  auto* confirm = BuyConfirmDialogLayer::create();
  if (!confirm) return;
  const PetParam* prices = PetParam::shareGameParam();
  TextLoader* texts = TextLoader::shareTextLoader();
  confirm->price = prices->equipPrice;
  confirm->priceType = prices->equipPriceType;
  confirm->itemName = texts->getString("lamp");
  confirm->info = texts->getString("lamp_desc");
  confirm->okCallback = engine::Callback<engine::Ref*>(this, &PetShopLayer::onBuyPetPos);
  // The price, texts and callback are set before this call, so that the dialog has its values when
  // it is refreshed and pushed.
  confirm->refresh();
  DialogController::shareData()->pushDialog(confirm);
}

void PetShopLayer::startDraw(bool ten) {
  const PetParam* prices = PetParam::shareGameParam();
  const int currency = ten ? prices->lotteryTenType : prices->lotteryOnceType;
  const int price = ten ? prices->lotteryTenPrice : prices->lotteryOncePrice;
  // Checked before the tutorial step changes, so a player who cannot pay stays in the draw lesson.
  if (!ShortageNotice::canPay(currency, price)) {
    ShortageNotice::show(currency);
    return;
  }
  LotteryPetDialogLayer* draw = nullptr;
  if (ten) {
    draw = LotteryMorePetDialogLayer::create();
  } else {
    if (LocalSettings::getTutorialIndex() == kTutorialDrawStep) {
      // Only the single draw moves the lesson on. The step is stored before the draw dialog opens,
      // so the refresh in onLotteryPet already sets up the equip lesson.
      LocalSettings::setTutorialIndex(kTutorialEquipStep);
      hideTutorialDialog();
    }
    draw = LotteryPetDialogLayer::create();
  }
  if (!draw) return;
  draw->setIsDefence(0);
  draw->setLotteryCallback(engine::Callback<engine::Ref*>(this, &PetShopLayer::onLotteryPet));
  DialogController::shareData()->pushDialog(draw);
}

void PetShopLayer::onLotteryPet(engine::Ref* sender) {
  // The draw dialog has already left the stack; a dialog still current is
  // another one and stays.
  DialogController* dialogs = DialogController::shareData();
  if (sender && dialogs->getCurrentDialog() == sender) dialogs->popDialog();
  // Draws the list and slots again from the current data, whether or not a dialog was popped.
  refresh();
}

void PetShopLayer::onBuyPetPos(engine::Ref* sender) {
  (void)sender;
  onBuyPetPosRequest(0);
}

void PetShopLayer::onBuyPetPosRequest(float dt) {
  (void)dt;
  MenuScene::shareGameScene()->addWaitNet(kWaiting);
  HttpBuyPetPosRequest::create()->onHttpRequest(this,
                                                HttpRequestBase::handler(&PetShopLayer::onBuyPetPosResponse));
}

void PetShopLayer::onBuyPetPosResponse(engine::HttpClient* client, engine::HttpResponse* response) {
  HttpBuyPetPosRequest* reader = HttpBuyPetPosRequest::create();
  reader->onHttpResponse(client, response);
  MenuScene::shareGameScene()->removeWaitNet();
  if (!reader->getErrorText().empty()) {
    if (auto* dialog = ConfirmDialog::create(reader->getErrorText()))
      DialogController::shareData()->pushDialog(dialog);
    return;
  }
  // The slot is added locally only after the server answered without error, and before refresh
  // reads the unlocked count.
  UserData::shareUserData()->addPetNum();
  refresh();
}

void PetShopLayer::hideTutorialDialog() {
  if (tutorial_) tutorial_->hideDialog();
}

// Can be called again at any time: it first undoes the earlier highlight and then builds the
// display for the stored step.
void PetShopLayer::initTutorial() {
  engine::ui::Widget* draw = widget("ui_lottery_btn");
  engine::ui::Widget* mask = widget("mask");
  if (draw) {
    // Without this a second call would add another endless pulse to the running one. The stop can
    // catch the button between two sizes, so its scale is set back as well.
    draw->stopAllActions();
    draw->setScale(1);
  }
  int step = LocalSettings::getTutorialIndex();
  // No lesson on this screen: the mask is hidden and put back at the bottom, and an open hint is
  // closed.
  if (step != kTutorialDrawStep && step != kTutorialEquipStep) {
    if (mask) {
      mask->setVisible(false);
      mask->setZOrder(0);
    }
    hideTutorialDialog();
    return;
  }
  const auto& pets = PetParam::shareGameParam()->userPets;
  // A player who already holds the first pet in the list does not need the draw lesson, so the
  // step moves to equipping and is stored before the display is chosen.
  if (step == kTutorialDrawStep && !pets.empty() && pets.front() && pets.front()->count > 0) {
    step = kTutorialEquipStep;
    LocalSettings::setTutorialIndex(step);
  }
  if (mask) mask->setZOrder(1);
  if (step == kTutorialDrawStep) {
    if (mask) mask->setVisible(true);
    if (draw) {
      // Lifts the button above the mask, which is at 1, so it stands out while the rest is
      // covered. The pulse grows to 1.1 and returns to 1.0 in half a second each.
      draw->setZOrder(100);
      draw->runAction(engine::RepeatForever::create(engine::Sequence::create(
          {engine::ScaleTo::create(0.5f, 1.1f), engine::ScaleTo::create(0.5f, 1.0f)})));
    }
  } else if (mask) {
    // The equip lesson leaves the whole screen uncovered, since the player has to pick a card;
    // onBtnAnimEnd does the limiting.
    mask->setVisible(false);
    mask->setZOrder(0);
  }
  if (tutorial_) {
    // Built after the step is settled, so a lesson skipped above does not get its hint.
    tutorial_->createDialog();
    tutorial_->setDialogPos(Tutorial::Top);
    tutorial_->refreshDialog();
    tutorial_->showDialog();
  }
}
