/*
 * Asks the server to put one pet into a chosen slot and repeats the change in UserData once an
 * answer without error text arrives. refresh must follow creation, as it stores the pet id and
 * picks the buttons to offer. A slot button leads through choose, which keeps the choice and the
 * slot number, to the request. The response handler reads that choice to update the equipped list,
 * then redraws the pet shop if it is the current layer.
 */
#include "shop/PetEquipDialogLayer.h"

#include <string>

#include "account/UserData.h"
#include "config/PlayerInfo.h"
#include "engine/ui/LayoutLoader.h"
#include "menu/ConfirmDialog.h"
#include "menu/DialogController.h"
#include "menu/MenuController.h"
#include "menu/MenuScene.h"
#include "net/HttpUsePetRequest.h"
#include "shop/LayoutTexts.h"
#include "shop/PetPortrait.h"
#include "shop/PetShopLayer.h"

namespace {

constexpr const char* kWaiting = "waitting...";
// Used both to attach the listeners and to hide the buttons in refresh. A slot button missing here
// would neither react nor be reset.
const char* const kSlotButtons[] = {"ui_change_btn1", "ui_change_btn2", "ui_equip_btn2",
                                    "ui_change_btn3", "ui_equip_btn3",  "ui_buy_btn"};
// The position in this array is the slot index given to getPetInfo and added to kPortraitTag.
const char* const kPetPlaces[] = {"ui_pet1_pos", "ui_pet2_pos", "ui_pet3_pos"};

}  // namespace

bool PetEquipDialogLayer::init() {
  if (!BaseDialogLayer::init()) return false;
  widgets_ = engine::ui::LayoutLoader::loadGroup(kLayout, kTouchPriority, true);
  // The other methods use widgets_ without a null check, so init has to fail here.
  if (!widgets_) return false;
  setContentTree(widgets_);
  LayoutTexts::fill(widgets_->getRootWidget(), {{"equip_title", "pet_equip_title"},
                                                {"ui_change_btn1_caption", "pet_change"},
                                                {"ui_change_btn2_caption", "pet_change"},
                                                {"ui_change_btn3_caption", "pet_change"},
                                                {"ui_equip_btn2_caption", "pet_put"},
                                                {"ui_equip_btn3_caption", "pet_put"},
                                                {"ui_buy_btn_caption", "pet_buy_slot"}});
  if (engine::ui::Widget* close = widgets_->getWidgetByName("ui_close_btn"))
    close->addTouchEventListener(this, &BaseDialogLayer::onBtnTouch);
  for (const char* name : kSlotButtons)
    if (engine::ui::Widget* button = widgets_->getWidgetByName(name))
      button->addTouchEventListener(this, &BaseDialogLayer::onBtnTouch);
  return true;
}

// Visibility and touch change together, so a hidden button does not take touches meant for another
// one at the same place.
void PetEquipDialogLayer::show(const char* name, bool on) {
  if (engine::ui::Widget* w = widgets_->getWidgetByName(name)) {
    w->setVisible(on);
    w->setTouchEnabled(on);
  }
}

void PetEquipDialogLayer::refresh(int petId) {
  petId_ = petId;
  const UserData* user = UserData::shareUserData();
  const int unlocked = user->IndexUnlock;
  const int n = user->equippedCount;
  // Everything is hidden first, so the branches below only name what to turn on and a second
  // refresh leaves no button of the earlier state.
  for (const char* name : kSlotButtons) show(name, false);
  for (const char* stage : {"ui_stage_1", "ui_stage_2", "ui_stage_3"})
    if (engine::ui::Widget* w = widgets_->getWidgetByName(stage)) w->setVisible(false);
  const char* stage = nullptr;
  if (unlocked == 2) {
    stage = "ui_stage_2";
    show("ui_change_btn1", true);
    show(n >= 2 ? "ui_change_btn2" : "ui_equip_btn2", true);
    show("ui_buy_btn", true);
  } else if (unlocked == 3) {
    stage = "ui_stage_3";
    show("ui_change_btn1", true);
    // Slot 2 offers a swap when it is filled and a put when it is free. With three slots open, one
    // equipped pet gives change 1 and put 2, two give change 1, change 2 and put 3, and three give
    // the three change buttons.
    show(n >= 2 ? "ui_change_btn2" : "ui_equip_btn2", true);
    // With fewer than two pets slot 3 gets no button, so slots are filled in order.
    if (n == 2) show("ui_equip_btn3", true);
    if (n >= 3) show("ui_change_btn3", true);
  }
  if (stage)
    if (engine::ui::Widget* w = widgets_->getWidgetByName(stage)) w->setVisible(true);
  showEquippedPets();
}

