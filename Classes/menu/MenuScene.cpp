/*
 * Builds the single menu scene and holds it between visits, with a dimmed background, the
 * container for the menu stack and the top bar drawn in that order. Account and payment code reach
 * it through callbacks that test the static instance at call time, so they do nothing once it is
 * purged. The waiting indicator is separate from this tree: it is attached to whichever scene is
 * running. A purchase completion is parked here until the payment side reports success.
 */
#include "menu/MenuScene.h"

#include "account/NetData.h"
#include "account/UserData.h"
#include "app/MyPurchaseResult.h"
#include "app/Utils.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "game/GameScene.h"
#include "menu/BaseMenuLayer.h"
#include "menu/DialogController.h"
#include "menu/EnergyBarLayer.h"
#include "menu/InviteFriendLayer.h"
#include "menu/MenuController.h"
#include "menu/TopBarLayer.h"
#include "menu/WaittingNetLayer.h"

MenuScene* MenuScene::instance_ = nullptr;

engine::Scene* MenuScene::scene() { return shareGameScene()->getOwnerScene(); }

MenuScene* MenuScene::shareGameScene() {
  if (!instance_) {
    auto* layer = new MenuScene();
    // A failed build leaves instance_ null, so the next call tries again.
    if (!layer->init()) {
      engine::log("MenuScene: the menu scene could not be built");
      layer->release();
      return nullptr;
    }
    instance_ = layer;  // keeps the creation reference for the whole run
  }
  return instance_;
}

void MenuScene::purge() {
  // The bars and both controllers live outside this object, so they are cleared even when no menu
  // scene was ever made.
  EnergyBarLayer::purge();
  MenuController::shareData()->clear();
  DialogController::shareData()->clear();
  if (!instance_) return;
  MenuScene* layer = instance_;
  // Cleared before the teardown, so a hook or top bar refresh that fires during it finds no scene.
  instance_ = nullptr;
  // A scene never shown was never cleaned up: its buttons' listeners would
  // keep their layers (and the bars) alive.
  if (layer->ownerScene_)
    layer->ownerScene_->cleanup();
  else
    layer->cleanup();
  // Layer and scene hold each other, the scene through its child list and the layer through this
  // pointer. Dropping the pointer breaks the cycle; the creation reference keeps the layer alive
  // until the release below.
  layer->ownerScene_ = nullptr;
  layer->release();
}

bool MenuScene::init() {
  if (!engine::Layer::init()) return false;
  ownerScene_ = engine::Scene::create();
  ownerScene_->addChild(this);
  const engine::Size win = engine::Director::getInstance()->getWinSize();

  auto* background = engine::Sprite::create("gamescene/background.jpg");
  background->setPosition(win.width / 2, win.height / 2);
  const engine::Size picture = background->getContentSize();
  // A black veil at alpha 150 of 255, about 59 percent. As a child sized to the picture it moves
  // with the background.
  background->addChild(
      engine::LayerColor::create(engine::Color4B(0, 0, 0, 150), picture.width, picture.height));
  addChild(background, 1);

  const engine::Size scale = Utils::getScaleSize();
  // The stack's container takes the screen scale, so layers pushed into it need none of their own;
  // the background stays unscaled.
  mainLayer_ = engine::Layer::create();
  mainLayer_->setScaleX(scale.width);
  mainLayer_->setScaleY(scale.height);
  addChild(mainLayer_, 2);

  auto* topBar = TopBarLayer::create();
  // The scene works without a top bar: topLayer_ then stays empty, and the code here that uses it
  // tests a cast first.
  if (topBar) {
    topLayer_ = topBar;
    topBar->setScaleX(scale.width);
    topBar->setScaleY(scale.height);
    addChild(topBar, 3);
  }
  // Looked up when called, so the account never keeps the scene.
  UserData::shareUserData()->setTopBarRefresher([] {
    if (instance_)
      if (auto* bar = dynamic_cast<TopBarLayer*>(instance_->getTopLayer())) bar->notifyRefresh();
  });
  attachPurchaseHooks();
  InviteFriendLayer::attachInviteNotice();
  return true;
}

// The hooks look the scene up when called, so the payment side never keeps it.
void MenuScene::attachPurchaseHooks() {
  MyPurchaseResult::Hooks& hooks = MyPurchaseResult::hooks();
  hooks.removeWaitNet = [] {
    if (instance_) instance_->removeWaitNet();
  };
  hooks.doBuySuccess = [] {
    if (instance_) instance_->doBuySuccess();
  };
  hooks.receciveMessage = [](int code, const std::string& message) {
    if (instance_) instance_->receciveMessage(code, message.c_str());
  };
}

WaittingNetLayer* MenuScene::addWaitNet(const std::string& text) {
  engine::Scene* running = engine::Director::getInstance()->getRunningScene();
  WaittingNetLayer* indicator = nullptr;
  if (running) {
    indicator = dynamic_cast<WaittingNetLayer*>(running->getChildByTag(kWaitNetTag));
    // Tests the tag and not the cast result, so one node at most holds the tag; if that node is of
    // another type, nothing is added and null is returned.
    if (!running->getChildByTag(kWaitNetTag)) {
      indicator = WaittingNetLayer::create(text);
      if (indicator) running->addChild(indicator, kWaitNetZ, kWaitNetTag);
    }
  }
  if (indicator) indicator->setText(text);
  // Set even when there is no running scene or the indicator could not be made, so the flag tells
  // that waiting was asked for.
  waitNetShown_ = true;
  return indicator;
}

void MenuScene::removeWaitNet() {
  // Looks in the scene running now; the flag is cleared whether or not an indicator was found
  // there.
  if (engine::Scene* running = engine::Director::getInstance()->getRunningScene())
    if (engine::Node* indicator = running->getChildByTag(kWaitNetTag))
      indicator->removeFromParentAndCleanup(true);
  waitNetShown_ = false;
}

void MenuScene::startPlay(bool special) {
  // If no game scene can be made, the present scene goes on running.
  if (engine::Scene* game = GameScene::scene(special)) engine::Director::getInstance()->replaceScene(game);
}

void MenuScene::setLayerTouchEnable(bool enable) {
  if (auto* bar = dynamic_cast<BaseMenuLayer*>(topLayer_.get())) bar->setLayerTouchEnable(enable);
  if (BaseMenuLayer* current = MenuController::shareData()->getCurrentLayer())
    current->setLayerTouchEnable(enable);
}

void MenuScene::doBuySuccess() {
  if (!pendingGoldShop_) return;
  // Moved out and reset before the call, so a second success report cannot run the same completion
  // twice, and the completion may itself set a new one.
  engine::Callback<> afterBuy = std::move(pendingGoldShop_);
  pendingGoldShop_.reset();
  afterBuy();
}

void MenuScene::receciveMessage(int code, const char* text) {
  // A null text is dropped here, before it could reach the string fields; codes without a case
  // change nothing.
  if (!text) return;
  NetData* net = NetData::shareNetData();
  switch (code) {
    case 1000:
      net->mac = text;
      break;
    case 1001:
      net->imei = text;
      break;
    case 1002:
      net->ip = text;
      break;
    default:
      break;
  }
}
