/*
 * Plays short generated clips through an SdlMixerSoundEngine on SDL's dummy driver and checks what
 * the engine reports about them. The fixture writes one valid and one broken WAV into a temporary
 * folder, then opens the engine; effects are followed by their id and the count of playing ones,
 * music by a single playing flag. Playback runs on in real time, so the tests wait or poll for a
 * clip to end rather than expecting it at once.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/SdlMixerSoundEngine.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace {

// A mono 16-bit WAV file of `seconds` of a quiet square wave.
void writeWav(const std::string& path, double seconds) {
  const int rate = 22050;
  // Fractions are cut off: 0.05 s × 22050 gives 1102 samples, or 2204 bytes of data.
  const auto samples = static_cast<uint32_t>(rate * seconds);
  std::vector<int16_t> data(samples);
  // The sign changes every 50 samples, so one period is 100 samples, about 220 Hz.
  for (uint32_t i = 0; i < samples; ++i) data[i] = (i / 50) % 2 ? 2000 : -2000;
  // Both helpers write the host's byte order, which has to be little-endian to match the WAV
  // format.
  auto u32 = [](std::ofstream& o, uint32_t v) { o.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [](std::ofstream& o, uint16_t v) { o.write(reinterpret_cast<const char*>(&v), 2); };
  std::ofstream out(path, std::ios::binary);
  out.write("RIFF", 4);
  // The RIFF size leaves out its own first 8 bytes: 36 bytes of remaining header plus the data,
  // 2240 for the short clip.
  u32(out, 36 + samples * 2);
  out.write("WAVEfmt ", 8);
  u32(out, 16);
  u16(out, 1);  // PCM
  u16(out, 1);  // mono
  u32(out, rate);
  // Bytes per second: two for each mono sample.
  u32(out, rate * 2);
  u16(out, 2);
  u16(out, 16);
  out.write("data", 4);
  u32(out, samples * 2);
  out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(samples * 2));
}

// Waits (up to two seconds of the audio thread's time) for `done`.
template <typename F>
bool eventually(F done) {
  for (int i = 0; i < 200; ++i) {
    if (done()) return true;
    SDL_Delay(10);
  }
  // One last look after the final wait.
  return done();
}

// SDL's dummy audio driver plays in real time into nothing, so tests need no sound card.
class SdlMixerSoundEngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Must be set before the engine opens, since SDL reads it when audio starts.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    dir_ = std::filesystem::temp_directory_path() / ("mixer_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
    auto* files = engine::FileUtils::getInstance();
    previousWritable_ = files->getWritablePath();
    files->setWritablePath(dir_.string());
    shortClip_ = (dir_ / "short.wav").string();
    writeWav(shortClip_, 0.05);
    brokenClip_ = (dir_ / "broken.wav").string();
    std::ofstream(brokenClip_) << "RIFF but not really";
    sound_ = engine::SdlMixerSoundEngine::open();
    ASSERT_NE(sound_, nullptr);
  }
  void TearDown() override {
    // The engine closes before the clips it may be playing are deleted.
    sound_.reset();
    engine::FileUtils::getInstance()->setWritablePath(previousWritable_);
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  std::filesystem::path dir_;
  std::string previousWritable_, shortClip_, brokenClip_;
  std::unique_ptr<engine::SdlMixerSoundEngine> sound_;
};

}  // namespace

TEST_F(SdlMixerSoundEngineTest, EffectsMixAndLoopedOnesKeepPlaying) {
  unsigned once = sound_->playEffect(shortClip_.c_str());
  unsigned looped = sound_->playEffect(shortClip_.c_str(), true);
  EXPECT_NE(once, 0u);
  EXPECT_NE(looped, 0u);
  EXPECT_NE(once, looped);
  EXPECT_EQ(sound_->getPlayingEffectCount(), 2);
  EXPECT_TRUE(eventually([&] { return sound_->getPlayingEffectCount() == 1; }));  // the single one ended
  // Four clip lengths: an effect that did not loop would have ended by now.
  SDL_Delay(200);
  EXPECT_EQ(sound_->getPlayingEffectCount(), 1);
}

TEST_F(SdlMixerSoundEngineTest, MusicLoopsPausesResumesAndStops) {
  sound_->playBackgroundMusic(shortClip_.c_str(), true);
  EXPECT_TRUE(sound_->isBackgroundMusicPlaying());
  SDL_Delay(300);  // six times the clip's length
  EXPECT_TRUE(sound_->isBackgroundMusicPlaying());
  sound_->pauseBackgroundMusic();
  // Paused music counts as not playing, although resuming carries on with it.
  EXPECT_FALSE(sound_->isBackgroundMusicPlaying());
  sound_->resumeBackgroundMusic();
  EXPECT_TRUE(sound_->isBackgroundMusicPlaying());
  sound_->stopBackgroundMusic(true);
  EXPECT_FALSE(sound_->isBackgroundMusicPlaying());

  sound_->playBackgroundMusic(shortClip_.c_str(), false);  // released data loads again
  EXPECT_TRUE(sound_->isBackgroundMusicPlaying());
  EXPECT_TRUE(eventually([&] { return !sound_->isBackgroundMusicPlaying(); }));
}

TEST_F(SdlMixerSoundEngineTest, MissingOrBrokenFilesAreSilentAndLoggedOnce) {
  engine::LogCapture log;
  EXPECT_EQ(sound_->playEffect("audios/absent.mp3"), 0u);
  EXPECT_EQ(sound_->playEffect("audios/absent.mp3"), 0u);
  EXPECT_EQ(sound_->playEffect(brokenClip_.c_str()), 0u);
  sound_->playBackgroundMusic(brokenClip_.c_str(), true);
  EXPECT_FALSE(sound_->isBackgroundMusicPlaying());
  EXPECT_EQ(sound_->playEffect(nullptr), 0u);
  EXPECT_TRUE(log.contains("effect \"audios/absent.mp3\" not found"));
  EXPECT_TRUE(log.contains("cannot play effect"));
  EXPECT_TRUE(log.contains("cannot play music"));
  // Two requests for the absent file leave one line, and the null path adds no such line.
  EXPECT_EQ(
      std::count_if(log.lines().begin(), log.lines().end(),
                    [](const std::string& line) { return line.find("not found") != std::string::npos; }),
      1);
}
