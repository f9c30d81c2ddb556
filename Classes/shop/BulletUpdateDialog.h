#pragma once

#include "engine/network/HttpClient.h"
#include "engine/network/HttpResponse.h"
#include "engine/ui/TouchGroup.h"
#include "menu/BaseDialogLayer.h"

// Shows the next bullet, its power gain and price, and upgrades the bullet
// on the server; with too little money it says so instead of asking. The
// completion callback runs after the answer (the shop redraws its bullet).
class BulletUpdateDialog : public BaseDialogLayer {
 public:
  static constexpr const char* kLayout = "menuscene/ui_zidanshengji.json";
  static constexpr int kTouchPriority = -2;

  static BulletUpdateDialog* create() { return engine::createAndInit<BulletUpdateDialog>(); }
  bool init() override;
  void keyBackClicked() override;

  void setCompletion(engine::Callback<engine::Ref*> done) { completion_ = std::move(done); }
  void onBtnAnimEnd(engine::ui::Widget* widget) override;
  void sendBulletUpdateRequest(float dt);
  void onBulletUpdateResponse(engine::HttpClient* client, engine::HttpResponse* response);

  engine::ui::TouchGroup* getWidgets() const { return widgets_; }

 private:
  void showBullets();

  engine::ui::TouchGroup* widgets_ = nullptr;  // in the content
  engine::Callback<engine::Ref*> completion_;
};
