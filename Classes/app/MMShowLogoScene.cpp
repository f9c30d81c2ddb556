/*
 * Shows the logo across the window's width in its own scene, then runs the loading steps shared
 * with the loading screen, which open the title.
 */
#include "app/MMShowLogoScene.h"

#include "app/MainMenuLoadingScene.h"
#include "engine/2d/Scene.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Director.h"

engine::Scene* MMShowLogoScene::scene() {
  engine::Scene* scene = engine::Scene::create();
  scene->addChild(MMShowLogoScene::create());
  return scene;
}

bool MMShowLogoScene::init() {
  if (!engine::Layer::init()) return false;
  const engine::Size window = engine::Director::getInstance()->getWinSize();
  engine::Sprite* logo = engine::Sprite::create("menuscene/mm_logo.jpg");
  logo->setAnchorPoint({0.5f, 0.5f});
  logo->setPosition(window.width / 2, window.height / 2);
  const float width = logo->getContentSize().width;
  // The same factor applies to both axes, so the proportions hold: a 360-wide picture in a
  // 720-wide window is doubled.
  if (width > 0) logo->setScale(window.width / width);  // a missing picture has no width to scale by
  addChild(logo);
  scheduleOnce(&MMShowLogoScene::loadResource, kShowTime);
  return true;
}

void MMShowLogoScene::loadResource(float) { MainMenuLoadingScene::loadResourcesAndOpenTitle(this); }
