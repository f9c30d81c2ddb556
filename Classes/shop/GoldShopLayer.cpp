/*
 * Takes the player from a tapped pack to the payment and on to the inbox. A gold pack needs one
 * request, whose answer is only checked for an error. A diamond pack is first booked by the
 * request that fits the distribution; startPayment then hands the order to MyPurchase and leaves
 * afterBuySusscess with the scene as the callback that leads to the message list. chosenPackId_
 * carries the choice from buyPack to whichever request is sent. The indicator shown for a server
 * request is taken down in its response handler.
 */
#include "shop/GoldShopLayer.h"

#include "account/UserData.h"
#include "app/ChannelName.h"
#include "app/MyPurchase.h"
#include "config/TextLoader.h"
#include "engine/base/Log.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/ScrollView.h"
#include "menu/ConfirmDialog.h"
#include "menu/DialogController.h"
#include "menu/MenuController.h"
#include "menu/MenuScene.h"
#include "menu/SysMessageLayer.h"
#include "net/HttpBuyCTDiamondRequest.h"
#include "net/HttpBuyCUDiamondRequest.h"
#include "net/HttpBuyDiamondRequest.h"
#include "net/HttpBuyGoldRequest.h"
#include "net/HttpMessageListRequest.h"
#include "shop/DiamondPayment.h"
#include "shop/LayoutTexts.h"
#include "shop/ShortageNotice.h"

namespace {

std::string text(const char* key) { return TextLoader::shareTextLoader()->getString(key); }

void showWaiting() { MenuScene::shareGameScene()->addWaitNet(text("waitting_net")); }

// Distributions whose diamond orders go through the carriers' own requests.
constexpr int kCarrierCuVersion = 6;
constexpr int kCarrierCtVersion = 8;

}  // namespace

bool GoldShopLayer::init(int tab) {
  if (!BaseMenuLayer::init()) return false;
  // Any value other than the diamond tab becomes gold, so the rest of the class meets just two
  // values.
  shopTab_ = tab == kDiamondTab ? kDiamondTab : kGoldTab;
  widgets_ = engine::ui::LayoutLoader::loadGroup(kLayout, kTouchPriority, false);
  if (!widgets_) return false;
  addChild(widgets_);
  LayoutTexts::fill(widgets_->getRootWidget(),
                    {{"title_gold_text", "gold_shop_title"}, {"title_diamond_text", "diamond_shop_title"}});
  if (engine::ui::Widget* close = widgets_->getWidgetByName("ImageView_close")) {
    close->setTouchEnabled(true);
    close->addTouchEventListener(this, &BaseMenuLayer::onBtnTouch);
  }
  auto* list = dynamic_cast<engine::ui::ScrollView*>(widgets_->getWidgetByName("ScrollView"));
  // The list is required, unlike the titles and the close picture: without it the adapter would
  // have nothing to fill.
  if (!list) {
    engine::log("GoldShopLayer: %s has no ScrollView", kLayout);
    return false;
  }
  // shopTab_ must be settled by now, since the adapter picks its pack list from it.
  adapter_ = GoldListAdapter::create(shopTab_);
  // This is the base adapter's init; create has already run the one that takes the tab. Passing
  // this layer as owner brings the rows' buy buttons to onBtnAnimEnd.
  adapter_->init(list, this);
  setLayerType(shopTab_);
  return true;
}

void GoldShopLayer::setLayerType(int tab) {
  if (tab == kDiamondTab)
    setDiamondLayer();
  else
    setGoldLayer();
}

void GoldShopLayer::setGoldLayer() {
  // Each tab sets a typeName of its own, different from the one define_type gives.
  typeName = "GoldLayer";
  if (auto* title = widgets_->getWidgetByName("ImageView_goldshop")) title->setVisible(true);
  if (auto* title = widgets_->getWidgetByName("ImageView_diamondshop")) title->setVisible(false);
}

void GoldShopLayer::setDiamondLayer() {
  typeName = "DiamondLayer";
  if (auto* title = widgets_->getWidgetByName("ImageView_goldshop")) title->setVisible(false);
  if (auto* title = widgets_->getWidgetByName("ImageView_diamondshop")) title->setVisible(true);
}

