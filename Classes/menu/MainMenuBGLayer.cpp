#include "menu/MainMenuBGLayer.h"

#include "app/LocalSettings.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Director.h"

bool MainMenuBGLayer::init() {
  if (!engine::Layer::init()) return false;
  // The title stores both sound switches off each time; the running player
  // keeps its switches, so this only shapes the next run.
  LocalSettings::setEffectOn(false);
  LocalSettings::setMusicOn(false);
  engine::Sprite* splash = engine::Sprite::create("menuscene/splash.jpg");
  splash->setAnchorPoint({0.5f, 0.5f});
  splash->setPosition(360, engine::Director::getInstance()->getWinSize().height / 2);
  addChild(splash);
  return true;
}
