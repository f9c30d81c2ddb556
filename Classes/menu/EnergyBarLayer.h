#pragma once

#include <string>

#include "engine/network/HttpClient.h"
#include "engine/ui/TouchGroup.h"
#include "menu/BaseMenuLayer.h"

// The heart bar: up to five hearts, the time to the next one counted down
// each second from the server's value (or how many hearts lie above five),
// and the button into the heart shop. One for the whole run; the screens
// that show it take it from its previous parent.
class EnergyBarLayer : public BaseMenuLayer {
 public:
  static constexpr int kShownHearts = 5;
  static constexpr int kTouchPriority = -2;

  // Made on first use and kept. With `detach` the bar leaves its parent and
  // its two 1-second timers start again; the caller adds it where it wants.
  static EnergyBarLayer* shareEnergyBarLayer(bool detach = true);
  static bool hasEnergyBarLayer();
  // Lets the bar go (the director was reset).
  static void purge();

  bool init() override;
  // A scene cleaned up around the bar (the menu while a game runs) drops its
  // button's listener: it is wired again each time the bar shows.
  void onEnter() override;
  void define_type() override { typeName = "EnergyBarLayer"; }
  // The bar never takes the back key and never blocks touches.
  void keyBackClicked() override {}
  void setLayerTouchEnable(bool enable) override { (void)enable; }
  // Presses count only while the screen showing the bar is the current one:
  // a screen pushed over it may let touches through.
  void onBtnTouch(engine::Ref* sender, engine::ui::TouchEventType type) override;
  void onBtnAnimEnd(engine::ui::Widget* widget) override;

  // The account changed.
  void refreshValue(bool flag);
  void refreshHeart(float dt);
  void heartTimer(float dt);
  // "mm:ss"
  static std::string parseTime(int seconds);
  void RefreshRequest(float dt);
  void onHttpRefreshRequestResponse(engine::HttpClient* client, engine::HttpResponse* response);
  void closeHeartShop(engine::Ref* sender);

  bool isHeartShopOpen() const { return heartShopOpen; }
  bool isRefreshing() const { return refreshing_; }
  engine::ui::TouchGroup* getWidgets() const { return group_; }

 private:
  void startTimers(float drawInterval);

  engine::ui::TouchGroup* group_ = nullptr;  // a child
  bool heartShopOpen = false;
  // One refresh at a time: a slow server is not asked again every second.
  bool refreshing_ = false;
};
