#include "engine/audio/SoundEngine.h"

#include "engine/audio/NullSoundEngine.h"

namespace engine {

std::unique_ptr<SoundEngine>& SoundEngine::slot() {
  static std::unique_ptr<SoundEngine> instance;
  return instance;
}

SoundEngine* SoundEngine::getInstance() {
  auto& instance = slot();
  if (!instance) instance = std::make_unique<NullSoundEngine>();
  return instance.get();
}

void SoundEngine::setInstance(std::unique_ptr<SoundEngine> engine) {
  slot() = engine ? std::move(engine) : std::make_unique<NullSoundEngine>();
}

}  // namespace engine
