#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "engine/audio/SoundEngine.h"

namespace engine {

// One request made to a sound engine, as NullSoundEngine records it.
struct SoundCall {
  std::string method;  // the SoundEngine member that was called, e.g. "playEffect"
  std::string path;    // the file, or "" for calls without one
  bool flag = false;   // loop for the play calls, releaseData for stopBackgroundMusic
  bool operator==(const SoundCall& o) const { return method == o.method && path == o.path && flag == o.flag; }
};
std::ostream& operator<<(std::ostream& out, const SoundCall& call);

// Plays nothing but remembers every call in order and keeps the music state a
// real backend would have, so tests can check what the game asked for.
class NullSoundEngine : public SoundEngine {
 public:
  void playBackgroundMusic(const char* path, bool loop) override;
  void stopBackgroundMusic(bool releaseData) override;
  void pauseBackgroundMusic() override;
  void resumeBackgroundMusic() override;
  bool isBackgroundMusicPlaying() override { return musicPlaying_; }
  void preloadBackgroundMusic(const char* path) override;
  unsigned playEffect(const char* path, bool loop = false) override;
  void preloadEffect(const char* path) override;

  const std::vector<SoundCall>& calls() const { return calls_; }
  void clearCalls() { calls_.clear(); }
  // The music file currently loaded (playing or paused), "" after a stop with release.
  const std::string& currentMusic() const { return currentMusic_; }

 private:
  void record(const char* method, const char* path, bool flag);

  std::vector<SoundCall> calls_;
  std::string currentMusic_;
  bool musicLoaded_ = false;  // something was played and not stopped
  bool musicPlaying_ = false;
  unsigned nextEffectId_ = 1;
};

}  // namespace engine
