// One whole headless game (the default game time, a bot drawing the board's
// longest chain every 2 s through real touches, heroes and enemies fighting
// beside the board): wall time, frames, the game logic's time per frame once
// the game runs (mean, p99, max; wall clock and this thread's processor
// time), and the heap allocations of frames
// in which nothing but the clock moves. The engine's clipping node (the
// board's mask) allocates its stencil callback once per drawn frame; that one
// allocation is the engine's, not the game's.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "app/AudioPlayer.h"
#include "app/LocalSettings.h"
#include "board/BlockController.h"
#include "board/BlockPan.h"
#include "engine/2d/Scene.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/audio/NullSoundEngine.h"
#include "engine/audio/SoundEngine.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/host/HeadlessHost.h"
#include "engine/platform/UserDefault.h"
#include "engine/textures/Texture2D.h"
#include "game/DemoBot.h"
#include "game/GameData.h"
#include "game/GameScene.h"
#include "game/ProgressBar.h"
#include "game/UserGameItem.h"
#include "tests/support/GameDirector.h"
#include "tests/support/ScratchFolder.h"

// ---- allocation counter (this program only) ----

namespace {
std::atomic<long> gAllocations{0};
}

void* operator new(std::size_t size) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

constexpr float kMoveInterval = 2.0f;
constexpr long kFrameLimit = 60 * 60 * 5;

class Game {
 public:
  Game() {
    engine::setLogSink([](const std::string&) {});
    engine::UserDefault::destroyInstance();
    scratch_ = std::make_unique<ScratchFolder>();
    LocalSettings::setTutorialIndex(17);
    engine::SoundEngine::setInstance(std::make_unique<engine::NullSoundEngine>());
    AudioPlayer::sharePlayer()->init();
    testing_support::startGameDirector();
    // What the loading scene registers before any game: the block and head
    // atlases and the board's effects.
    auto* cache = engine::SpriteFrameCache::getInstance();
    cache->addSpriteFramesWithFile("crystrals/crystrals.plist", "crystrals/crystrals.pvr.ccz");
    cache->addSpriteFramesWithFile("crystrals/game_rainbow_sugar_pad.plist",
                                   "crystrals/game_rainbow_sugar_pad.pvr.ccz");
    cache->addSpriteFramesWithFile("enemys/pethead.plist", "enemys/pethead.pvr.ccz");
    BlockPan::loadGameEffect();
    if (!cache->hasSpriteFrame("0.png")) {
      auto* texture = engine::Texture2D::createWithPixels(128, 111, std::vector<uint8_t>(128 * 111 * 4, 255));
      for (int c = 0; c < 5; ++c)
        cache->addSpriteFrame(engine::SpriteFrame::create(texture, engine::Rect(0, 0, 128, 111)),
                              std::to_string(c) + ".png");
    }
    UserGameItem::shareUserGameItem()->clearUserGameItem();
    GameData::shareData()->init();
    DemoBot::lineUpDemoFight();
    srand48(42);
    engine::Director::getInstance()->replaceScene(GameScene::scene(false));
    host.step();
  }
  ~Game() {
    engine::Director::getInstance()->reset();
    engine::AutoreleasePool::current().drain();
    engine::SoundEngine::setInstance(nullptr);
    scratch_.reset();
    engine::UserDefault::destroyInstance();
    engine::setLogSink(nullptr);
  }

  engine::HeadlessHost host{1.0f / 60};

 private:
  std::unique_ptr<ScratchFolder> scratch_;
};

double threadCpuMicros() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

double percentile(std::vector<double> values, double p) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const auto index = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
  return values[std::min(index, values.size() - 1)];
}

