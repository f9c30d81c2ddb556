#pragma once

#include <string>

#include "engine/network/HttpClient.h"
#include "engine/ui/TouchGroup.h"
#include "menu/BaseDialogLayer.h"

// One pet draw: asks the server two seconds after opening, then drops the
// drawn pet's card onto its place and names it. OK or the back key closes
// the dialog and tells the opener.
class LotteryPetDialogLayer : public BaseDialogLayer {
 public:
  static constexpr const char* kLayout = "menuscene/ui_lottery_pet.json";
  static constexpr int kTouchPriority = -129;
  static constexpr float kRequestDelay = 2.0f;
  static constexpr float kDropTime = 0.5f;
  static constexpr float kDropHeight = 500;
  static constexpr float kCardScale = 1.5f;
  static constexpr int kCardZ = 20;

  static LotteryPetDialogLayer* create() { return engine::createAndInit<LotteryPetDialogLayer>(); }
  bool init() override;
  void keyBackClicked() override;
  void onBtnAnimEnd(engine::ui::Widget* widget) override;

  virtual void onLotteryPetRequest(float dt);
  virtual void onLotteryPetResponse(engine::HttpClient* client, engine::HttpResponse* response);
  virtual void moveFinish();

  void initPetCard(engine::ui::Widget* card, int petId, int count);

  void setIsDefence(int isDefence) { isDefence_ = isDefence; }
  int getIsDefence() const { return isDefence_; }
  void setLotteryCallback(engine::Callback<engine::Ref*> callback) { lotteryCallback_ = std::move(callback); }
  int getDrawnPetId() const { return drawnPetId_; }
  engine::ui::Widget* getCard() const { return card_.get(); }
  engine::ui::TouchGroup* getWidgets() const { return widgets_; }
  engine::ui::Widget* widget(const std::string& name) const;

 protected:
  // Drops the card of this pet onto "ui_pet_pos" and names it in "ui_tip".
  void dropCard(int petId);
  // Pops the dialog, then tells the opener.
  void finish();
  static void showError(const std::string& text);

  int isDefence_ = 0;
  int drawnPetId_ = -1;

 private:
  engine::ui::TouchGroup* widgets_ = nullptr;  // in the content
  engine::RefPtr<engine::ui::Widget> card_;
  engine::Callback<engine::Ref*> lotteryCallback_;
};