void GoldShopLayer::onBtnAnimEnd(engine::ui::Widget* widget) {
  const std::string& name = widget->getName();
  if (name == "ImageView_close") {
    MenuController::shareData()->pop();
  } else if (name == "button_buy") {
    // The buy buttons of all rows share one name, so the tag set by the adapter tells which row
    // was pressed.
    buyPack(widget->getTag());
  }
}

void GoldShopLayer::buyPack(int index) {
  GoldListData* pack = adapter_->getPack(index);
  // An index outside the current list yields no pack, and the press is ignored.
  if (!pack) return;
  // The request methods take only a dt they ignore, so the pack id reaches them through this
  // member and must be set before any of them runs.
  chosenPackId_ = pack->UId;
  if (shopTab_ == kGoldTab) {
    // Gold packs are priced in diamonds. An exact match is enough: 100 diamonds buy a pack at 100,
    // while 99 lead to the shortage notice and no request is sent.
    if (UserData::shareUserData()->Diamond >= pack->Price) {
      GoldShopRequest(0);
    } else {
      ShortageNotice::show(ShortageNotice::kDiamond);
    }
    return;
  }
  // Raised once here for all three diamond requests, which do not raise it themselves;
  // GoldShopRequest does, so the gold branch must not.
  showWaiting();
  switch (getVersionID()) {
    case kCarrierCuVersion:
      DiamondShopCURequest(0);
      break;
    case kCarrierCtVersion:
      DiamondShopCTRequest(0);
      break;
    default:
      DiamondShopRequest(0);
      break;
  }
}

void GoldShopLayer::GoldShopRequest(float dt) {
  (void)dt;
  showWaiting();
  HttpBuyGoldRequest* request = HttpBuyGoldRequest::create();
  request->setPackId(chosenPackId_);
  request->onHttpRequest(this, HttpRequestBase::handler(&GoldShopLayer::onHttpBuyGoldResponse));
}

void GoldShopLayer::DiamondShopRequest(float dt) {
  (void)dt;
  HttpBuyDiamondRequest* request = HttpBuyDiamondRequest::create();
  request->setPackId(chosenPackId_);
  request->onHttpRequest(this, HttpRequestBase::handler(&GoldShopLayer::onHttpBuyDiamondResponse));
}

void GoldShopLayer::DiamondShopCURequest(float dt) {
  (void)dt;
  HttpBuyCUDiamondRequest* request = HttpBuyCUDiamondRequest::create();
  request->setPackId(chosenPackId_);
  request->onHttpRequest(this, HttpRequestBase::handler(&GoldShopLayer::onHttpBuyDiamondResponse));
}

// Needs a response handler of its own, because this answer supplies a price in rmb where the plain
// order supplies a charge code.
void GoldShopLayer::DiamondShopCTRequest(float dt) {
  (void)dt;
  HttpBuyCTDiamondRequest* request = HttpBuyCTDiamondRequest::create();
  request->setPackId(chosenPackId_);
  request->onHttpRequest(this, HttpRequestBase::handler(&GoldShopLayer::onHttpBuyCTDiamondResponse));
}

void GoldShopLayer::showError(const std::string& error) {
  if (auto* dialog = ConfirmDialog::create(error)) DialogController::shareData()->pushDialog(dialog);
}

void GoldShopLayer::onHttpBuyGoldResponse(engine::HttpClient* client, engine::HttpResponse* response) {
  HttpBuyGoldRequest* reader = HttpBuyGoldRequest::create();
  reader->onHttpResponse(client, response);
  MenuScene::shareGameScene()->removeWaitNet();
  // Only a failure is reported; a successful gold purchase opens no dialog from here.
  if (!reader->getErrorText().empty()) showError(reader->getErrorText());
}

// The carrier order of distribution 6 is answered as a plain diamond order.
void GoldShopLayer::onHttpBuyDiamondResponse(engine::HttpClient* client, engine::HttpResponse* response) {
  HttpBuyDiamondRequest* reader = HttpBuyDiamondRequest::create();
  reader->onHttpResponse(client, response);
  // Removed before the outcome is looked at, so neither branch leaves it standing; startPayment
  // raises it again once a payment has begun.
  MenuScene::shareGameScene()->removeWaitNet();
  if (!reader->getErrorText().empty()) {
    showError(reader->getErrorText());
    return;
  }
  // The price can be 0 because only version 8 puts it in the map, and buyPack sends that version
  // through the CT request and its handler.
  startPayment(reader->result, reader->bookId,
               DiamondPayment::forOrder(getVersionID(), reader->bookId, reader->chargeCode, 0));
}

