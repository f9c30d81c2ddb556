/*
 * Shows the account's hearts and the countdown to the next one in a single bar that is moved from
 * screen to screen. One timer redraws the bar from UserData; the other lowers the countdown and,
 * once it is at zero with hearts still lacking, asks the server for a refresh. UserData also holds
 * a callback that redraws the bar, and the static slot lets that callback find the bar or learn
 * that it is gone. The heart button opens a shop dialog, which a flag limits to one at a time.
 */
#include "menu/EnergyBarLayer.h"

#include <algorithm>
#include <cstdio>

#include "account/UserData.h"
#include "engine/base/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/TextLabel.h"
#include "menu/DialogController.h"
#include "menu/HeartShopDialog.h"
#include "net/HttpRefreshRequest.h"

namespace {

// Returns a reference to the pointer itself, so creation and purge can both change the one slot.
EnergyBarLayer*& instanceSlot() {
  static EnergyBarLayer* instance = nullptr;
  return instance;
}

}  // namespace

EnergyBarLayer* EnergyBarLayer::shareEnergyBarLayer(bool detach) {
  EnergyBarLayer*& instance = instanceSlot();
  if (!instance) {
    instance = engine::createAndInit<EnergyBarLayer>();
    if (!instance) return nullptr;
    instance->retain();  // kept for the whole run
    // The callback looks in the slot each time instead of holding a pointer, so it does nothing
    // once purge has emptied the slot.
    UserData::shareUserData()->setEnergyBarRefresher([](bool flag) {
      if (EnergyBarLayer* bar = instanceSlot()) bar->refreshValue(flag);
    });
  }
  if (detach) {
    // Not cleaned up: the bar keeps its button's listener.
    instance->removeFromParentAndCleanup(false);
    instance->startTimers(1);
  }
  return instance;
}

bool EnergyBarLayer::hasEnergyBarLayer() { return instanceSlot() != nullptr; }

// The slot and the callback are cleared before the bar is taken down, so nothing can reach it
// halfway through. The release at the end matches the retain made at creation.
void EnergyBarLayer::purge() {
  EnergyBarLayer*& instance = instanceSlot();
  if (!instance) return;
  EnergyBarLayer* old = instance;
  instance = nullptr;
  UserData::shareUserData()->setEnergyBarRefresher(nullptr);
  old->removeFromParentAndCleanup(true);
  old->release();
}

bool EnergyBarLayer::init() {
  if (!initPlain()) return false;
  group_ = engine::ui::LayoutLoader::loadGroup("menuscene/Energy_bar.json", kTouchPriority, false);
  if (!group_) return false;
  group_->setPosition(0, 0);
  addChild(group_);
  if (engine::ui::Widget* root = group_->getRootWidget()) setContentSize(root->getContentSize());
  refreshHeart(0);
  if (auto* add = group_->getWidgetByName("ui_heart_add_btn"))
    add->addTouchEventListener(this, &BaseMenuLayer::onBtnTouch);
  // Draws almost at once until the bar is first detached, when startTimers(1) replaces this short
  // interval.
  startTimers(0.01f);
  return true;
}

void EnergyBarLayer::onEnter() {
  BaseMenuLayer::onEnter();
  if (auto* add = group_->getWidgetByName("ui_heart_add_btn"))
    add->addTouchEventListener(this, &BaseMenuLayer::onBtnTouch);
}

// Unscheduling first makes repeated calls harmless: each timer runs once, with the newest
// interval.
void EnergyBarLayer::startTimers(float drawInterval) {
  unschedule(&EnergyBarLayer::refreshHeart);
  unschedule(&EnergyBarLayer::heartTimer);
  schedule(&EnergyBarLayer::refreshHeart, drawInterval);
  schedule(&EnergyBarLayer::heartTimer, 1);
}

void EnergyBarLayer::refreshValue(bool flag) {
  (void)flag;
  refreshHeart(0);
}

