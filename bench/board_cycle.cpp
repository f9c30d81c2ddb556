// The board's logic: the chain search on a full board, and one whole chain
// cycle (touch down to settled board) stepped headless at 60 fps, with the
// share of the spanned frames' time it costs.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "board/BlockController.h"
#include "board/BlockPan.h"
#include "engine/2d/Scene.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/host/HeadlessHost.h"
#include "game/GameData.h"
#include "game/GameScene.h"
#include "tests/support/BoardTools.h"
#include "tests/support/ColourFrames.h"
#include "tests/support/GameDirector.h"

namespace {

// No two neighbours share a colour: the search scans every cell and fails.
const std::vector<std::string> kNoPairs = {"0202020", "4141414", "3030303", "2424242", "1313131", "0202020"};

class Board {
 public:
  Board() {
    engine::setLogSink([](const std::string&) {});
    engine::Scene* scene = testing_support::startGameDirector();
    testing_support::addColourFrames();
    srand48(1);
    game = GameScene::create();
    scene->addChild(game);
    game->buildPlayLayers();
    game->dealBoard();
    game->createBlocks();
    game->setTouchEnabled(true);
    host.advance(1.0f);
    controller = BlockController::shareData();
    pan = game->getBlockPan();
  }
  ~Board() {
    engine::Director::getInstance()->reset();
    engine::AutoreleasePool::current().drain();
    engine::setLogSink(nullptr);
  }

  // `rows`: top row first, one colour digit per column.
  void deal(const std::vector<std::string>& rows) {
    testing_support::dealRows(pan, rows);
    host.step();
  }

  engine::Vec2 screenOf(int col, int row) const {
    return pan->getBlockLayer()->convertToWorldSpace(controller->tileToScreen(col, row));
  }

  engine::HeadlessHost host{1.0f / 60};
  GameScene* game = nullptr;
  BlockController* controller = nullptr;
  BlockPan* pan = nullptr;
};

void BM_CheckEliminateFullBoardNoChain(benchmark::State& state) {
  Board board;
  board.deal(kNoPairs);
  for (auto _ : state) benchmark::DoNotOptimize(board.controller->checkEliminate(true));
}
BENCHMARK(BM_CheckEliminateFullBoardNoChain)->Unit(benchmark::kMicrosecond);

void BM_CheckEliminateFullRandomBoard(benchmark::State& state) {
  Board board;
  for (auto _ : state) benchmark::DoNotOptimize(board.controller->checkEliminate(true));
}
BENCHMARK(BM_CheckEliminateFullRandomBoard)->Unit(benchmark::kMicrosecond);

// A chain of state.range(0) blocks up column 0, from touch down until the
// board has settled.
void BM_ChainCycle(benchmark::State& state) {
  const int length = static_cast<int>(state.range(0));
  Board board;
  std::vector<std::string> rows = kNoPairs;
  for (int row = 0; row < length; ++row) rows[5 - row][0] = '4';
  double seconds = 0;
  long frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    board.deal(rows);
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    board.host.touchDown(board.screenOf(0, 0));
    for (int row = 1; row < length; ++row) {
      board.host.touchMove(board.screenOf(0, row));
      board.host.step();
      ++frames;
    }
    board.host.touchUp(board.screenOf(0, length - 1));
    while (board.controller->isAnimationState()) {
      board.host.step();
      ++frames;
    }
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  const double spanned = static_cast<double>(frames) / 60.0;
  state.counters["frames_per_cycle"] = static_cast<double>(frames) / state.iterations();
  state.counters["share_of_frames_pct"] = spanned > 0 ? 100.0 * seconds / spanned : 0;
}
BENCHMARK(BM_ChainCycle)->Arg(3)->Arg(6)->Unit(benchmark::kMicrosecond);

// The board's share of an idle frame: the combo and rampage timers with the
// watchdog scan they run.
void BM_IdleBoardUpdate(benchmark::State& state) {
  Board board;
  for (auto _ : state) board.pan->update(1.0f / 60);
}
BENCHMARK(BM_IdleBoardUpdate)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
