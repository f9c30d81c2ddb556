/*
 * Holds the one installed sound engine, creating a silent one on first use.
 */
#include "engine/audio/SoundEngine.h"

#include "engine/audio/NullSoundEngine.h"
#include "engine/base/Singleton.h"

namespace engine {

SoundEngine* SoundEngine::getInstance() {
  return Singleton<SoundEngine>::get([] { return new NullSoundEngine(); });
}

void SoundEngine::setInstance(std::unique_ptr<SoundEngine> engine) {
  // The old engine goes first, so that get() below installs the new one.
  Singleton<SoundEngine>::destroy();
  SoundEngine* installed = engine ? engine.release() : new NullSoundEngine();
  Singleton<SoundEngine>::get([installed] { return installed; });
}

}  // namespace engine
