/*
 * Plays music and effects through SDL_mixer, loading each file on first use and caching it under
 * the name the caller gave. open() must succeed before an object exists, so the other methods can
 * assume an open device, and the destructor undoes what open() set up. Failed loads are cached as
 * null, which the play methods skip.
 */
#include "engine/audio/SdlMixerSoundEngine.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace engine {

namespace {
constexpr int kEffectChannels = 16;
}  // namespace

std::unique_ptr<SdlMixerSoundEngine> SdlMixerSoundEngine::open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    engine::log("Sound: no audio: %s", SDL_GetError());
    return nullptr;
  }
  Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);  // WAV needs no decoder library; a missing one shows per file
  // A buffer of 1024 sample frames at 44100 Hz lasts about 23 ms, which bounds how finely sounds
  // can start.
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    engine::log("Sound: cannot open the audio device: %s", Mix_GetError());
    // Undoes the earlier steps in reverse, since no object exists whose destructor would do it.
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix_AllocateChannels(kEffectChannels);
  return std::unique_ptr<SdlMixerSoundEngine>(new SdlMixerSoundEngine());
}

// Playback stops before the data it uses is freed, and the data is freed before the mixer closes.
SdlMixerSoundEngine::~SdlMixerSoundEngine() {
  Mix_HaltMusic();
  Mix_HaltChannel(-1);
  for (auto& [name, data] : music_)
    if (data) Mix_FreeMusic(data);
  for (auto& [name, data] : effects_)
    if (data) Mix_FreeChunk(data);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::string SdlMixerSoundEngine::locate(const char* path) {
  if (!path || !*path) return "";
  return FileUtils::getInstance()->fullPathForFilename(path);
}

Mix_Music* SdlMixerSoundEngine::music(const std::string& path) {
  auto found = music_.find(path);
  if (found != music_.end()) return found->second;
  std::string full = locate(path.c_str());
  Mix_Music* data = full.empty() ? nullptr : Mix_LoadMUS(full.c_str());
  if (full.empty())
    engine::log("Sound: music \"%s\" not found", path.c_str());
  else if (!data)
    engine::log("Sound: cannot play music \"%s\": %s", path.c_str(), Mix_GetError());
  // Stores null after a failure too, so later calls return at the lookup without another load or
  // log line.
  music_[path] = data;
  return data;
}

Mix_Chunk* SdlMixerSoundEngine::effect(const std::string& path) {
  auto found = effects_.find(path);
  if (found != effects_.end()) return found->second;
  std::string full = locate(path.c_str());
  Mix_Chunk* data = full.empty() ? nullptr : Mix_LoadWAV(full.c_str());
  if (full.empty())
    engine::log("Sound: effect \"%s\" not found", path.c_str());
  else if (!data)
    engine::log("Sound: cannot play effect \"%s\": %s", path.c_str(), Mix_GetError());
  effects_[path] = data;
  return data;
}

void SdlMixerSoundEngine::playBackgroundMusic(const char* path, bool loop) {
  if (!path) return;
  // The old track stops even when the new file turns out to be unplayable.
  Mix_HaltMusic();
  currentMusic_ = path;
  // For music the count is the number of plays, so 1 plays once; -1 repeats without end.
  if (Mix_Music* data = music(path); data && Mix_PlayMusic(data, loop ? -1 : 1) != 0)
    engine::log("Sound: cannot play music \"%s\": %s", path, Mix_GetError());
}

void SdlMixerSoundEngine::stopBackgroundMusic(bool releaseData) {
  Mix_HaltMusic();
  if (releaseData && !currentMusic_.empty()) {
    auto found = music_.find(currentMusic_);
    // Only the current track is released, after the halt above. Erasing the entry, and not just
    // freeing it, keeps a dangling pointer out of the cache and lets a later play load the file
    // again.
    if (found != music_.end()) {
      if (found->second) Mix_FreeMusic(found->second);
      music_.erase(found);
    }
  }
  currentMusic_.clear();
}

void SdlMixerSoundEngine::pauseBackgroundMusic() { Mix_PauseMusic(); }
void SdlMixerSoundEngine::resumeBackgroundMusic() { Mix_ResumeMusic(); }

// Mix_PlayingMusic also reports paused music as playing, hence the second test.
bool SdlMixerSoundEngine::isBackgroundMusicPlaying() { return Mix_PlayingMusic() && !Mix_PausedMusic(); }

void SdlMixerSoundEngine::preloadBackgroundMusic(const char* path) {
  if (path) music(path);
}

unsigned SdlMixerSoundEngine::playEffect(const char* path, bool loop) {
  if (!path) return 0;
  Mix_Chunk* data = effect(path);
  if (!data) return 0;
  // Channel -1 picks any free one and fails when all 16 are busy. Here the count means extra
  // repeats, so 0 plays once, unlike for music.
  if (Mix_PlayChannel(-1, data, loop ? -1 : 0) < 0) {
    engine::log("Sound: no free channel for \"%s\": %s", path, Mix_GetError());
    return 0;
  }
  unsigned id = nextEffectId_++;
  if (nextEffectId_ == 0) nextEffectId_ = 1;  // 0 means "nothing plays"
  return id;
}

void SdlMixerSoundEngine::preloadEffect(const char* path) {
  if (path) effect(path);
}

int SdlMixerSoundEngine::getPlayingEffectCount() const { return Mix_Playing(-1); }

}  // namespace engine
