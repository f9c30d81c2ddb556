#include <gtest/gtest.h>

#include <memory>

#include "app/AudioPlayer.h"
#include "app/LocalSettings.h"
#include "engine/audio/NullSoundEngine.h"
#include "engine/platform/UserDefault.h"
#include "tests/support/ScratchFolder.h"

namespace {

// Fresh, empty stored settings and a sound engine that records its calls.
class AudioAndSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::UserDefault::destroyInstance();
    engine::SoundEngine::setInstance(std::make_unique<engine::NullSoundEngine>());
    sound = static_cast<engine::NullSoundEngine*>(engine::SoundEngine::getInstance());
  }
  void TearDown() override {
    engine::UserDefault::destroyInstance();
    engine::SoundEngine::setInstance(nullptr);
  }
  // A new run: the player re-reads the stored switches.
  AudioPlayer* newRunPlayer() {
    engine::UserDefault::destroyInstance();
    AudioPlayer::sharePlayer()->init();
    return AudioPlayer::sharePlayer();
  }

  ScratchFolder folder;
  engine::NullSoundEngine* sound = nullptr;
};

}  // namespace

TEST_F(AudioAndSettingsTest, AbsentSettingsReadAsTheirDefaults) {
  EXPECT_EQ(LocalSettings::getTutorialIndex(), 0);
  EXPECT_EQ(LocalSettings::getPlatformType(), "");
  EXPECT_EQ(LocalSettings::getPlatformId(), "");
  EXPECT_TRUE(LocalSettings::isEffectOn());
  EXPECT_TRUE(LocalSettings::isMusicOn());
  EXPECT_EQ(LocalSettings::getMessageData(-5), "");
  EXPECT_EQ(LocalSettings::messageDataKey(-5), "MessageData.-5");
  AudioPlayer* player = newRunPlayer();
  EXPECT_TRUE(player->isEffectOn());
  player->playEffect("audios/button.mp3");
  EXPECT_EQ(sound->calls().back(), (engine::SoundCall{"playEffect", "audios/button.mp3", false}));
}

TEST_F(AudioAndSettingsTest, SettingsPersistAcrossRunsAndLogoutForgetsTheLogin) {
  LocalSettings::setTutorialIndex(11);
  LocalSettings::setPlatformType("visit");
  LocalSettings::setPlatformId("12345");
  LocalSettings::setMessageData(7, "1,2,3,4,5");
  engine::UserDefault::destroyInstance();
  EXPECT_EQ(LocalSettings::getTutorialIndex(), 11);
  EXPECT_EQ(LocalSettings::getPlatformType(), "visit");
  EXPECT_EQ(LocalSettings::getMessageData(7), "1,2,3,4,5");
  LocalSettings::clearLogin();
  engine::UserDefault::destroyInstance();
  EXPECT_EQ(LocalSettings::getPlatformType(), "");
  EXPECT_EQ(LocalSettings::getPlatformId(), "");
}

TEST_F(AudioAndSettingsTest, StoredSwitchesOffSilenceTheNextRunOnly) {
  AudioPlayer* player = newRunPlayer();
  // The title background stores both switches off; this run keeps playing.
  LocalSettings::setEffectOn(false);
  LocalSettings::setMusicOn(false);
  player->playMusic("audios/menubg.mp3", true);
  EXPECT_TRUE(sound->isBackgroundMusicPlaying());
  player = newRunPlayer();
  EXPECT_FALSE(player->isMusicOn());
  EXPECT_FALSE(player->isEffectOn());
  sound->clearCalls();
  player->playMusic("audios/menubg.mp3", true);
  player->playEffect("audios/button.mp3");
  EXPECT_TRUE(sound->calls().empty());
  player->setEffectOn(true);
  player->playEffect("audios/button.mp3");
  EXPECT_EQ(sound->calls().size(), 1u);
}

TEST_F(AudioAndSettingsTest, PlayMusicWithoutALoopChoiceNeverPlays) {
  AudioPlayer* player = newRunPlayer();
  player->playMusic("audios/menubg.mp3");
  EXPECT_TRUE(sound->calls().empty());
  player->playMusic("audios/menubg.mp3", false);
  EXPECT_EQ(sound->calls().back(), (engine::SoundCall{"playBackgroundMusic", "audios/menubg.mp3", false}));
}

TEST_F(AudioAndSettingsTest, StopsPauseAndPreloadsGoToTheSoundEngine) {
  AudioPlayer* player = newRunPlayer();
  player->playMusic("audios/menubg.mp3", true);
  player->pauseBackgroundMusic();
  player->resumeBackgroundMusic();
  player->stopMusic();
  player->stopBackgroundMusic(true);
  player->preloadEffect("audios/bomb.mp3");
  player->preloadBackgroundMusic("audios/gamebg.mp3");
  const std::vector<engine::SoundCall> expected = {
      {"playBackgroundMusic", "audios/menubg.mp3", true},
      {"pauseBackgroundMusic", "", false},
      {"resumeBackgroundMusic", "", false},
      {"stopBackgroundMusic", "", false},
      {"stopBackgroundMusic", "", true},
      {"preloadEffect", "audios/bomb.mp3", false},
      {"preloadBackgroundMusic", "audios/gamebg.mp3", false},
  };
  EXPECT_EQ(sound->calls(), expected);
  EXPECT_FALSE(player->isBackgroundMusicPlaying());
}
