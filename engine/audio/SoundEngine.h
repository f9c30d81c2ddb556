#pragma once

#include <memory>

namespace engine {

// Background music and sound effects by file name. The game reaches the
// installed backend through getInstance(); until a real backend is installed
// a NullSoundEngine stands in, so the game runs silently (headless, tests).
// Main thread only.
class SoundEngine {
 public:
  virtual ~SoundEngine() = default;

  static SoundEngine* getInstance();
  // Installs a backend; none reinstalls a NullSoundEngine.
  static void setInstance(std::unique_ptr<SoundEngine> engine);

  virtual void playBackgroundMusic(const char* path, bool loop) = 0;
  virtual void stopBackgroundMusic(bool releaseData) = 0;
  virtual void pauseBackgroundMusic() = 0;
  virtual void resumeBackgroundMusic() = 0;
  virtual bool isBackgroundMusicPlaying() = 0;
  virtual void preloadBackgroundMusic(const char* path) = 0;

  // Returns an id for the playing effect; 0 when nothing plays.
  virtual unsigned playEffect(const char* path, bool loop = false) = 0;
  virtual void preloadEffect(const char* path) = 0;
};

}  // namespace engine
