// Per-frame costs of the visual nodes the menus and the game scene keep busy:
// building a dialog from its layout, ticking armatures and particles, and
// re-measuring a label whose text changes every frame (score counters).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/2d/LabelTTF.h"
#include "engine/2d/ParticleSystem.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/base/Ref.h"
#include "engine/platform/FileUtils.h"
#include "engine/ui/LayoutLoader.h"

using namespace engine;

namespace {
// The static flag keeps the set-up to one run per process, although the benchmark library may
// enter a function several times while it settles on an iteration count. Each benchmark below
// calls this first, since a filter may select it alone.
void useFixtures() {
  static bool done = false;
  if (done) return;
  FileUtils::getInstance()->setResourceRoot(std::string(GAME_RESOURCES_DIR) +
                                            "/../tests/fixtures/engine_visual");
  ArmatureDataManager::getInstance()->addArmatureFileInfo(
      "armature/321_action0.png", "armature/321_action0.plist", "armature/321_action.ExportJson");
  done = true;
}
}  // namespace

static void BM_LoadDialogLayout(benchmark::State& state) {
  useFixtures();
  for (auto _ : state) {
    ui::Widget* root = ui::LayoutLoader::load("layouts/dialog.json");
    benchmark::DoNotOptimize(root);
    // Drained inside the timed loop: autoreleased nodes would otherwise pile up from pass to pass,
    // so the figure covers freeing a dialog as well as building it.
    AutoreleasePool::current().drain();
  }
}
BENCHMARK(BM_LoadDialogLayout);

static void BM_TickArmatures(benchmark::State& state) {
  useFixtures();
  std::vector<RefPtr<Armature>> armatures;
  for (int i = 0; i < state.range(0); ++i) {
    armatures.emplace_back(Armature::create("321_action"));
    armatures.back()->getAnimation()->play("spin");
  }
  // The RefPtr elements keep the armatures alive; the drain drops the pool's share before timing
  // starts.
  AutoreleasePool::current().drain();
  for (auto _ : state)
    for (auto& a : armatures) a->update(1.0f / 60);
}
BENCHMARK(BM_TickArmatures)->Arg(50);

static void BM_TickParticles(benchmark::State& state) {
  useFixtures();
  ParticleConfig config;
  config.maxParticles = static_cast<int>(state.range(0));
  config.life = 1;
  config.speed = 100;
  config.angleVar = 180;
  RefPtr<ParticleSystem> system(ParticleSystem::createWithConfig(config));
  AutoreleasePool::current().drain();
  // 120 steps of 1/60 s are two seconds, twice the configured life of 1, so timing starts after
  // the first particles have had time to expire.
  for (int i = 0; i < 120; ++i) system->update(1.0f / 60);  // fill up
  for (auto _ : state) system->update(1.0f / 60);
}
BENCHMARK(BM_TickParticles)->Arg(120);

static void BM_RelayoutWrappedLabel(benchmark::State& state) {
  useFixtures();
  RefPtr<LabelTTF> label(LabelTTF::create("", "Arial", 25, Size(300, 0), TextAlignment::Center));
  AutoreleasePool::current().drain();
  // The running number makes each text differ from the one before, so no pass sets an unchanged
  // string.
  int n = 0;
  for (auto _ : state)
    label->setString("Your friend sent you " + std::to_string(++n) + " hearts and a gift box");
}
BENCHMARK(BM_RelayoutWrappedLabel);

BENCHMARK_MAIN();
