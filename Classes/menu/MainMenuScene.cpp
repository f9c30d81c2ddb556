#include "menu/MainMenuScene.h"

#include "engine/2d/Scene.h"

namespace {

MainMenuScene*& instanceSlot() {
  static MainMenuScene* instance = nullptr;
  return instance;
}

}  // namespace

MainMenuScene* MainMenuScene::shareMainMenuScene() {
  MainMenuScene*& instance = instanceSlot();
  if (!instance) {
    instance = engine::createAndInit<MainMenuScene>();
    if (instance) instance->retain();  // the singleton's own reference
  }
  return instance;
}

bool MainMenuScene::hasMainMenuScene() { return instanceSlot() != nullptr; }

void MainMenuScene::cleanMainMenuScene() {
  MainMenuScene*& instance = instanceSlot();
  if (!instance) return;
  MainMenuScene* old = instance;
  instance = nullptr;
  old->ownerScene_.reset();
  old->removeFromParent();
  old->release();
}

bool MainMenuScene::init() { return engine::Layer::init(); }
