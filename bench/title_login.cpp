// From the title's start to the menu scene for a returning guest: the whole
// login chain (login, heart offer, gold packs, diamond packs, share text,
// weekly ranking: six exchanges) against the development server on
// loopback, and the change into the menu with the home ranking. The director
// runs headless and is stepped as fast as it goes; the figure is wall time.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "ServerClock.h"
#include "ServerConfigLoader.h"
#include "ServerInstance.h"
#include "account/NetData.h"
#include "account/UserData.h"
#include "app/AudioPlayer.h"
#include "app/LocalSettings.h"
#include "app/MainScene.h"
#include "engine/2d/Scene.h"
#include "engine/audio/NullSoundEngine.h"
#include "engine/audio/SoundEngine.h"
#include "engine/base/Director.h"
#include "engine/base/Ref.h"
#include "engine/host/HeadlessHost.h"
#include "engine/network/HttpClient.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "menu/GameRankLayer.h"
#include "menu/MainMenuScene.h"
#include "menu/MenuController.h"
#include "menu/MenuScene.h"
#include "net/CIdea.h"
#include "net/DeploySettings.h"
#include "tests/support/GameDirector.h"
#include "tests/support/ScratchFolder.h"

namespace {

std::string shippedSettings() {
  engine::FileUtils* files = engine::FileUtils::getInstance();
  return files->getStringFromFile(files->fullPathForFilename(DeploySettings::kFileName));
}

// The development server on a free loopback port, a fresh seeded world, and
// the game pointed at it.
class LoopbackServer {
 public:
  LoopbackServer() : clock_(1798632000000LL) {
    ServerConfig config;
    std::string error;
    if (!ServerConfigLoader::fromText(shippedSettings(), config, error)) return;
    instance_ = ServerInstance::open(folder_.path() + "/game.db", config, clock_, /*seedWorld=*/true, error);
    if (!instance_ || instance_->bind("127.0.0.1", 0) <= 0) {
      instance_.reset();
      return;
    }
    instance_->start();
    nlohmann::json settings = nlohmann::json::parse(shippedSettings(), nullptr, false);
    if (!settings.is_object()) settings = nlohmann::json::object();
    settings["server_base_url"] = "http://127.0.0.1:" + std::to_string(instance_->port()) + "/VorraServer/";
    DeploySettings::shareDeploySettings()->loadFromText(settings.dump(), "bench");
    CIdea::getInstance()->reloadDefaultKey();
    CIdea::getInstance()->setDefaultKey();
  }
  ~LoopbackServer() {
    engine::HttpClient::destroyInstance();
    if (instance_) instance_->stop();
    DeploySettings::shareDeploySettings()->reload();
    CIdea::getInstance()->reloadDefaultKey();
    CIdea::getInstance()->setDefaultKey();
  }
  bool running() const { return instance_ != nullptr; }

 private:
  TempDir folder_;
  ManualClock clock_;
  std::unique_ptr<ServerInstance> instance_;
};

class Game {
 public:
  Game() {
    engine::UserDefault::destroyInstance();
    testing_support::startGameDirector();
    LocalSettings::setTutorialIndex(17);
    engine::SoundEngine::setInstance(std::make_unique<engine::NullSoundEngine>());
    AudioPlayer::sharePlayer()->init();
    UserData::shareUserData()->init();
  }
  ~Game() {
    MainMenuScene::cleanMainMenuScene();
    MenuScene::purge();
    engine::Director::getInstance()->reset();
    engine::AutoreleasePool::current().drain();
    engine::SoundEngine::setInstance(nullptr);
    engine::UserDefault::destroyInstance();
  }

  // Shows the title and steps until the home ranking is up with nothing in
  // flight; false after 5 s.
  bool titleToMenu() {
    NetData::shareNetData()->rankLoaded = 0;
    engine::Director::getInstance()->replaceScene(MainScene::scene());
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!inMenu()) {
      if (std::chrono::steady_clock::now() > until) return false;
      host_.step();
    }
    return true;
  }
  // Back to a title that has never been left, as a new run of the game has it.
  void forgetRun() {
    MainMenuScene::cleanMainMenuScene();
    engine::Director::getInstance()->replaceScene(engine::Scene::create());
    host_.step();
    MenuScene::purge();
    engine::AutoreleasePool::current().drain();
  }

 private:
  static bool inMenu() {
    return engine::Director::getInstance()->getRunningScene() == MenuScene::scene() &&
           dynamic_cast<GameRankLayer*>(MenuController::shareData()->getCurrentLayer()) != nullptr &&
           NetData::shareNetData()->rankLoaded == 1;
  }

  engine::HeadlessHost host_{1.0f / 60};
};

void BM_TitleToMenuForAReturningGuest(benchmark::State& state) {
  ScratchFolder scratch;
  Game game;
  LoopbackServer server;
  if (!server.running()) {
    state.SkipWithError("the development server did not start");
    return;
  }
  // The guest's first run names the guest; every measured run logs that guest in.
  LocalSettings::setPlatformType("visit");
  LocalSettings::setPlatformId("visit");
  if (!game.titleToMenu() || LocalSettings::getPlatformId() == "visit") {
    state.SkipWithError("the first run did not reach the menu");
    return;
  }
  game.forgetRun();
  double worstMs = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const bool entered = game.titleToMenu();
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (!entered) {
      state.SkipWithError("the menu was not reached");
      break;
    }
    worstMs = std::max(worstMs, ms);
    state.SetIterationTime(ms / 1000);
    state.PauseTiming();
    game.forgetRun();
    state.ResumeTiming();
  }
  state.counters["worst_ms"] = worstMs;
  state.counters["goal_ms"] = 300;
}
BENCHMARK(BM_TitleToMenuForAReturningGuest)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

}  // namespace

BENCHMARK_MAIN();
