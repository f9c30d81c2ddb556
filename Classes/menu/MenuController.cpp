/*
 * Keeps a stack of full-screen menu layers in step with the menu scene's main layer: pushing adds
 * a layer to both, popping takes the top one off the stack at once while it leaves the screen on a
 * short delay. The layer under the top has its buttons switched off on push and back on at pop.
 * Home and shop screens come from makers that can be replaced, and going home empties the whole
 * stack before pushing a new home layer.
 */
#include "menu/MenuController.h"

#include "app/AudioPlayer.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/Singleton.h"
#include "menu/BaseMenuLayer.h"
#include "menu/GameRankLayer.h"
#include "menu/MenuScene.h"
#include "shop/GoldShopLayer.h"
#include "shop/MenuShopLayer.h"

namespace {

// The game's own screens for each role.
MenuController::LayerMakers gameMakers() {
  MenuController::LayerMakers makers;
  makers.home = [] { return static_cast<BaseMenuLayer*>(GameRankLayer::create()); };
  makers.currencyShop = [](int tab) { return static_cast<BaseMenuLayer*>(GoldShopLayer::create(tab)); };
  makers.itemShop = [] { return static_cast<BaseMenuLayer*>(MenuShopLayer::create()); };
  return makers;
}

}  // namespace

MenuController::MenuController() : makers_(gameMakers()) {}

MenuController* MenuController::shareData() {
  return engine::Singleton<MenuController>::get([] { return new MenuController(); });
}

BaseMenuLayer* MenuController::getCurrentLayer() const {
  return layerStack_.empty() ? nullptr : layerStack_.back().get();
}

void MenuController::push(BaseMenuLayer* layer) {
  if (!layer) return;
  // Holds the layer through the whole call, since the refused case below cleans it up without the
  // stack ever having taken a reference.
  engine::RefPtr<BaseMenuLayer> keep(layer);
  BaseMenuLayer* current = getCurrentLayer();
  if (current && BaseMenuLayer::isSameType(layer, current)) {
    // Never shown, so never cleaned up by the scene: its buttons' listeners
    // would keep it alive.
    layer->cleanup();
    return;
  }
  enableAllMenuTouch();
  if (current) {
    // Example: with home and the gold shop stacked, pushing the item shop pops the gold shop and
    // leaves home and item shop. The size test keeps a shop at the very bottom from being popped,
    // so a layer is left for the next line.
    if (layer->isShopLayer() && current->isShopLayer() && layerStack_.size() >= 2) {
      popCurrent();
      getCurrentLayer()->onClose();
    }
    // Asks for the top again, because the shop swap may have just removed the layer held in
    // `current`.
    getCurrentLayer()->buttonsActive = false;
  }
  layer->setPosition(layer->getContentSize().width + 720, 0);
  MenuScene::shareGameScene()->getMainLayer()->addChild(layer);
  layerStack_.push_back(keep);
  layer->onShow();
  AudioPlayer::sharePlayer()->playEffect("audios/menu_show.mp3");
}

void MenuController::popCurrent() {
  // Takes its own reference before pop_back drops the stack's one; the layer is still used below.
  engine::RefPtr<BaseMenuLayer> leaving = layerStack_.back();
  layerStack_.pop_back();
  leaving->runAction(engine::Sequence::create(
      {engine::DelayTime::create(0.1f),
       engine::CallFunc::create(leaving.get(), &BaseMenuLayer::StartQuitAnimation)}));
  // Runs at once, before the 0.1 second delay ends and the quit animation starts.
  leaving->onClose();
}

void MenuController::pop() {
  // The bottom layer stays, which also guarantees a current layer after popCurrent.
  if (layerStack_.size() < 2) return;
  popCurrent();
  enableAllMenuTouch();
  BaseMenuLayer* current = getCurrentLayer();
  current->buttonsActive = true;
  current->onShow();
}

void MenuController::pushAndClean(BaseMenuLayer* layer) {
  // The layer must not be null: the menu is emptied before push tests for that. The reference
  // protects a layer that is already on the stack or in the scene. With the stack empty, push
  // finds no current layer, so neither the type check nor the shop swap applies.
  engine::RefPtr<BaseMenuLayer> keep(layer);
  MenuScene::shareGameScene()->getMainLayer()->removeAllChildrenWithCleanup(true);
  layerStack_.clear();
  push(layer);
}

void MenuController::enableAllMenuTouch() {
  for (const auto& layer : layerStack_) layer->setLayerTouchEnable(true);
}

void MenuController::BackToRankLayer() {
  // Without a home maker's layer the present stack is left untouched.
  if (BaseMenuLayer* home = createHomeLayer()) pushAndClean(home);
}

void MenuController::BackToMenuShopLayer() {
  if (layerStack_.size() < 2) return;
  BackToRankLayer();
  push(createItemShop());
}

BaseMenuLayer* MenuController::createHomeLayer() const { return makers_.home(); }
BaseMenuLayer* MenuController::createCurrencyShop(int tab) const { return makers_.currencyShop(tab); }
BaseMenuLayer* MenuController::createItemShop() const { return makers_.itemShop(); }

void MenuController::setLayerMakers(LayerMakers makers) {
  // An empty maker leaves the one now in use, which may come from an earlier call;
  // resetLayerMakers brings the game's own back.
  if (makers.home) makers_.home = std::move(makers.home);
  if (makers.currencyShop) makers_.currencyShop = std::move(makers.currencyShop);
  if (makers.itemShop) makers_.itemShop = std::move(makers.itemShop);
}

void MenuController::resetLayerMakers() { makers_ = gameMakers(); }
