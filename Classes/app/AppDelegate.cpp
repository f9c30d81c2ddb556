#include "app/AppDelegate.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <string>

#include "account/UserMessageData.h"
#include "app/AudioPlayer.h"
#include "app/CTShowLogoScene.h"
#include "app/ChannelName.h"
#include "app/MMShowLogoScene.h"
#include "app/MainMenuLoadingScene.h"
#include "app/MyPurchase.h"
#include "board/BlocksScoreLoader.h"
#include "board/PaintPathLoader.h"
#include "config/BulletLoader.h"
#include "config/ConfigurationFailure.h"
#include "config/GameItemLoader.h"
#include "config/GameParam.h"
#include "config/PlayerLoader.h"
#include "config/TextLoader.h"
#include "engine/2d/Scene.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/textures/TextureCache.h"
#include "game/GameScene.h"
#include "menu/MainMenuScene.h"
#include "net/DeploySettings.h"

namespace {

// The key of enciphered packaged textures is deployment data, not code
// ("texture_key.part0" … "part3", decimal or 0x-hex); absent parts are 0.
void handTextureKeyToEngine() {
  DeploySettings* deploy = DeploySettings::shareDeploySettings();
  for (int index = 0; index < 4; ++index) {
    const std::string setting = "texture_key.part" + std::to_string(index);
    const std::string text = deploy->getString(setting, "0");
    char* end = nullptr;
    errno = 0;
    const unsigned long long value = std::strtoull(text.c_str(), &end, 0);
    uint32_t part = 0;
    // A mistyped part would silently give textures that never decipher; only
    // the setting's name is logged, the value is a key.
    if (text.empty() || text[0] == '-' || *end != '\0' || errno == ERANGE || value > UINT32_MAX) {
      engine::log("deployment setting %s is not a 32-bit number; using 0", setting.c_str());
    } else {
      part = static_cast<uint32_t>(value);
    }
    engine::TextureCache::getInstance()->setTextureKeyPart(index, part);
  }
}

// The board's draws all come from lrand48, seeded once here: from the clock,
// or from GAME_SEED so a run can be replayed exactly.
void seedRandomDraws() {
  long seed = static_cast<long>(std::time(nullptr));
  if (const char* text = std::getenv("GAME_SEED"); text && *text) {
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (*end == '\0') {
      seed = value;
    } else {
      engine::log("GAME_SEED \"%s\" is not a whole number; seeding from the clock", text);
    }
  }
  srand48(seed);
}

// Every configuration file is read now, so one that cannot be read stops the
// start-up instead of a game half way through.
void readConfiguration() {
  ChannelName::shareChannelName();
  TextLoader::shareTextLoader();
  GameParam::shareGameParam();
  PlayerLoader::sharePlayerLoader();
  BulletLoader::shareBullteLoader();
  GameItemLoader::shareGameItemLoader();
  BlocksScoreLoader::shareBlocksScoreLoader();
  PaintPathLoader::sharePaintPathLoader();
}

engine::Scene* firstScene() {
  switch (getVersionID()) {
    case 8:
      return CTShowLogoScene::scene();
    case 2:
      return MMShowLogoScene::scene();
    default:
      return MainMenuLoadingScene::scene();
  }
}

}  // namespace

AppDelegate::~AppDelegate() {
  ConfigurationFailure::setStopAction(nullptr);
  if (AudioPlayer::sharePlayer()->isBackgroundMusicPlaying())
    AudioPlayer::sharePlayer()->stopBackgroundMusic();
  MyPurchase::sharedPurchase()->unloadIAPPlugin();
}

bool AppDelegate::applicationDidFinishLaunching() {
  engine::Director* director = engine::Director::getInstance();
  // A file that fails later (a reload) ends the run the same way; the host
  // then shows ConfigurationFailure::message().
  ConfigurationFailure::setStopAction([director] { director->end(); });
  readConfiguration();
  if (ConfigurationFailure::hasFailed()) {
    engine::log("start-up stopped: %s", ConfigurationFailure::message().c_str());
    director->end();
    return false;
  }
  // The payment service may log the player in before the title exists.
  MainMenuScene::attachPaymentLogin();
  MyPurchase::sharedPurchase()->loadIAPPlugin();
  seedRandomDraws();
  UserMessageData::attachToAccount();
  handTextureKeyToEngine();
  director->setDesignResolutionSize(kDesignWidth, kDesignHeight, engine::ResolutionPolicy::ExactFit);
  director->setDisplayStats(false);
  director->setAnimationInterval(1.0 / 60);
  director->runWithScene(firstScene());
  return true;
}

void AppDelegate::applicationDidEnterBackground() {
  engine::Director::getInstance()->stopAnimation();
  if (AudioPlayer::sharePlayer()->isBackgroundMusicPlaying())
    AudioPlayer::sharePlayer()->pauseBackgroundMusic();
  GameScene::shareGameScene()->notifyPause();
}

void AppDelegate::applicationWillEnterForeground() {
  engine::Director::getInstance()->startAnimation();
  AudioPlayer::sharePlayer()->resumeBackgroundMusic();
  GameScene::shareGameScene()->notifyResume();
}
