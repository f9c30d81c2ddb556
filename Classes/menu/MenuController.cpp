#include "menu/MenuController.h"

#include "app/AudioPlayer.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "menu/BaseMenuLayer.h"
#include "menu/MenuScene.h"

MenuController* MenuController::shareData() {
  static MenuController instance;
  return &instance;
}

BaseMenuLayer* MenuController::getCurrentLayer() const {
  return layerStack_.empty() ? nullptr : layerStack_.back().get();
}

void MenuController::push(BaseMenuLayer* layer) {
  if (!layer) return;
  engine::RefPtr<BaseMenuLayer> keep(layer);
  BaseMenuLayer* current = getCurrentLayer();
  if (current && BaseMenuLayer::isSameType(layer, current)) return;
  enableAllMenuTouch();
  if (current) {
    if (layer->isShopLayer() && current->isShopLayer() && layerStack_.size() >= 2) {
      popCurrent();
      getCurrentLayer()->onClose();
    }
    getCurrentLayer()->buttonsActive = false;
  }
  layer->setPosition(layer->getContentSize().width + 720, 0);
  MenuScene::shareGameScene()->getMainLayer()->addChild(layer);
  layerStack_.push_back(keep);
  layer->onShow();
  AudioPlayer::sharePlayer()->playEffect("audios/menu_show.mp3");
}

void MenuController::popCurrent() {
  engine::RefPtr<BaseMenuLayer> leaving = layerStack_.back();
  layerStack_.pop_back();
  leaving->runAction(engine::Sequence::create(
      {engine::DelayTime::create(0.1f),
       engine::CallFunc::create(leaving.get(), &BaseMenuLayer::StartQuitAnimation)}));
  leaving->onClose();
}

void MenuController::pop() {
  if (layerStack_.size() < 2) return;
  popCurrent();
  enableAllMenuTouch();
  BaseMenuLayer* current = getCurrentLayer();
  current->buttonsActive = true;
  current->onShow();
}

void MenuController::pushAndClean(BaseMenuLayer* layer) {
  engine::RefPtr<BaseMenuLayer> keep(layer);
  MenuScene::shareGameScene()->getMainLayer()->removeAllChildrenWithCleanup(true);
  layerStack_.clear();
  push(layer);
}

void MenuController::enableAllMenuTouch() {
  for (const auto& layer : layerStack_) layer->setLayerTouchEnable(true);
}

void MenuController::setScreenMaker(Screen screen, ScreenMaker maker) {
  makers_[static_cast<int>(screen)] = std::move(maker);
}

BaseMenuLayer* MenuController::makeScreen(Screen screen) const {
  const ScreenMaker& maker = makers_[static_cast<int>(screen)];
  BaseMenuLayer* layer = maker ? maker() : nullptr;
  if (!layer) engine::log("MenuController: no layer for screen %d", static_cast<int>(screen));
  return layer;
}

void MenuController::BackToRankLayer() {
  if (BaseMenuLayer* home = makeScreen(Screen::Rank)) pushAndClean(home);
}
