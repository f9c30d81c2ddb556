// Plays the Java side without a window: loads the library, creates the
// surface, runs frames, and can send the application to the background and
// back. Used by the tests' smoke run and until the windowed host exists.
//
//   game_headless [--frames N] [--size WxH] [--channel ID] [--background FRAME]
//                 [--pay success|fail|cancel] [--seed N] [--demo]
//
// --seed N fixes the random draws (as GAME_SEED does). --demo plays one whole
// game with a bot that draws the board's chains through real touches and
// prints the final score, gold, chains and frames; its stored settings live
// in a scratch folder, so the player's own are never touched.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "app/ChannelName.h"
#include "app/LocalSettings.h"
#include "engine/2d/Scene.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/base/Director.h"
#include "engine/host/HeadlessHost.h"
#include "engine/platform/FileUtils.h"
#include "engine/plugin/SimulatedIAP.h"
#include "engine/render/Renderer.h"
#include "game/DemoBot.h"
#include "game/GameData.h"
#include "game/GameScene.h"
#include "game/UserGameItem.h"
#include "jni/NativeEntry.h"

namespace {

struct Options {
  int frames = 600;
  int width = 720, height = 1280;
  bool hasChannel = false;
  int channel = 0;
  int backgroundAt = -1;  // frame at which to leave for a while; -1 never
  bool framesGiven = false;
  bool hasSeed = false;
  long seed = 0;
  bool demo = false;
};

// Frames spent in the background when --background is given.
constexpr int kBackgroundFrames = 30;
// The demo: a chain every two seconds at most, and a bound on a stuck game.
constexpr float kDemoMoveInterval = 2.0f;
constexpr int kDemoFrameLimit = 60 * 60 * 10;
// Frames the start-up may take to load the board's pictures.
constexpr int kDemoLoadingFrames = 60 * 20;
// Waits of 10 ms for the result's answer.
constexpr int kDemoAnswerWaits = 500;
// A player past the lessons: no tutorial, and the pause is allowed.
constexpr int kTutorialDone = 17;

void usage() {
  std::fprintf(stderr,
               "usage: game_headless [--frames N] [--size WxH] [--channel ID] [--background FRAME]\n"
               "                     [--pay success|fail|cancel] [--seed N] [--demo]\n");
}

bool parseInt(const char* text, int& out) {
  char* end = nullptr;
  long value = std::strtol(text, &end, 10);
  if (!text[0] || *end || value < -1000000000L || value > 1000000000L) return false;
  out = static_cast<int>(value);
  return true;
}

bool parseArgs(int argc, char** argv, Options& o) {
  // The distribution may also come from the environment, as a deployment would set it.
  if (const char* env = std::getenv("GAME_CHANNEL"); env && *env) {
    if (!parseInt(env, o.channel)) return false;
    o.hasChannel = true;
  }
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
    if (arg == "--help") return false;
    if (arg == "--demo") {
      o.demo = true;
      continue;
    }
    if (!value) return false;
    ++i;
    if (arg == "--frames") {
      if (!parseInt(value, o.frames) || o.frames < 0) return false;
      o.framesGiven = true;
    } else if (arg == "--size") {
      if (std::sscanf(value, "%dx%d", &o.width, &o.height) != 2 || o.width <= 0 || o.height <= 0)
        return false;
    } else if (arg == "--channel") {
      if (!parseInt(value, o.channel)) return false;
      o.hasChannel = true;
    } else if (arg == "--seed") {
      int seed = 0;
      if (!parseInt(value, seed)) return false;
      o.seed = seed;
      o.hasSeed = true;
    } else if (arg == "--background") {
      if (!parseInt(value, o.backgroundAt)) return false;
    } else if (arg == "--pay") {
      engine::SimulatedIAP::Outcome outcome;
      if (!engine::SimulatedIAP::parseOutcome(value, outcome)) return false;
      engine::SimulatedIAP::setOutcome(outcome);
    } else {
      return false;
    }
  }
  return true;
}

