// One frame of the action manager and scheduler with 1,000 nodes, each running
// a repeating sequence of move, scale and delay.
#include <benchmark/benchmark.h>

#include "engine/2d/Scene.h"
#include "engine/actions/Actions.h"
#include "engine/base/Director.h"

using namespace engine;

namespace {
struct Busy : Node {
  float total = 0;
  void update(float dt) override { total += dt; }
};

void BM_FrameWith1000AnimatedNodes(benchmark::State& state) {
  auto* director = Director::getInstance();
  director->reset();
  auto* scene = Scene::create();
  director->runWithScene(scene);
  for (int i = 0; i < 1000; ++i) {
    auto* n = createAndInit<Busy>();
    scene->addChild(n);
    n->scheduleUpdate();
    n->runAction(RepeatForever::create(Sequence::create(
        {MoveBy::create(0.5f, Vec2(10, 0)), ScaleTo::create(0.25f, 1.2f), DelayTime::create(0.1f),
         MoveBy::create(0.5f, Vec2(-10, 0)), ScaleTo::create(0.25f, 1.0f)})));
  }
  director->mainLoop(1.0f / 60);  // settle the pool
  for (auto _ : state) director->mainLoop(1.0f / 60);
  state.counters["nodes"] = 1000;
  director->reset();
}
BENCHMARK(BM_FrameWith1000AnimatedNodes)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
