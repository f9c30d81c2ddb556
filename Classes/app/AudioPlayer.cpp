/*
 * Passes the game's sound requests to the engine's sound engine and drops those whose switch is
 * off. The two switches come from the stored settings when the shared player is first made, and
 * are consulted here only when an effect or track starts; stopping, pausing, resuming and
 * preloading go through whatever they say.
 */
#include "app/AudioPlayer.h"

#include "app/LocalSettings.h"
#include "engine/audio/SoundEngine.h"
#include "engine/base/Singleton.h"

namespace {
engine::SoundEngine* sound() { return engine::SoundEngine::getInstance(); }
}  // namespace

AudioPlayer* AudioPlayer::sharePlayer() {
  return engine::Singleton<AudioPlayer>::get([] {
    auto* player = new AudioPlayer();
    player->init();
    return player;
  });
}

void AudioPlayer::init() {
  effectOn_ = LocalSettings::isEffectOn();
  musicOn_ = LocalSettings::isMusicOn();
}

void AudioPlayer::playEffect(const char* path) {
  if (effectOn_ && path) sound()->playEffect(path, false);
}

// Turning the music switch off does not end a track already playing; the caller has to stop it
// too.
void AudioPlayer::playMusic(const char* path, bool loop) {
  if (musicOn_ && path) sound()->playBackgroundMusic(path, loop);
}

void AudioPlayer::playMusic(const char*) {}

void AudioPlayer::stopMusic() { sound()->stopBackgroundMusic(false); }

void AudioPlayer::stopBackgroundMusic() { sound()->stopBackgroundMusic(false); }

void AudioPlayer::stopBackgroundMusic(bool release) { sound()->stopBackgroundMusic(release); }

void AudioPlayer::pauseBackgroundMusic() { sound()->pauseBackgroundMusic(); }

void AudioPlayer::resumeBackgroundMusic() { sound()->resumeBackgroundMusic(); }

bool AudioPlayer::isBackgroundMusicPlaying() { return sound()->isBackgroundMusicPlaying(); }

void AudioPlayer::preloadBackgroundMusic(const char* path) {
  if (path) sound()->preloadBackgroundMusic(path);
}

void AudioPlayer::preloadEffect(const char* path) {
  if (path) sound()->preloadEffect(path);
}
