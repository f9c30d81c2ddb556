#pragma once

#include <random>
#include <string>
#include <vector>

#include "engine/2d/Node.h"
#include "engine/2d/ParticleConfig.h"
#include "engine/textures/Texture2D.h"

namespace engine {

// Emits and moves particles every frame. A system with a duration stops
// emitting when it is over and ends once its last particle died; then, with
// auto-remove on, it leaves its parent. Free particles stay where they were
// emitted when the system moves; grouped ones move with it.
class ParticleSystem : public Node {
 public:
  enum class PositionType { Free, Relative, Grouped };
  static constexpr float kDurationInfinity = -1;

  struct Particle {
    Vec2 position;  // node space (grouped) or world space (free, relative)
    Vec2 direction;
    Color4F color, deltaColor;
    float size = 0, deltaSize = 0;
    float rotation = 0, deltaRotation = 0;
    float timeToLive = 0;
    float radialAccel = 0, tangentialAccel = 0;
    float angle = 0, degreesPerSecond = 0, radius = 0, deltaRadius = 0;  // radius mode
    Vec2 origin;                                                         // where the emitter was
  };

  // A missing or broken file is logged (naming it) and gives a system that
  // emits nothing, so a lost effect cannot take the game down.
  static ParticleSystem* create(const std::string& plistFile);
  static ParticleSystem* createWithConfig(const ParticleConfig& config);
  bool init(const std::string& plistFile);
  bool init(const ParticleConfig& config);

  const ParticleConfig& getConfig() const { return config_; }
  void setDuration(float seconds) { config_.duration = seconds; }
  float getDuration() const { return config_.duration; }
  void setPositionType(PositionType type) { positionType_ = type; }
  PositionType getPositionType() const { return positionType_; }
  void setAutoRemoveOnFinish(bool on) { autoRemove_ = on; }
  bool isAutoRemoveOnFinish() const { return autoRemove_; }
  void setEmissionRate(float perSecond) { emissionRate_ = perSecond; }
  float getEmissionRate() const { return emissionRate_; }
  void setTotalParticles(int count);
  int getTotalParticles() const { return config_.maxParticles; }
  void setTexture(Texture2D* texture) { texture_ = texture; }
  Texture2D* getTexture() const { return texture_.get(); }

  bool isActive() const { return active_; }
  // Emitting stops; living particles finish their lives.
  void stopSystem();
  // Starts again from the beginning, dropping living particles.
  void resetSystem();
  int getParticleCount() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& getParticles() const { return particles_; }
  float getElapsed() const { return elapsed_; }

  void onEnter() override;
  void update(float dt) override;
  void draw(Renderer* renderer, const AffineTransform& transform) override;

 private:
  void emit();
  float random(float base, float variance);

  ParticleConfig config_;
  RefPtr<Texture2D> texture_;
  std::vector<Particle> particles_;
  PositionType positionType_ = PositionType::Free;
  float emissionRate_ = 0;
  float emitCounter_ = 0;
  float elapsed_ = 0;
  bool active_ = true;
  bool autoRemove_ = false;
  std::mt19937 rng_;
};

}  // namespace engine
