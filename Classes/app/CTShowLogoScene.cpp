/*
 * Shows the logo in a scene of its own, then hands over to the loading steps shared with the
 * loading screen, which replace this scene with the title.
 */
#include "app/CTShowLogoScene.h"

#include "app/MainMenuLoadingScene.h"
#include "engine/2d/Scene.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Director.h"

engine::Scene* CTShowLogoScene::scene() {
  engine::Scene* scene = engine::Scene::create();
  scene->addChild(CTShowLogoScene::create());
  return scene;
}

bool CTShowLogoScene::init() {
  if (!engine::Layer::init()) return false;
  const engine::Size window = engine::Director::getInstance()->getWinSize();
  engine::Sprite* logo = engine::Sprite::create("menuscene/ct_logo.png");
  logo->setAnchorPoint({0.5f, 0.5f});
  logo->setPosition(window.width / 2, window.height / 2);
  logo->setScale(0.5f);
  addChild(logo);
  // One shot, so the resources load and the scene is replaced a single time.
  scheduleOnce(&CTShowLogoScene::loadResource, kShowTime);
  return true;
}

void CTShowLogoScene::loadResource(float) { MainMenuLoadingScene::loadResourcesAndOpenTitle(this); }