void PetEquipDialogLayer::showEquippedPets() {
  // Stage 1 serves as the measure for the portraits even while it is hidden. At 600 by 200 each
  // pet gets a third of the width times 0.6, so 120 by 120.
  engine::ui::Widget* stage = widgets_->getWidgetByName("ui_stage_1");
  const engine::Size size = stage ? stage->getContentSize() : engine::Size();
  const engine::Size frame(size.width / 3 * 0.6f, size.height * 0.6f);
  const UserData* user = UserData::shareUserData();
  for (int i = 0; i < 3; ++i) {
    engine::ui::Widget* place = widgets_->getWidgetByName(kPetPlaces[i]);
    if (!place || !place->getParent()) continue;
    // Removed before the slot is checked, so a slot that became empty loses its old portrait. The
    // index in the tag keeps slots under one parent apart: slot index 1 uses 401.
    place->getParent()->removeChildByTag(kPortraitTag + i);
    PlayerInfo* pet = user->getPetInfo(i);
    if (!pet) continue;
    if (Player* portrait = PetPortrait::create(pet, frame, std::string())) {
      portrait->setPosition(place->getPosition());
      place->getParent()->addChild(portrait, place->getZOrder() + 1, kPortraitTag + i);
    }
  }
}

void PetEquipDialogLayer::onBtnAnimEnd(engine::ui::Widget* widget) {
  // popDialog can drop the last other reference to this dialog. The name below belongs to a widget
  // of its tree and is still read after that, so the dialog has to live until the end.
  engine::RefPtr<PetEquipDialogLayer> keep(this);
  const std::string& name = widget->getName();
  if (name == "ui_close_btn") {
    DialogController::shareData()->popDialog();
  } else if (name == "ui_change_btn1") {
    choose(EquipChoice::ReplaceSlot1, 1);
  } else if (name == "ui_equip_btn2") {
    choose(EquipChoice::AddSlot2, 2);
  } else if (name == "ui_equip_btn3") {
    choose(EquipChoice::AddSlot3, 3);
  } else if (name == "ui_change_btn2") {
    choose(EquipChoice::ReplaceSlot2, 2);
  } else if (name == "ui_change_btn3") {
    choose(EquipChoice::ReplaceSlot3, 3);
  } else if (name == "ui_buy_btn") {
    // The next slot, offered as on the pet screen.
    DialogController::shareData()->popDialog();
    if (auto* shop = dynamic_cast<PetShopLayer*>(MenuController::shareData()->getCurrentLayer()))
      shop->offerPetSlot();
  }
}

void PetEquipDialogLayer::choose(EquipChoice choice, int slot) {
  // Both values must be set before the request goes out: the slot number is sent to the server,
  // the choice is kept for the response handler.
  equipChoice_ = choice;
  targetSlot_ = slot;
  onUsePetRequest(0);
}

void PetEquipDialogLayer::onUsePetRequest(float dt) {
  (void)dt;
  MenuScene::shareGameScene()->addWaitNet(kWaiting);
  HttpUsePetRequest* request = HttpUsePetRequest::create();
  request->setPetId(petId_);
  request->setSlot(targetSlot_);
  request->onHttpRequest(this, HttpRequestBase::handler(&PetEquipDialogLayer::onUsePetResponse));
}

void PetEquipDialogLayer::onUsePetResponse(engine::HttpClient* client, engine::HttpResponse* response) {
  engine::RefPtr<PetEquipDialogLayer> keep(this);
  // A new object of the request class reads the answer and holds its error text; the one that was
  // sent is not kept.
  HttpUsePetRequest* reader = HttpUsePetRequest::create();
  reader->onHttpResponse(client, response);
  MenuScene::shareGameScene()->removeWaitNet();
  DialogController* dialogs = DialogController::shareData();
  if (!reader->getErrorText().empty()) {
    // The failed choice is dropped and the equipped list stays as it was. This dialog remains open
    // under the message, so another slot can be tried.
    equipChoice_ = EquipChoice::None;
    if (auto* dialog = ConfirmDialog::create(reader->getErrorText())) dialogs->pushDialog(dialog);
    return;
  }
  UserData* user = UserData::shareUserData();
  // An index past the end appends and calls addEqPetNum; overwriting leaves the number of pets
  // unchanged and needs no such call. With one stored pet, index 0 overwrites and index 1 appends.
  auto replace = [&](size_t index) {
    if (index < user->equippedPets.size()) {
      user->equippedPets[index] = petId_;
    } else {
      user->equippedPets.push_back(petId_);
      user->addEqPetNum();
    }
  };
  switch (equipChoice_) {
    case EquipChoice::ReplaceSlot1:
      replace(0);
      break;
    case EquipChoice::ReplaceSlot2:
      replace(1);
      break;
    case EquipChoice::ReplaceSlot3:
      replace(2);
      break;
    // The new position follows from the pets already stored, not from targetSlot_: with two pets,
    // AddSlot3 appends at index 2.
    case EquipChoice::AddSlot2:
    case EquipChoice::AddSlot3:
      user->equippedPets.push_back(petId_);
      user->addEqPetNum();
      break;
    case EquipChoice::None:
      break;
  }
  equipChoice_ = EquipChoice::None;
  // Another dialog may have come on top while the request ran, and popping without this check
  // would close that one.
  if (dialogs->getCurrentDialog() == this) dialogs->popDialog();
  if (auto* shop = dynamic_cast<PetShopLayer*>(MenuController::shareData()->getCurrentLayer()))
    shop->refresh();
}
