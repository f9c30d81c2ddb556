#pragma once

#include "engine/network/HttpClient.h"
#include "engine/ui/TouchGroup.h"
#include "menu/BaseDialogLayer.h"

// The heart shop: buys the server's heart offer with diamonds, or asks the
// friends for a free heart. Tells its opener through the response callback
// whenever it closes.
class HeartShopDialog : public BaseDialogLayer {
 public:
  static constexpr int kTouchPriority = -2;
  // The question sent to the diamond shop when diamonds are short.
  static constexpr int kMoreDiamondsType = 2;

  static HeartShopDialog* create() { return engine::createAndInit<HeartShopDialog>(); }
  bool init() override;

  void setHeartInfo();
  void sendHttpBuyHeart(float dt);
  void sendRequireHeart(float dt);
  void onHttpBuyHeartResponse(engine::HttpClient* client, engine::HttpResponse* response);
  void onRequireHeartResponse(engine::HttpClient* client, engine::HttpResponse* response);

  void onBtnAnimEnd(engine::ui::Widget* widget) override;
  void keyBackClicked() override;

  engine::ui::TouchGroup* getWidgets() const { return group_; }

 private:
  void close();

  engine::ui::TouchGroup* group_ = nullptr;  // in the content
};
