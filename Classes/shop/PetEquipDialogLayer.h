#pragma once

#include "engine/network/HttpClient.h"
#include "engine/ui/TouchGroup.h"
#include "menu/BaseDialogLayer.h"

// Chooses the slot for a pet when the player has more than one: swap it
// with an equipped pet or put it into a free slot; with a slot still locked
// it also offers that slot.
class PetEquipDialogLayer : public BaseDialogLayer {
 public:
  static constexpr const char* kLayout = "menuscene/ui_equip_pet.json";
  static constexpr int kTouchPriority = -2;
  static constexpr int kPortraitTag = 400;  // plus the slot index

  enum class EquipChoice { None, ReplaceSlot1, AddSlot2, AddSlot3, ReplaceSlot2, ReplaceSlot3 };

  static PetEquipDialogLayer* create() { return engine::createAndInit<PetEquipDialogLayer>(); }
  bool init() override;

  void refresh(int petId);
  void onBtnAnimEnd(engine::ui::Widget* widget) override;
  void onUsePetRequest(float dt);
  void onUsePetResponse(engine::HttpClient* client, engine::HttpResponse* response);

  int getPetId() const { return petId_; }
  EquipChoice getEquipChoice() const { return equipChoice_; }
  engine::ui::TouchGroup* getWidgets() const { return widgets_; }

 private:
  void show(const char* name, bool on);
  void showEquippedPets();
  void choose(EquipChoice choice, int slot);

  engine::ui::TouchGroup* widgets_ = nullptr;  // in the content
  int petId_ = 0;
  int targetSlot_ = 0;
  EquipChoice equipChoice_ = EquipChoice::None;
};