// Negative input counts as zero. Minutes aren't split into hours: 125 gives "02:05" and 3600 gives
// "60:00".
std::string EnergyBarLayer::parseTime(int seconds) {
  if (seconds < 0) seconds = 0;
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
  return text;
}

void EnergyBarLayer::refreshHeart(float dt) {
  (void)dt;
  const UserData* account = UserData::shareUserData();
  const int shown = std::min(account->Heart, kShownHearts);
  for (int i = 1; i <= kShownHearts; ++i) {
    const std::string name = "heart_" + std::to_string(i);
    if (auto* heart = dynamic_cast<engine::ui::ImageView*>(group_->getWidgetByName(name)))
      heart->loadTexture(i <= shown ? "menuscene/ui_peach.png" : "menuscene/ui_peach_underframe.png");
  }
  auto* extra = dynamic_cast<engine::ui::TextLabel*>(group_->getWidgetByName("ui_heart_extra"));
  if (!extra) return;
  // With 3 hearts, three pictures are full, two are empty and the label shows the time. With 7,
  // all five are full and the label reads "+2"; exactly 5 gives "+0".
  if (account->Heart < kShownHearts) {
    extra->setText(parseTime(account->HeartRemain));
  } else {
    char text[16];
    std::snprintf(text, sizeof text, "+%d", account->Heart - kShownHearts);
    extra->setText(text);
  }
}

// A countdown of 1 drops to 0 and shows "00:00"; the next tick finds 0 and asks the server, unless
// five or more hearts are there already.
void EnergyBarLayer::heartTimer(float dt) {
  (void)dt;
  UserData* account = UserData::shareUserData();
  if (account->HeartRemain > 0) {
    --account->HeartRemain;
    refreshHeart(0);  // the countdown shows the second it is in, not the one before
    return;
  }
  if (account->Heart >= kShownHearts) return;
  RefreshRequest(0);
}

void EnergyBarLayer::RefreshRequest(float dt) {
  (void)dt;
  if (refreshing_) return;
  refreshing_ = true;
  HttpRefreshRequest::create()->onHttpRequest(
      this, HttpRequestBase::handler(&EnergyBarLayer::onHttpRefreshRequestResponse));
}

void EnergyBarLayer::onHttpRefreshRequestResponse(engine::HttpClient* client,
                                                  engine::HttpResponse* response) {
  // Cleared before the answer is read, so a failed refresh can be tried again on a later tick.
  refreshing_ = false;
  HttpRefreshRequest* answer = HttpRefreshRequest::create();
  answer->onHttpResponse(client, response);
  if (!answer->getErrorText().empty())
    engine::log("HttpRefreshRequest ERROR: %s", answer->getErrorText().c_str());
}

void EnergyBarLayer::onBtnTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
  // The nearest menu layer above the bar decides whether presses count. If there is none, the
  // press is handled as usual.
  for (engine::Node* n = getParent(); n; n = n->getParent())
    if (auto* host = dynamic_cast<BaseMenuLayer*>(n)) {
      if (!host->buttonsActive) return;
      break;
    }
  BaseMenuLayer::onBtnTouch(sender, type);
}

void EnergyBarLayer::onBtnAnimEnd(engine::ui::Widget* widget) {
  if (widget->getName() != "ui_heart_add_btn" || heartShopOpen) return;
  HeartShopDialog* shop = HeartShopDialog::create();
  if (!shop) return;
  shop->setResponseBaseCallback(engine::Callback<engine::Ref*>(this, &EnergyBarLayer::closeHeartShop));
  DialogController::shareData()->pushDialog(shop);
  // Set only once the shop is really pushed; the callback given to the shop clears it through
  // closeHeartShop.
  heartShopOpen = true;
}

void EnergyBarLayer::closeHeartShop(engine::Ref* sender) {
  (void)sender;
  heartShopOpen = false;
}
