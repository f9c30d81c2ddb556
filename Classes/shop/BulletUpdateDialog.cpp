/*
 * Builds the bullet upgrade dialog and carries one purchase from the OK button to the server's
 * answer. init loads the layout and fills it from UserData and the bullet table. A button press
 * pops the dialog first; onBtnAnimEnd then checks the level limit and the player's money locally
 * before it sends the request. The response handler removes the waiting indicator, reports the
 * outcome in a new dialog and runs the completion callback. Level, price and currency are read
 * from the shared UserData each time and not stored here.
 */
#include "shop/BulletUpdateDialog.h"

#include <cstdio>

#include "account/UserData.h"
#include "config/BulletInfo.h"
#include "config/BulletLoader.h"
#include "config/TextLoader.h"
#include "config/XmlArray.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutLoader.h"
#include "menu/ConfirmDialog.h"
#include "menu/DialogController.h"
#include "menu/MenuController.h"
#include "menu/MenuScene.h"
#include "net/HttpBulletUpdateRequest.h"
#include "shop/LayoutTexts.h"
#include "shop/MenuShopLayer.h"

namespace {

std::string printed(const char* format, int value) {
  char text[32];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

}  // namespace

bool BulletUpdateDialog::init() {
  if (!BaseDialogLayer::init()) return false;
  widgets_ = engine::ui::LayoutLoader::loadGroup(kLayout, kTouchPriority, true);
  if (!widgets_) return false;
  setContentTree(widgets_);
  LayoutTexts::fill(widgets_->getRootWidget(), {{"price_caption", "menu_shop_bullet_price"}});
  showBullets();
  // Both buttons are optional: a name the layout lacks is skipped and init still succeeds.
  for (const char* name : {"ok_btn", "close_btn"})
    if (engine::ui::Widget* button = widgets_->getWidgetByName(name))
      button->addTouchEventListener(this, &BaseDialogLayer::onBtnTouch);
  return true;
}

void BulletUpdateDialog::showBullets() {
  engine::ui::Widget* root = widgets_->getRootWidget();
  UserData* user = UserData::shareUserData();
  BulletInfo* current = MenuShopLayer::bulletAt(user->BulletLevel);
  BulletInfo* next = MenuShopLayer::bulletAt(user->BulletLevel + 1);
  // Without a next entry the current bullet is shown again, so the gain reads +0. With neither
  // entry, the picture and the power labels stay as the layout made them.
  if (!next) next = current;
  if (next) {
    if (auto* picture = dynamic_cast<engine::ui::ImageView*>(root->findByName("bullet_pic"))) {
      engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
      // The sheet is loaded only when the frame is not cached yet. The second lookup covers a name
      // the sheet lacks too, in which case the layout's own picture stays.
      if (!frames->getSpriteFrameByName(next->png))
        frames->addSpriteFramesWithFile("bullets/bullets.plist", "bullets/bullets.pvr.ccz");
      if (frames->getSpriteFrameByName(next->png))
        picture->loadTexture(next->png, engine::ui::TextureSource::Frame);
    }
    LayoutTexts::setText(root, "power", printed("%d", next->power));
    // With a power of 30 now and 45 next this prints +15; without a current entry the whole power
    // counts as gain.
    LayoutTexts::setText(root, "power_add", printed("+%d", next->power - (current ? current->power : 0)));
  }
  auto* price = root->findByName("price");
  // The text must be set before the label is measured below, because the icon's place depends on
  // the new width.
  LayoutTexts::setText(root, "price", printed("%d", user->BulletUpgradeMoney));
  engine::ui::Widget* gold = root->findByName("icon_gold");
  engine::ui::Widget* diamond = root->findByName("icon_diamond");
  const bool byGold = user->BulletUpgradeMoneyType == 0;
  if (gold) gold->setVisible(byGold);
  // Tested on its own and not as the opposite of byGold, so a currency type other than 0 or 1
  // hides both icons.
  if (diamond) diamond->setVisible(user->BulletUpgradeMoneyType == 1);
  engine::ui::Widget* shown = byGold ? gold : diamond;
  if (shown && price) {
    // Right after the price, however long it is.
    const float iconWidth = shown->getContentSize().width * shown->getScaleX();
    // The anchor says which share of the width lies left of the position: at x 100, width 40 and
    // anchor 0.5 the right edge is 120.
    const float priceRight =
        price->getPositionX() + price->getContentSize().width * (1 - price->getAnchorPoint().x);
    // Continuing from 120 with an icon 30 wide and anchored at 0.5, the position is 120 + 15 + 6 =
    // 141, which puts the icon's left edge 6 units after the price.
    shown->setPositionX(priceRight + iconWidth * shown->getAnchorPoint().x + 6);
  }
}

void BulletUpdateDialog::keyBackClicked() {
  DialogController* dialogs = DialogController::shareData();
  // takeBackKey is asked only when this dialog is the current one, so a dialog beneath another
  // leaves the key alone.
  if (dialogs->getCurrentDialog() == this && dialogs->takeBackKey()) dialogs->popDialog();
}

void BulletUpdateDialog::onBtnAnimEnd(engine::ui::Widget* widget) {
  // The pop may drop the last other reference to this dialog, while the pressed widget and the
  // member functions are still used below.
  engine::RefPtr<BulletUpdateDialog> keep(this);
  DialogController* dialogs = DialogController::shareData();
  dialogs->popDialog();
  if (widget->getName() != "ok_btn") return;
  UserData* user = UserData::shareUserData();
  XmlArray* bullets = BulletLoader::shareBullteLoader()->getBulletList();
  TextLoader* texts = TextLoader::shareTextLoader();
  // Levels count from 0, so with 10 bullets level 9 is the last. The cast comes before the
  // subtraction: an empty list gives -1 here, not a huge unsigned number.
  if (user->BulletLevel >= static_cast<int>(bullets->size()) - 1) {
    if (auto* top = ConfirmDialog::create("Max level already!")) dialogs->pushDialog(top);
    return;
  }
  const int type = user->BulletUpgradeMoneyType;
  if (!user->isMoneyEnough(type, user->BulletUpgradeMoney)) {
    BaseMenuLayer* owner = MenuController::shareData()->getCurrentLayer();
    ConfirmDialog* shortage = nullptr;
    // Gold and diamonds have a shop to go to, so their dialog gets an OK action on the current
    // layer; any other currency gets a plain message.
    if (type == 0 || type == 1) {
      shortage =
          ConfirmDialog::create(texts->getString(type == 0 ? "buy_more_gold" : "buy_more_diamond"), 2, owner);
      if (shortage && owner)
        shortage->okCallback = engine::Callback<engine::Ref*>(
            owner, type == 0 ? &BaseMenuLayer::goToBuyGoldLayer : &BaseMenuLayer::goToBuyDiamondLayer);
    } else {
      shortage = ConfirmDialog::create(texts->getString("more_friend_value"));
    }
    if (shortage) dialogs->pushDialog(shortage);
    return;
  }
  sendBulletUpdateRequest(1);
  MenuScene::shareGameScene()->addWaitNet(texts->getString("waitting_net"));
}

void BulletUpdateDialog::sendBulletUpdateRequest(float dt) {
  (void)dt;
  // The dialog is leaving; it stays alive as the request's target until the answer.
  HttpBulletUpdateRequest::create()->onHttpRequest(
      this, HttpRequestBase::handler(&BulletUpdateDialog::onBulletUpdateResponse));
}

// A fresh request object serves only to decode the answer, and the reference holds it while its
// error text is read.
void BulletUpdateDialog::onBulletUpdateResponse(engine::HttpClient* client, engine::HttpResponse* response) {
  engine::RefPtr<HttpBulletUpdateRequest> reader(HttpBulletUpdateRequest::create());
  reader->onHttpResponse(client, response);
  MenuScene::shareGameScene()->removeWaitNet();
  const std::string text = reader->getErrorText().empty()
                               ? TextLoader::shareTextLoader()->getString("update_success")
                               : reader->getErrorText();
  if (auto* message = ConfirmDialog::create(text)) DialogController::shareData()->pushDialog(message);
  // Runs after a failed upgrade as well, so the callback must not take its call as a sign of
  // success.
  if (completion_) completion_(this);
}
