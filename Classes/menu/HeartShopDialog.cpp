/*
 * Runs the dialog that sells hearts for diamonds and asks for free ones. init loads the layout and
 * fills in the price and count of the offer held by NetData. Each of the two requests puts up the
 * wait overlay, and its answer handler takes it down before showing any message. A purchase the
 * player can't afford sends nothing: the dialog closes and a question offers the way to buy
 * diamonds.
 */
#include "menu/HeartShopDialog.h"

#include <cstdio>

#include "account/NetData.h"
#include "account/UserData.h"
#include "config/TextLoader.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/TextLabel.h"
#include "menu/BaseMenuLayer.h"
#include "menu/ConfirmDialog.h"
#include "menu/DialogController.h"
#include "menu/LayoutText.h"
#include "menu/MenuController.h"
#include "menu/MenuScene.h"
#include "net/HttpBuyHeartRequest.h"
#include "net/HttpNewRequireHeartRequest.h"

namespace {

std::string text(const char* key) { return TextLoader::shareTextLoader()->getString(key); }

// The text's first "%d" becomes the number ("%%" a percent sign); a text
// without one gets the number after it. Never used as a printf format.
std::string withNumber(const std::string& format, int value) {
  std::string out;
  bool placed = false;
  // With 7, "Wait %d min, 50%%" becomes "Wait 7 min, 50%", and "Wait" becomes "Wait 7". A second
  // "%d" or a lone "%" is copied as it stands.
  for (size_t i = 0; i < format.size(); ++i) {
    if (format[i] == '%' && i + 1 < format.size()) {
      if (format[i + 1] == '%') {
        out += '%';
        ++i;
        continue;
      }
      if (format[i + 1] == 'd' && !placed) {
        out += std::to_string(value);
        placed = true;
        ++i;
        continue;
      }
    }
    out += format[i];
  }
  if (!placed) out += " " + std::to_string(value);
  return out;
}

void showMessage(const std::string& message) {
  if (auto* box = ConfirmDialog::create(message)) DialogController::shareData()->pushDialog(box);
}

}  // namespace

bool HeartShopDialog::init() {
  if (!BaseDialogLayer::init()) return false;
  group_ = engine::ui::LayoutLoader::loadGroup("menuscene/ui_aixinshangdian.json", kTouchPriority, true);
  if (!group_) return false;
  setContentTree(group_);
  LayoutText::apply(group_, {{"heart_shop_title", "heart_shop_title"},
                             {"buy_heart_btn", "heart_shop_buy"},
                             {"free_heart_btn", "heart_shop_free"}});
  for (const char* name : {"close_btn", "buy_heart_btn", "free_heart_btn"})
    if (auto* button = group_->getWidgetByName(name))
      button->addTouchEventListener(this, &BaseDialogLayer::onBtnTouch);
  setHeartInfo();
  return true;
}

void HeartShopDialog::setHeartInfo() {
  const HeartOffer& offer = NetData::shareNetData()->heartOffer;
  char value[16];
  // The cast gives null for a missing widget as well as for one of another type, and the label is
  // then skipped.
  if (auto* price = dynamic_cast<engine::ui::TextLabel*>(group_->getWidgetByName("buy_heart_price"))) {
    std::snprintf(value, sizeof value, "%d", offer.HeartPrice);
    price->setText(value);
  }
  if (auto* count = dynamic_cast<engine::ui::TextLabel*>(group_->getWidgetByName("heart_num"))) {
    std::snprintf(value, sizeof value, "%d", offer.HeartCount);
    count->setText(value);
  }
}

void HeartShopDialog::close() {
  // The response or the pop may drop the last other reference to the dialog, so this one holds it
  // until both are done.
  engine::RefPtr<HeartShopDialog> keep(this);
  callResponse(this);
  DialogController::shareData()->popDialog();
}

void HeartShopDialog::keyBackClicked() {
  DialogController* dialogs = DialogController::shareData();
  // The order matters: a dialog covered by another stops at the first test and does not call
  // takeBackKey.
  if (dialogs->getCurrentDialog() == this && dialogs->takeBackKey()) close();
}

void HeartShopDialog::onBtnAnimEnd(engine::ui::Widget* widget) {
  const std::string& name = widget->getName();
  if (name == "close_btn") {
    close();
  } else if (name == "buy_heart_btn") {
    // A balance equal to the price is enough: with a price of 10, 10 diamonds send the request and
    // 9 lead to the question.
    if (UserData::shareUserData()->Diamond < NetData::shareNetData()->heartOffer.HeartPrice) {
      // Closing comes before the push, because close pops the dialog stack and would otherwise
      // take the question off it.
      close();
      auto* question = ConfirmDialog::create(text("buy_more_diamond"), kMoreDiamondsType, nullptr);
      if (!question) return;
      // The callback goes to the current menu layer, since this dialog is already closed when the
      // player answers. With no current layer the question appears without an okCallback.
      if (BaseMenuLayer* current = MenuController::shareData()->getCurrentLayer())
        question->okCallback = engine::Callback<engine::Ref*>(current, &BaseMenuLayer::goToBuyDiamondLayer);
      DialogController::shareData()->pushDialog(question);
      return;
    }
    sendHttpBuyHeart(0);
  } else if (name == "free_heart_btn") {
    sendRequireHeart(0);
  }
}

void HeartShopDialog::sendHttpBuyHeart(float dt) {
  (void)dt;
  auto* request = HttpBuyHeartRequest::create();
  request->setHeartId(NetData::shareNetData()->heartOffer.HeartId);
  request->onHttpBuyHeartRequest(this, HttpRequestBase::handler(&HeartShopDialog::onHttpBuyHeartResponse));
  MenuScene::shareGameScene()->addWaitNet(text("waitting_net"));
}

// A successful purchase shows no message and leaves the dialog open; only an error text is
// reported.
void HeartShopDialog::onHttpBuyHeartResponse(engine::HttpClient* client, engine::HttpResponse* response) {
  auto* answer = HttpBuyHeartRequest::create();
  answer->onHttpBuyHeartResponse(client, response);
  MenuScene::shareGameScene()->removeWaitNet();
  if (!answer->getErrorText().empty()) showMessage(answer->getErrorText());
}

void HeartShopDialog::sendRequireHeart(float dt) {
  (void)dt;
  HttpNewRequireHeartRequest::create()->onHttpRequireHeartRequest(
      this, HttpRequestBase::handler(&HeartShopDialog::onRequireHeartResponse));
  MenuScene::shareGameScene()->addWaitNet(text("waitting_net"));
}

void HeartShopDialog::onRequireHeartResponse(engine::HttpClient* client, engine::HttpResponse* response) {
  auto* answer = HttpNewRequireHeartRequest::create();
  answer->onHttpRequireHeartResponse(client, response);
  MenuScene::shareGameScene()->removeWaitNet();
  // Three outcomes: an error text, a granted request, or a refusal without an error, which tells
  // the player how long to wait.
  if (!answer->getErrorText().empty()) {
    showMessage(answer->getErrorText());
  } else if (answer->result) {
    showMessage(text("require_heart_success"));
  } else {
    // The cast drops the fraction: an askTime of 150 shows 2, and anything from 0 to 59 shows 0.
    showMessage(withNumber(text("require_heart_cd"), static_cast<int>(answer->askTime / 60)));
  }
}