void BM_WholeGame(benchmark::State& state) {
  double wall = 0, framesTotal = 0, score = 0, defeated = 0;
  std::vector<double> frameMicros;
  // The same frames in this thread's processor time: on a shared machine the
  // wall clock also counts the time other programs held the processor.
  std::vector<double> frameCpuMicros;
  std::vector<double> idleAllocations;
  for (auto _ : state) {
    state.PauseTiming();
    auto game = std::make_unique<Game>();
    DemoBot bot(game->host, kMoveInterval);
    BlockController* controller = BlockController::shareData();
    bool running = false;
    bot.setFrameStep([&] {
      // Idle: no touch this frame, the board still, nothing rolling.
      GameScene* scene = GameScene::shareGameScene();
      const bool idle = scene->isRunning() && !scene->isTouchActive() && !controller->isAnimationState() &&
                        !scene->isScoreRolling();
      // The game is over once its result is asked for (the waiting indicator shows).
      const bool over = scene->isResultRequested();
      const long allocationsBefore = gAllocations.load();
      const auto start = std::chrono::steady_clock::now();
      const double cpuStart = threadCpuMicros();
      game->host.step();
      const double cpu = threadCpuMicros() - cpuStart;
      // Loading is over once the start show has handed the game over.
      running = running || scene->isRunning();
      if (running && !over && !scene->isResultRequested()) {
        frameMicros.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        frameCpuMicros.push_back(cpu);
      }
      const long allocations = gAllocations.load() - allocationsBefore;
      if (idle && !controller->isAnimationState())
        idleAllocations.push_back(static_cast<double>(allocations));
    });
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    const DemoBot::Result result = bot.playWholeGame(kFrameLimit);
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    framesTotal += static_cast<double>(result.frames);
    score = result.score;
    defeated = result.defeated;
    if (!result.finished) state.SkipWithError("the game did not reach its result");
    state.PauseTiming();
    game.reset();
    state.ResumeTiming();
  }
  double sum = 0;
  for (double v : frameMicros) sum += v;
  const double runs = static_cast<double>(state.iterations());
  state.counters["wall_ms"] = 1000 * wall / runs;
  state.counters["frames"] = framesTotal / runs;
  state.counters["us_per_frame_mean"] =
      frameMicros.empty() ? 0 : sum / static_cast<double>(frameMicros.size());
  state.counters["us_per_frame_p99"] = percentile(frameMicros, 0.99);
  state.counters["us_per_frame_max"] = percentile(frameMicros, 1.0);
  state.counters["cpu_us_per_frame_p99"] = percentile(frameCpuMicros, 0.99);
  state.counters["cpu_us_per_frame_max"] = percentile(frameCpuMicros, 1.0);
  // Idle frames include the one-second ticks and the sparkles every 0.5 s;
  // the median is the plain frame.
  state.counters["idle_frames"] = static_cast<double>(idleAllocations.size()) / runs;
  state.counters["idle_allocs_min"] = percentile(idleAllocations, 0);
  state.counters["idle_allocs_median"] = percentile(idleAllocations, 0.5);
  state.counters["idle_allocs_max"] = percentile(idleAllocations, 1.0);
  state.counters["score"] = score;
  state.counters["defeated"] = defeated;
}
BENCHMARK(BM_WholeGame)->Unit(benchmark::kMillisecond)->Iterations(5);

// A single idle frame of a running game (settled board, no touch, between
// the one-second ticks): its time and its allocations.
void BM_IdleFrame(benchmark::State& state) {
  Game game;
  GameScene* scene = GameScene::shareGameScene();
  for (int i = 0; i < 60 * 10 && scene->getElapsed() < 1; ++i) game.host.step();
  long allocations = 0;
  for (auto _ : state) {
    // Keep the countdown from running out during long runs.
    if (scene->getTimeBar() && scene->getTimeBar()->getAcualValue() < 10) {
      state.PauseTiming();
      scene->addTime(30);
      game.host.step(15);
      state.ResumeTiming();
    }
    const long before = gAllocations.load();
    game.host.step();
    allocations += gAllocations.load() - before;
  }
  state.counters["allocs_per_frame"] =
      static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_IdleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
