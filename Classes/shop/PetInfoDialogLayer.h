#pragma once

#include "engine/network/HttpClient.h"
#include "engine/ui/TouchGroup.h"
#include "menu/BaseDialogLayer.h"

// One pet: its animation (or a shadow when the player holds none), values
// and skills, and the button that equips it. With one slot the pet goes
// straight into it; with more, and a pet already equipped, the slot is chosen
// in PetEquipDialogLayer.
class PetInfoDialogLayer : public BaseDialogLayer {
 public:
  static constexpr const char* kLayout = "menuscene/ui_pet_info.json";
  static constexpr int kTouchPriority = -2;
  static constexpr int kPortraitTag = 200;
  static constexpr int kShadowTag = 201;
  static constexpr int kShadowZ = 9;

  static PetInfoDialogLayer* create() { return engine::createAndInit<PetInfoDialogLayer>(); }
  bool init() override;

  void refresh(int petId);
  void onBtnAnimEnd(engine::ui::Widget* widget) override;
  void onUsePetRequest(float dt);
  void onUsePetResponse(engine::HttpClient* client, engine::HttpResponse* response);

  int getPetId() const { return petId_; }
  engine::ui::TouchGroup* getWidgets() const { return widgets_; }

 private:
  void showPortrait(int count);

  engine::ui::TouchGroup* widgets_ = nullptr;  // in the content
  int petId_ = 0;
};
