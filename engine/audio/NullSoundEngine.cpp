/*
 * Stands in for audio output by appending each request to a call list and then updating a small
 * music state. Calls are recorded before their arguments are checked, so rejected ones appear in
 * the list too.
 */
#include "engine/audio/NullSoundEngine.h"

#include "engine/base/Log.h"

namespace engine {

std::ostream& operator<<(std::ostream& out, const SoundCall& call) {
  return out << call.method << "(" << call.path << (call.flag ? ", true)" : ", false)");
}

// A null path is stored as "", because a std::string must not be built from a null pointer.
void NullSoundEngine::record(const char* method, const char* path, bool flag) {
  calls_.push_back(SoundCall{method, path ? path : "", flag});
}

void NullSoundEngine::playBackgroundMusic(const char* path, bool loop) {
  record("playBackgroundMusic", path, loop);
  if (!path || !*path) {
    log("SoundEngine: background music without a file name");
    return;
  }
  currentMusic_ = path;
  musicLoaded_ = true;
  musicPlaying_ = true;
}

void NullSoundEngine::stopBackgroundMusic(bool releaseData) {
  record("stopBackgroundMusic", nullptr, releaseData);
  musicLoaded_ = false;
  musicPlaying_ = false;
  // Without release the name stays readable, although resuming does nothing until music is played
  // again.
  if (releaseData) currentMusic_.clear();
}

void NullSoundEngine::pauseBackgroundMusic() {
  record("pauseBackgroundMusic", nullptr, false);
  musicPlaying_ = false;
}

void NullSoundEngine::resumeBackgroundMusic() {
  record("resumeBackgroundMusic", nullptr, false);
  // Only paused music resumes; a stopped track stays silent.
  if (musicLoaded_) musicPlaying_ = true;
}

void NullSoundEngine::preloadBackgroundMusic(const char* path) {
  record("preloadBackgroundMusic", path, false);
}

unsigned NullSoundEngine::playEffect(const char* path, bool loop) {
  record("playEffect", path, loop);
  if (!path || !*path) {
    log("SoundEngine: sound effect without a file name");
    return 0;
  }
  // Ids count up from 1 and skip 0 when the unsigned counter wraps, as 0 reports failure.
  unsigned id = nextEffectId_++;
  if (nextEffectId_ == 0) nextEffectId_ = 1;  // 0 means "nothing plays"
  return id;
}

void NullSoundEngine::preloadEffect(const char* path) { record("preloadEffect", path, false); }

}  // namespace engine
