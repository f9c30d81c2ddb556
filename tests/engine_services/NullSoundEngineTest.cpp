/*
 * Checks the sound engine that plays nothing: it records calls, tracks which music would be
 * playing, and hands out effect ids. It also checks that SoundEngine falls back to this engine
 * when no backend is set. The last test changes the global instance, while the others work on
 * local engines.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/audio/NullSoundEngine.h"
#include "engine/base/Log.h"

using engine::NullSoundEngine;
using engine::SoundCall;
using engine::SoundEngine;

namespace {

TEST(NullSoundEngine, RecordsEveryCallInOrder) {
  NullSoundEngine sound;
  sound.preloadBackgroundMusic("audios/menubg.mp3");
  sound.preloadEffect("audios/button.mp3");
  sound.playBackgroundMusic("audios/menubg.mp3", true);
  EXPECT_NE(sound.playEffect("audios/button.mp3"), 0u);
  sound.pauseBackgroundMusic();
  sound.resumeBackgroundMusic();
  sound.stopBackgroundMusic(true);
  // Calls without a file name are recorded with an empty one. The flag repeats the boolean
  // argument, so stopBackgroundMusic(true) gives true, and it is false where the call passed none.
  EXPECT_EQ(sound.calls(), (std::vector<SoundCall>{{"preloadBackgroundMusic", "audios/menubg.mp3", false},
                                                   {"preloadEffect", "audios/button.mp3", false},
                                                   {"playBackgroundMusic", "audios/menubg.mp3", true},
                                                   {"playEffect", "audios/button.mp3", false},
                                                   {"pauseBackgroundMusic", "", false},
                                                   {"resumeBackgroundMusic", "", false},
                                                   {"stopBackgroundMusic", "", true}}));
  sound.clearCalls();
  EXPECT_TRUE(sound.calls().empty());
}

TEST(NullSoundEngine, KeepsTheMusicStateARealBackendWouldHave) {
  struct Step {
    std::function<void(NullSoundEngine&)> action;
    bool playing;
    const char* music;
  };
  // The rows run in turn on one engine, so each expects the state left by those above it and
  // cannot be moved alone. Stopping with false keeps the music name, while stopping with true
  // clears it.
  const Step steps[] = {
      {[](NullSoundEngine&) {}, false, ""},
      {[](NullSoundEngine& s) { s.resumeBackgroundMusic(); }, false, ""},  // nothing to resume
      {[](NullSoundEngine& s) { s.playBackgroundMusic("a.mp3", false); }, true, "a.mp3"},
      {[](NullSoundEngine& s) { s.pauseBackgroundMusic(); }, false, "a.mp3"},
      {[](NullSoundEngine& s) { s.resumeBackgroundMusic(); }, true, "a.mp3"},
      {[](NullSoundEngine& s) { s.playBackgroundMusic("b.mp3", true); }, true, "b.mp3"},
      {[](NullSoundEngine& s) { s.stopBackgroundMusic(false); }, false, "b.mp3"},
      {[](NullSoundEngine& s) { s.resumeBackgroundMusic(); }, false, "b.mp3"},  // stopped is not paused
      {[](NullSoundEngine& s) { s.playEffect("c.mp3"); }, false, "b.mp3"},
      {[](NullSoundEngine& s) { s.playBackgroundMusic("b.mp3", true); }, true, "b.mp3"},
      {[](NullSoundEngine& s) { s.stopBackgroundMusic(true); }, false, ""},
  };
  NullSoundEngine sound;
  int index = 0;
  for (const Step& step : steps) {
    // Puts the row index, counted from 0, into failure messages, since the rows share the same two
    // checks.
    SCOPED_TRACE(index++);
    step.action(sound);
    EXPECT_EQ(sound.isBackgroundMusicPlaying(), step.playing);
    EXPECT_EQ(sound.currentMusic(), step.music);
  }
}

TEST(NullSoundEngine, EffectsGetDistinctIdsAndNamelessCallsPlayNothing) {
  NullSoundEngine sound;
  unsigned first = sound.playEffect("audios/link.mp3");
  // The same file again: ids belong to a single playback, not to a file name.
  unsigned second = sound.playEffect("audios/link.mp3", true);
  EXPECT_NE(first, 0u);
  EXPECT_NE(first, second);
  engine::LogCapture log;
  // 0 is the id for "nothing was played", which is why the real ids above must differ from it.
  EXPECT_EQ(sound.playEffect(nullptr), 0u);
  sound.playBackgroundMusic(nullptr, true);
  EXPECT_FALSE(sound.isBackgroundMusicPlaying());
  EXPECT_TRUE(log.contains("without a file name"));
}

TEST(SoundEngine, NullEngineStandsInUntilABackendIsInstalled) {
  SoundEngine::setInstance(nullptr);
  auto* standIn = dynamic_cast<NullSoundEngine*>(SoundEngine::getInstance());
  ASSERT_NE(standIn, nullptr);

  auto installed = std::make_unique<NullSoundEngine>();
  // Taken before the move, because the unique_ptr is empty once the engine has been handed over.
  NullSoundEngine* backend = installed.get();
  SoundEngine::setInstance(std::move(installed));
  SoundEngine::getInstance()->playEffect("audios/button.mp3");
  EXPECT_EQ(backend->calls().size(), 1u);

  SoundEngine::setInstance(nullptr);
  EXPECT_NE(dynamic_cast<NullSoundEngine*>(SoundEngine::getInstance()), nullptr);
}

}  // namespace