// Lets the start-up load the pictures, then plays one game with the bot.
int runDemo(const Options& options, engine::HeadlessHost& host) {
  engine::Director* director = engine::Director::getInstance();
  for (int frame = 0;
       frame < kDemoLoadingFrames && !engine::SpriteFrameCache::getInstance()->hasSpriteFrame("0.png");
       ++frame)
    host.step();
  UserGameItem::shareUserGameItem()->clearUserGameItem();
  GameData::shareData()->init();
  director->replaceScene(GameScene::scene(false));
  host.step();

  DemoBot bot(host, kDemoMoveInterval);
  const long limit = options.framesGiven ? options.frames : kDemoFrameLimit;
  bool wentAway = false;
  while (bot.getFrames() < limit && !GameScene::shareGameScene()->isResultRequested()) {
    if (!wentAway && options.backgroundAt >= 0 && bot.getFrames() >= options.backgroundAt) {
      wentAway = true;
      host.enterBackground();
      host.step(kBackgroundFrames);
      host.enterForeground();
    }
    bot.tick();
  }
  const bool finished = GameScene::shareGameScene()->isResultRequested();
  // The reply replaces the game's values with the server's; report the game's own.
  const int score = GameData::shareData()->getBaseScore();
  const int gold = GameData::shareData()->getGold();
  // The answer (or the failure to reach the server) arrives on the network
  // thread's time, not the frames'.
  for (int wait = 0; finished && wait < kDemoAnswerWaits && !GameScene::shareGameScene()->isResultAnswered();
       ++wait) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    host.step();
  }
  std::printf("demo: seed %ld, score %d, gold %d, chains %d, frames %ld, %s%s\n", options.seed, score, gold,
              bot.getChains(), bot.getFrames(), finished ? "finished" : "unfinished",
              GameScene::shareGameScene()->isResultAnswered() ? ", result answered" : "");
  return finished ? 0 : 1;
}

// Stored settings of the demo go to a scratch folder removed afterwards.
class ScratchSettings {
 public:
  ScratchSettings() {
    char pattern[] = "/tmp/game_demo_XXXXXX";
    if (const char* dir = mkdtemp(pattern)) {
      path_ = dir;
      engine::FileUtils::getInstance()->setWritablePath(path_ + "/");
    }
  }
  ~ScratchSettings() {
    if (path_.empty()) return;
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchSettings(const ScratchSettings&) = delete;
  ScratchSettings& operator=(const ScratchSettings&) = delete;

 private:
  std::string path_;
};

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!parseArgs(argc, argv, options)) {
    usage();
    return 2;
  }
  if (options.hasChannel) ChannelName::shareChannelName()->overrideChannel(options.channel);
  // The start-up seeds the draws once, from GAME_SEED when it is set.
  if (options.hasSeed) setenv("GAME_SEED", std::to_string(options.seed).c_str(), 1);
  if (const char* env = std::getenv("GAME_SEED"); env && !options.hasSeed) options.seed = std::atol(env);
  std::unique_ptr<ScratchSettings> scratch;
  if (options.demo) {
    scratch = std::make_unique<ScratchSettings>();
    LocalSettings::setTutorialIndex(kTutorialDone);
  }

  engine::Director* director = engine::Director::getInstance();
  director->setRenderer(std::make_unique<engine::HeadlessRenderer>());
  nativeOnLoad(nullptr);
  nativeInit(options.width, options.height);

  engine::HeadlessHost host;
  if (options.demo) {
    const int status = runDemo(options, host);
    nativeDestroy();
    return status;
  }
  for (int frame = 0; frame < options.frames && !director->isEnded(); ++frame) {
    if (frame == options.backgroundAt) {
      host.enterBackground();
      host.step(kBackgroundFrames);  // the frame loop stands still meanwhile
      host.enterForeground();
    }
    host.step();
  }
  std::printf("distribution %d, %lu frames drawn, %zu scene(s), running scene: %s\n", getVersionID(),
              director->getTotalFrames(), director->getSceneCount(),
              director->getRunningScene() ? "yes" : "none");
  nativeDestroy();
  return 0;
}
