// The home ranking with 200 friends, scrolled up and down by a finger, frame
// by frame: the logic's processor time per frame (mean and worst, with the
// once-a-second list refresh refilling every row), whether the rows are
// reused, and one refresh of the whole list on its own. The director runs
// headless: the frame is the game's and the engine's logic, not drawing.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <memory>
#include <string>

#include "Protocol.pb.h"
#include "account/UserData.h"
#include "app/AudioPlayer.h"
#include "app/LocalSettings.h"
#include "engine/2d/Scene.h"
#include "engine/audio/NullSoundEngine.h"
#include "engine/audio/SoundEngine.h"
#include "engine/base/Director.h"
#include "engine/host/HeadlessHost.h"
#include "engine/platform/UserDefault.h"
#include "engine/ui/ScrollView.h"
#include "menu/BaseListItem.h"
#include "menu/GameRankLayer.h"
#include "menu/MenuController.h"
#include "menu/MenuScene.h"
#include "tests/support/GameDirector.h"
#include "tests/support/ScratchFolder.h"

namespace {

constexpr int kFriends = 200;

// This thread's processor time: other programs on a shared machine do not count.
double threadMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

class Home {
 public:
  Home() {
    scratch_ = std::make_unique<ScratchFolder>();
    engine::UserDefault::destroyInstance();
    testing_support::startGameDirector();
    LocalSettings::setTutorialIndex(17);
    engine::SoundEngine::setInstance(std::make_unique<engine::NullSoundEngine>());
    AudioPlayer::sharePlayer()->init();

    UserData* user = UserData::shareUserData();
    user->init();
    user->userId = 7;
    user->NextRankCleanTime = 5 * 86400000;
    for (int i = 1; i <= kFriends; ++i) {
      RankPlayerInfo entry;
      entry.set_userid(i == 120 ? 7 : 1000 + i);
      entry.set_ranknumber(i);
      entry.set_nickname("Friend number " + std::to_string(i));
      entry.set_score(2000000 - i * 997);
      entry.set_atkmaxpetid(i % 4 == 0 ? 0 : 1 + i % 12);
      user->addRankPlayerInfo(entry, user->weekRanking);
    }
    MenuScene::purge();
    engine::Director::getInstance()->replaceScene(MenuScene::scene());
    home_ = GameRankLayer::create();
    MenuController::shareData()->pushAndClean(home_.get());
    host_.advance(1.0f);
    list_ = home_->getRankAdapter()->getScrollView();
    const engine::Size size = list_->getContentSize();
    centre_ = list_->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
  }
  ~Home() {
    home_.reset();
    MenuScene::purge();
    engine::Director::getInstance()->reset();
    engine::SoundEngine::setInstance(nullptr);
    engine::UserDefault::destroyInstance();
  }

  // One frame of a finger moving the list; strokes of 30 frames alternate up and down.
  void scrollFrame() {
    if (frame_ % 30 == 0) {
      if (frame_ > 0) host_.touchUp(finger_);
      finger_ = centre_ + engine::Vec2(0, (frame_ / 30) % 2 ? 200.0f : -200.0f);
      down_ = (frame_ / 30) % 2 == 0;
      host_.touchDown(finger_);
    }
    finger_.y += down_ ? 14.0f : -14.0f;
    host_.touchMove(finger_);
    host_.step();
    ++frame_;
  }

  GameRankLayer* layer() const { return home_.get(); }
  BaseListItem* row(int i) const { return home_->getRankAdapter()->getItem(i); }

 private:
  std::unique_ptr<ScratchFolder> scratch_;
  engine::HeadlessHost host_{1.0f / 60};
  engine::RefPtr<GameRankLayer> home_;
  engine::ui::ScrollView* list_ = nullptr;
  engine::Vec2 centre_, finger_;
  bool down_ = false;
  long frame_ = 0;
};

void BM_ScrollRankingOf200Friends(benchmark::State& state) {
  Home home;
  BaseListItem* first = home.row(50);
  double worst = 0, total = 0;
  long frames = 0, over = 0, worstAt = 0;
  for (auto _ : state) {
    const double start = threadMs();
    home.scrollFrame();
    const double ms = threadMs() - start;
    if (ms > worst) worstAt = frames;
    worst = std::max(worst, ms);
    total += ms;
    over += ms > 2.0;
    ++frames;
  }
  state.counters["rows"] = kFriends + 1;
  state.counters["mean_frame_ms"] = total / std::max(1L, frames);
  state.counters["worst_frame_ms"] = worst;
  state.counters["frames_over_2ms"] = static_cast<double>(over);
  state.counters["worst_frame_at"] = static_cast<double>(worstAt);
  state.counters["rows_reused"] = home.row(50) == first ? 1 : 0;
}
BENCHMARK(BM_ScrollRankingOf200Friends)->Unit(benchmark::kMicrosecond)->Iterations(1200);

void BM_RefreshRankingOf200Friends(benchmark::State& state) {
  Home home;
  for (auto _ : state) home.layer()->refreshList(1);
  state.counters["rows"] = kFriends + 1;
}
BENCHMARK(BM_RefreshRankingOf200Friends)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
