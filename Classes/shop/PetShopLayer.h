#pragma once

#include "engine/network/HttpClient.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TouchGroup.h"
#include "game/Tutorial.h"
#include "menu/BaseMenuLayer.h"

// The pets: the equipped ones on their stage, the pets the server says the
// player holds, the second and third slot for sale, and the single and
// ten-pet draws. Shown after a pet page answer has filled the pet data.
class PetShopLayer : public BaseMenuLayer {
 public:
  static constexpr const char* kLayout = "menuscene/ui_pet_list.json";
  static constexpr int kTouchPriority = -2;
  static constexpr int kPortraitTag = 100;  // times the slot number
  // The lessons' steps on this screen: draw a pet, then equip it.
  static constexpr int kTutorialDrawStep = 12;
  static constexpr int kTutorialEquipStep = 13;

  static PetShopLayer* create() { return engine::createAndInit<PetShopLayer>(); }
  bool init() override;

  void define_type() override { typeName = "PetShopLayer"; }
  void onBtnAnimEnd(engine::ui::Widget* widget) override;

  void refresh();
  void initShopList();
  void initListItem(engine::ui::Widget* card, int petId, int count);
  void onBuyPetPos(engine::Ref* sender);
  void onBuyPetPosRequest(float dt);
  void onBuyPetPosResponse(engine::HttpClient* client, engine::HttpResponse* response);
  void onLotteryPet(engine::Ref* sender);
  void initTutorial();
  void tutorialEnd() {}
  void updateTutorial() {}
  void scheduleUpdateTutorial(float dt) { (void)dt; }
  Tutorial* getTutorial() const { return tutorial_.get(); }
  void hideTutorialDialog();

  engine::ui::TouchGroup* getWidgets() const { return widgets_; }
  engine::ui::Widget* widget(const std::string& name) const;
  // The slot purchase, as the slot buttons and the equip dialog offer it.
  void offerPetSlot();

 private:
  void showSlots();
  void showEquippedPets();
  void startDraw(bool ten);
  void setTouch(const char* name, bool on);

  engine::ui::TouchGroup* widgets_ = nullptr;  // a child
  engine::ui::ScrollView* petList_ = nullptr;  // in the tree
  engine::RefPtr<Tutorial> tutorial_;          // also a child, with its dialog
};
