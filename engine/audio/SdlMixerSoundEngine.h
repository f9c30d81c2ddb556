#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/audio/SoundEngine.h"

struct Mix_Chunk;
struct _Mix_Music;

namespace engine {

// The sound engine on SDL2_mixer: one music stream (looped or once) and
// effects mixed on their own channels. File names are looked up like every
// other package file; a file that is missing or cannot be decoded is logged
// and stays silent.
class SdlMixerSoundEngine : public SoundEngine {
 public:
  // Opens the audio device; none (logged) when there is no usable one.
  static std::unique_ptr<SdlMixerSoundEngine> open();
  ~SdlMixerSoundEngine() override;
  SdlMixerSoundEngine(const SdlMixerSoundEngine&) = delete;
  SdlMixerSoundEngine& operator=(const SdlMixerSoundEngine&) = delete;

  void playBackgroundMusic(const char* path, bool loop) override;
  void stopBackgroundMusic(bool releaseData) override;
  void pauseBackgroundMusic() override;
  void resumeBackgroundMusic() override;
  bool isBackgroundMusicPlaying() override;
  void preloadBackgroundMusic(const char* path) override;
  unsigned playEffect(const char* path, bool loop = false) override;
  void preloadEffect(const char* path) override;

  // Effects currently sounding (tests, statistics).
  int getPlayingEffectCount() const;

 private:
  SdlMixerSoundEngine() = default;
  _Mix_Music* music(const std::string& path);
  Mix_Chunk* effect(const std::string& path);
  static std::string locate(const char* path);

  // Decoded data by the name the game used; failures are remembered (as none)
  // so a missing file is reported once, not on every play.
  std::map<std::string, _Mix_Music*> music_;
  std::map<std::string, Mix_Chunk*> effects_;
  std::string currentMusic_;
  unsigned nextEffectId_ = 1;
};

}  // namespace engine
