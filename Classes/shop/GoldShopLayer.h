#pragma once

#include <string>

#include "engine/network/HttpClient.h"
#include "engine/ui/TouchGroup.h"
#include "menu/BaseMenuLayer.h"
#include "shop/GoldListAdapter.h"

struct DiamondPayment;

// The currency shop: gold packs for diamonds (tab 0) and diamond packs for
// money through the distribution's payment service (tab 1). The server books
// a diamond order first; the payment plug-in then takes the payment, and a
// completed one leads to the inbox, where the diamonds arrive.
class GoldShopLayer : public BaseMenuLayer {
 public:
  static constexpr const char* kLayout = "menuscene/GoldShop.json";
  static constexpr int kGoldTab = 0;
  static constexpr int kDiamondTab = 1;
  static constexpr int kTouchPriority = -2;

  static GoldShopLayer* create(int tab) { return engine::createAndInit<GoldShopLayer>(tab); }
  bool init(int tab);

  void define_type() override { typeName = "GoldShopLayer"; }
  bool isShopLayer() override { return true; }
  void onBtnAnimEnd(engine::ui::Widget* widget) override;

  void setLayerType(int tab);
  void setGoldLayer();
  void setDiamondLayer();

  void GoldShopRequest(float dt);
  void DiamondShopRequest(float dt);
  void DiamondShopCURequest(float dt);
  void DiamondShopCTRequest(float dt);
  void MessageRequest(float dt);
  void onHttpBuyGoldResponse(engine::HttpClient* client, engine::HttpResponse* response);
  void onHttpBuyDiamondResponse(engine::HttpClient* client, engine::HttpResponse* response);
  void onHttpBuyCTDiamondResponse(engine::HttpClient* client, engine::HttpResponse* response);
  void onHttpMessageResponse(engine::HttpClient* client, engine::HttpResponse* response);

  // The payment went through: tells the player and offers the inbox.
  void afterBuySusscess();
  void goToSystemMessage(engine::Ref* sender);

  int getShopTab() const { return shopTab_; }
  int getChosenPackId() const { return chosenPackId_; }
  engine::ui::TouchGroup* getWidgets() const { return widgets_; }
  GoldListAdapter* getAdapter() const { return adapter_.get(); }

 private:
  void buyPack(int index);
  // Hands a booked order to the payment plug-in; refuses an order without a
  // booking and a distribution without a payment service.
  void startPayment(bool accepted, const std::string& bookId, const DiamondPayment& payment);
  void showError(const std::string& text);
  // The inbox, where a bought pack's diamonds arrive.
  void openInbox();

  int shopTab_ = kGoldTab;
  int chosenPackId_ = 0;
  engine::ui::TouchGroup* widgets_ = nullptr;  // a child
  engine::RefPtr<GoldListAdapter> adapter_;
};
