/*
 * Shows one pet and equips it, either directly or by handing over to the slot dialog. refresh must
 * follow creation: it stores the pet id, fills in the values and decides whether the equip button
 * works. A direct request names slot 1. Its answer updates UserData, closes the dialog and moves
 * the tutorial on before the shop is redrawn, so the shop already sees the new state.
 */
#include "shop/PetInfoDialogLayer.h"

#include <string>

#include "account/UserData.h"
#include "app/LocalSettings.h"
#include "config/PetParam.h"
#include "config/PlayerInfo.h"
#include "config/PlayerLoader.h"
#include "engine/2d/Sprite.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutLoader.h"
#include "menu/ConfirmDialog.h"
#include "menu/DialogController.h"
#include "menu/MenuController.h"
#include "menu/MenuScene.h"
#include "net/HttpUsePetRequest.h"
#include "shop/LayoutTexts.h"
#include "shop/PetCard.h"
#include "shop/PetEquipDialogLayer.h"
#include "shop/PetPortrait.h"
#include "shop/PetShopLayer.h"

namespace {
constexpr const char* kWaiting = "waitting...";
}

bool PetInfoDialogLayer::init() {
  if (!BaseDialogLayer::init()) return false;
  widgets_ = engine::ui::LayoutLoader::loadGroup(kLayout, kTouchPriority, true);
  // refresh and showPortrait use widgets_ without a null check, so a dialog without its layout
  // must not get past init.
  if (!widgets_) return false;
  setContentTree(widgets_);
  LayoutTexts::fill(widgets_->getRootWidget(), {{"info_count_caption", "pet_info_count"},
                                                {"info_at_caption", "pet_info_attack"},
                                                {"info_hp_caption", "pet_info_hp"},
                                                {"info_at_skill_caption", "pet_info_at_skill"},
                                                {"info_df_skill_caption", "pet_info_df_skill"},
                                                {"use_caption", "pet_equip"}});
  if (engine::ui::Widget* close = widgets_->getWidgetByName("ui_close_btn"))
    close->addTouchEventListener(this, &BaseDialogLayer::onBtnTouch);
  return true;
}

void PetInfoDialogLayer::refresh(int petId) {
  petId_ = petId;
  engine::ui::Widget* root = widgets_->getRootWidget();
  const UserPetInfo* owned = PetParam::shareGameParam()->getUserPetInfo(petId);
  // A pet without an ownership record counts as 0, the same as a record whose count is 0.
  const int count = owned ? owned->count : 0;
  showPortrait(count);

  PlayerInfo* actor = PlayerLoader::sharePlayerLoader()->getActorById(petId);
  PetCard::showStars(root, actor ? actor->star : 0);
  // Without an actor record the texts of the layout stay and no stars show, but the count and the
  // button are still handled below.
  if (actor) {
    LayoutTexts::setText(root, "ui_pet_introduce", actor->desc);
    LayoutTexts::setText(root, "ui_pet_name", actor->name);
    LayoutTexts::setText(root, "ui_pet_at", std::to_string(actor->attackPower));
    LayoutTexts::setText(root, "ui_pet_hp", std::to_string(actor->maxLife));
    const PetParam* pets = PetParam::shareGameParam();
    LayoutTexts::setText(root, "ui_pet_at_skill", pets->getPetSkillName(actor->specialAtk));
    LayoutTexts::setText(root, "ui_pet_df_skill", pets->getPetSkillName(actor->specialDef));
  }
  LayoutTexts::setText(root, "ui_pet_count", std::to_string(count));

  engine::ui::Widget* use = root->findByName("ui_use_pet");
  if (!use) return;
  const bool equipped = UserData::shareUserData()->hasEqPet(petId);
  // The button is off for a pet that is not held and for one already equipped. The number is
  // hidden only in the first case, so an equipped pet still shows how many are held.
  if (count <= 0 || equipped) {
    if (count <= 0)
      if (engine::ui::Widget* number = root->findByName("ui_pet_count")) number->setVisible(false);
    use->setTouchEnabled(false);
    use->setColor(engine::Color3B(128, 128, 128));
    // The listener goes too, and the other branch adds it again, so a repeated refresh can switch
    // the button both ways.
    use->removeTouchEventListener();
  } else {
    use->setTouchEnabled(true);
    use->setColor(engine::Color3B(255, 255, 255));
    use->addTouchEventListener(this, &BaseDialogLayer::onBtnTouch);
  }
}

