#pragma once

#include <memory>
#include <string>

#include "tests/support/ScratchFolder.h"
#include "../support/EngineTest.h"
#include "app/AudioPlayer.h"
#include "app/LocalSettings.h"
#include "engine/audio/NullSoundEngine.h"
#include "engine/audio/SoundEngine.h"
#include "engine/base/Director.h"
#include "engine/platform/UserDefault.h"
#include "menu/BaseMenuLayer.h"
#include "menu/MenuController.h"
#include "menu/MenuScene.h"

// A menu layer of a chosen type, counting what the stack tells it.
class StubMenuLayer : public BaseMenuLayer {
 public:
  static StubMenuLayer* create(const std::string& type, bool shop = false) {
    return engine::createAndInit<StubMenuLayer>(type, shop);
  }
  bool init(const std::string& type, bool shop) {
    type_ = type;
    shop_ = shop;
    return BaseMenuLayer::init();
  }
  void define_type() override { typeName = type_; }
  bool isShopLayer() override { return shop_; }
  void onShow() override { ++shows; }
  void onClose() override { ++closes; }
  void keyBackDataClear() override { ++backClears; }

  int shows = 0, closes = 0, backClears = 0;

 private:
  std::string type_;
  bool shop_ = false;
};

// The menu scene running, a player past the lessons, silent sound and empty
// stored settings.
class MenuTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::UserDefault::destroyInstance();
    scratch = std::make_unique<ScratchFolder>();
    LocalSettings::setTutorialIndex(17);
    engine::SoundEngine::setInstance(std::make_unique<engine::NullSoundEngine>());
    AudioPlayer::sharePlayer()->init();
    MenuScene::purge();
    engine::Director::getInstance()->replaceScene(MenuScene::scene());
    host.step();
  }
  void TearDown() override {
    EngineTest::TearDown();
    MenuScene::purge();
    engine::SoundEngine::setInstance(nullptr);
    scratch.reset();
    engine::UserDefault::destroyInstance();
  }

  // The bottom layer, as the title scene enters the menu, fully slid in.
  StubMenuLayer* enterWithRankLayer() {
    auto* rank = StubMenuLayer::create("GameRankLayer");
    MenuController::shareData()->pushAndClean(rank);
    host.advance(0.7f);
    return rank;
  }

  engine::Scene* menuScene() const { return MenuScene::scene(); }

  std::unique_ptr<ScratchFolder> scratch;
};
