#include "DemoGame.h"

#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <thread>

#include "app/LocalSettings.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/base/Director.h"
#include "engine/host/HeadlessHost.h"
#include "engine/platform/FileUtils.h"
#include "game/DemoBot.h"
#include "game/GameData.h"
#include "game/GameScene.h"
#include "game/UserGameItem.h"

namespace {
// A chain every two seconds at most.
constexpr float kMoveInterval = 2.0f;
// Frames the start-up may take to load the board's pictures.
constexpr int kLoadingFrames = 60 * 20;
// Waits of 10 ms for the result's answer.
constexpr int kAnswerWaits = 500;
// Frames spent in the background when asked to leave.
constexpr int kBackgroundFrames = 30;
// A player past the lessons: no tutorial, and the pause is allowed.
constexpr int kTutorialDone = 17;
}  // namespace

int runDemoGame(const HostOptions& options, engine::HeadlessHost& host, const DemoRun& run) {
  long frame = 0;
  bool closed = false;
  auto step = [&] {
    if (closed) return;
    if (run.stepFrame)
      closed = !run.stepFrame();
    else
      host.step();
    ++frame;
    if (run.afterFrame) run.afterFrame(frame);
  };
  for (int i = 0;
       i < kLoadingFrames && !closed && !engine::SpriteFrameCache::getInstance()->hasSpriteFrame("0.png");
       ++i)
    step();
  if (closed) {
    std::printf("demo: window closed\n");
    return 0;
  }
  UserGameItem::shareUserGameItem()->clearUserGameItem();
  GameData::shareData()->init();
  DemoBot::lineUpDemoFight();
  engine::Director::getInstance()->replaceScene(GameScene::scene(false));
  step();
  // Held: a failed result leaves for the menu, and the game scene with it.
  engine::RefPtr<GameScene> game(GameScene::shareGameScene());

  DemoBot bot(host, kMoveInterval);
  bot.setFrameStep(step);
  bool wentAway = false;
  while (!closed && bot.getFrames() < run.frameLimit && !game->isResultRequested()) {
    if (!wentAway && run.backgroundAt >= 0 && bot.getFrames() >= run.backgroundAt) {
      wentAway = true;
      host.enterBackground();
      for (int i = 0; i < kBackgroundFrames; ++i) step();
      host.enterForeground();
    }
    bot.tick();
  }
  if (closed) {
    std::printf("demo: window closed after %ld frames\n", bot.getFrames());
    return 0;
  }
  const bool finished = game->isResultRequested();
  // The reply replaces the game's values with the server's; report the game's own.
  const int score = GameData::shareData()->getBaseScore();
  const int gold = GameData::shareData()->getGold();
  const int defeated = GameData::shareData()->getDefeatEnemyID();
  // The answer (or the failure to reach the server) arrives on the network
  // thread's time, not the frames'.
  for (int wait = 0; finished && !closed && wait < kAnswerWaits && !game->isResultAnswered(); ++wait) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    step();
  }
  std::printf(
      "demo: seed %ld, score %d, gold %d, chains %d, enemies defeated %d, dead boards %d (longest %.2f s), "
      "frames %ld, %s%s\n",
      options.seed, score, gold, bot.getChains(), defeated, bot.getDeadBoards(),
      static_cast<double>(bot.getLongestDeadFrames()) * host.getFrameInterval(), bot.getFrames(),
      finished ? "finished" : "unfinished", game->isResultAnswered() ? ", result answered" : "");
  return finished ? 0 : 1;
}

DemoScratchSettings::DemoScratchSettings() {
  char pattern[] = "/tmp/game_demo_XXXXXX";
  if (const char* dir = mkdtemp(pattern)) {
    path_ = dir;
    engine::FileUtils::getInstance()->setWritablePath(path_ + "/");
  }
  LocalSettings::setTutorialIndex(kTutorialDone);
}

DemoScratchSettings::~DemoScratchSettings() {
  if (path_.empty()) return;
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}