void GoldShopLayer::onHttpBuyCTDiamondResponse(engine::HttpClient* client, engine::HttpResponse* response) {
  HttpBuyCTDiamondRequest* reader = HttpBuyCTDiamondRequest::create();
  reader->onHttpResponse(client, response);
  MenuScene::shareGameScene()->removeWaitNet();
  if (!reader->getErrorText().empty()) {
    showError(reader->getErrorText());
    return;
  }
  // The map for version 8 is made of the booking and the price, so no charge code is needed.
  startPayment(reader->result, reader->bookId,
               DiamondPayment::forOrder(getVersionID(), reader->bookId, std::string(), reader->rmb));
}

void GoldShopLayer::startPayment(bool accepted, const std::string& bookId, const DiamondPayment& payment) {
  // An order the server did not book cannot be paid for.
  if (!accepted || bookId.empty()) {
    engine::log("GoldShopLayer: the server booked no order for pack %d", chosenPackId_);
    showError(text("pay_order_failed"));
    return;
  }
  MyPurchase* purchase = MyPurchase::sharedPurchase();
  // Checked before the callback is registered, so a refused payment leaves no new pending shop
  // with the scene.
  if (!purchase->getPlugin(payment.mode)) {
    // Nothing would ever answer, and the waiting indicator would stay.
    engine::log("GoldShopLayer: no payment service for mode %d", payment.mode);
    showError(text("pay_unavailable"));
    return;
  }
  // The scene keeps this shop until the result arrives, even if it is closed meanwhile.
  MenuScene::shareGameScene()->setPendingGoldShop(engine::Callback<>(this, &GoldShopLayer::afterBuySusscess));
  // Comes after the callback is registered, so that even a result delivered during this call finds
  // it in place.
  purchase->payByMode(payment.info, payment.mode);
  showWaiting();
}

// Makes no request by itself: the message list is fetched only when the dialog's OK callback runs.
void GoldShopLayer::afterBuySusscess() {
  auto* confirm = ConfirmDialog::create(text("purchase_ok"), ConfirmDialog::kTypeGetDiamond, this);
  if (!confirm) return;
  confirm->okCallback = engine::Callback<engine::Ref*>(this, &GoldShopLayer::goToSystemMessage);
  DialogController::shareData()->pushDialog(confirm);
}

// Adapts the dialog's callback, which passes a sender, to MessageRequest, which expects a dt.
void GoldShopLayer::goToSystemMessage(engine::Ref* sender) {
  (void)sender;
  MessageRequest(0);
}

void GoldShopLayer::MessageRequest(float dt) {
  (void)dt;
  showWaiting();
  HttpMessageListRequest::create()->onHttpRequest(
      this, HttpRequestBase::handler(&GoldShopLayer::onHttpMessageResponse));
}

void GoldShopLayer::onHttpMessageResponse(engine::HttpClient* client, engine::HttpResponse* response) {
  // The pop below may drop the last other reference to this shop, yet showError and openInbox are
  // still called on it.
  engine::RefPtr<GoldShopLayer> keep(this);
  HttpMessageListRequest* reader = HttpMessageListRequest::create();
  reader->onHttpResponse(client, response);
  MenuScene::shareGameScene()->removeWaitNet();
  // A shop closed before the payment answered is no longer on the stack:
  // popping then would take away another screen.
  MenuController* menu = MenuController::shareData();
  // Done before the error check, so the shop closes even when the message list failed. On success
  // the inbox is pushed after the shop has gone and does not lie on top of it.
  if (menu->getCurrentLayer() == this) menu->pop();
  if (!reader->getErrorText().empty()) {
    showError(reader->getErrorText());
    return;
  }
  openInbox();
}

void GoldShopLayer::openInbox() { MenuController::shareData()->push(SysMessageLayer::create()); }