void PetInfoDialogLayer::showPortrait(int count) {
  auto* place = dynamic_cast<engine::ui::ImageView*>(widgets_->getWidgetByName("ui_pet_image"));
  engine::ui::Widget* frame = widgets_->getWidgetByName("ui_info_bg");
  if (!place || !frame || !place->getParent()) return;
  engine::Node* parent = place->getParent();
  // Both tags are cleared whatever the count is, so going from the shadow to the portrait or back
  // leaves nothing of the other behind.
  parent->removeChildByTag(kPortraitTag);
  parent->removeChildByTag(kShadowTag);
  if (count > 0) {
    const engine::Size size = frame->getContentSize();
    // The content size does not include the scale of the background, so it is multiplied in. A
    // background of 500 by 400 at scale 2 gives a box of 400 by 560.
    const engine::Size fit(0.4f * size.width * frame->getScaleX(), 0.7f * size.height * frame->getScaleY());
    if (Player* portrait = PetPortrait::create(petId_, fit, "stand")) {
      portrait->setPosition(place->getPosition());
      parent->addChild(portrait, place->getZOrder() + 1, kPortraitTag);
    }
    return;
  }
  place->loadTexture("menuscene/ui_manshadow.png");
  if (engine::Sprite* shadow = engine::Sprite::create("menuscene/ui_shadow.png")) {
    // Half the picture's height below its position: with y at 300 and a height of 200 the shadow
    // sits at 200.
    shadow->setPosition(place->getPositionX(), place->getPositionY() - place->getContentSize().height / 2);
    shadow->setScale(0.4f);
    parent->addChild(shadow, kShadowZ, kShadowTag);
  }
}

void PetInfoDialogLayer::onBtnAnimEnd(engine::ui::Widget* widget) {
  // The dialog is popped below and petId_ is read afterwards, so this reference must hold it until
  // the method ends.
  engine::RefPtr<PetInfoDialogLayer> keep(this);
  DialogController* dialogs = DialogController::shareData();
  const std::string& name = widget->getName();
  if (name == "ui_close_btn") {
    dialogs->popDialog();
  } else if (name == "ui_use_pet") {
    const UserData* user = UserData::shareUserData();
    // A choice is needed only with several slots and a pet in one of them. With two slots and no
    // pet equipped the request goes out directly; with two slots and one pet the slot dialog
    // opens.
    if (user->IndexUnlock > 1 && user->equippedCount > 0) {
      // Popped before the push, so the slot dialog takes this one's place and closing it does not
      // lead back here.
      dialogs->popDialog();
      if (auto* equip = PetEquipDialogLayer::create()) {
        equip->refresh(petId_);
        dialogs->pushDialog(equip);
      }
      return;
    }
    onUsePetRequest(0);
  }
}

void PetInfoDialogLayer::onUsePetRequest(float dt) {
  (void)dt;
  MenuScene::shareGameScene()->addWaitNet(kWaiting);
  HttpUsePetRequest* request = HttpUsePetRequest::create();
  request->setPetId(petId_);
  // The direct path is taken with no pet equipped or with a single slot, so the first slot is the
  // target in both cases.
  request->setSlot(1);
  request->onHttpRequest(this, HttpRequestBase::handler(&PetInfoDialogLayer::onUsePetResponse));
}

void PetInfoDialogLayer::onUsePetResponse(engine::HttpClient* client, engine::HttpResponse* response) {
  engine::RefPtr<PetInfoDialogLayer> keep(this);
  HttpUsePetRequest* reader = HttpUsePetRequest::create();
  reader->onHttpResponse(client, response);
  // Taken down before the error check, so the waiting indicator goes away on either outcome.
  MenuScene::shareGameScene()->removeWaitNet();
  DialogController* dialogs = DialogController::shareData();
  if (!reader->getErrorText().empty()) {
    if (auto* dialog = ConfirmDialog::create(reader->getErrorText())) dialogs->pushDialog(dialog);
    return;
  }
  UserData* user = UserData::shareUserData();
  // The first pet is appended. With one slot already filled, count 1 against IndexUnlock 1 takes
  // the other branch, where the last element is overwritten and the count stays.
  if (user->equippedCount == 0 || user->equippedPets.empty()) {
    user->addEqPetNum();
    user->equippedPets.push_back(petId_);
  } else if (user->equippedCount >= user->IndexUnlock) {
    user->equippedPets.back() = petId_;
  }
  if (dialogs->getCurrentDialog() == this) dialogs->popDialog();
  // Equipping is the last pet lesson; after the lessons the step stays.
  const int step = LocalSettings::getTutorialIndex();
  if (step < BaseMenuLayer::kTutorialDone) LocalSettings::setTutorialIndex(step + 1);
  if (auto* shop = dynamic_cast<PetShopLayer*>(MenuController::shareData()->getCurrentLayer())) {
    // The step was stored above because refresh reads it. Once the step has left the range that
    // refresh handles, refresh no longer calls initTutorial, so the old hint is hidden and the
    // tutorial set up again explicitly.
    shop->refresh();
    shop->hideTutorialDialog();
    shop->initTutorial();
  }
}
