/*
 * Simulates and draws particles from a ParticleConfig. Each update first emits what is due, then
 * ages and moves the live particles, and finally removes the node if it is finished and set to
 * remove itself. Emission and survival are separate: active_ governs new particles, while those
 * already alive run out their time. Positions are kept either in node space, for Grouped, or in
 * world space, and emit, update and draw have to agree on which.
 */
#include "engine/2d/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/2d/ParticleConfigCache.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Renderer.h"
#include "engine/textures/TextureCache.h"

namespace engine {

namespace {
// A fixed start and step give systems differing seeds, yet the same creation order repeats the
// same seeds in each run. The first is 12345 + 7919 = 20264.
unsigned nextSeed() {
  static unsigned seed = 12345;
  return seed += 7919;
}
}  // namespace

ParticleSystem* ParticleSystem::create(const std::string& plistFile) {
  return createAndInit<ParticleSystem>(plistFile);
}

ParticleSystem* ParticleSystem::createWithConfig(const ParticleConfig& config) {
  return createAndInit<ParticleSystem>(config);
}

bool ParticleSystem::init(const std::string& plistFile) {
  // Shared and parsed once; a missing or broken file gives an idle system.
  const ParticleConfig* config = ParticleConfigCache::getInstance()->getConfig(plistFile);
  // The default config has maxParticles 0, so the system is created but stays inactive.
  return init(config ? *config : ParticleConfig());
}

bool ParticleSystem::init(const ParticleConfig& config) {
  if (!Node::init()) return false;
  setAnchorPoint(Vec2(0.5f, 0.5f));
  config_ = config;
  rng_.seed(nextSeed());
  // Without a given rate, the pool is spread over one lifetime: 100 particles living 2 seconds
  // give 50 per second. With no lifetime either, the rate is 0 and nothing is emitted.
  emissionRate_ = config.emissionRate > 0 ? config.emissionRate
                  : config.life > 0       ? static_cast<float>(config.maxParticles) / config.life
                                          : 0;
  particles_.reserve(static_cast<size_t>(config.maxParticles));
  if (!config.textureFile.empty()) texture_ = TextureCache::getInstance()->addImage(config.textureFile);
  active_ = config.maxParticles > 0;
  // The node is not running yet, so the update is registered as paused and starts with onEnter.
  scheduleUpdate();
  return true;
}

void ParticleSystem::onEnter() {
  Node::onEnter();
  // Removal with cleanup drops the update registration, so a system that is added again needs a
  // new one. The base call comes first, because it sets running_ and the update then starts
  // unpaused.
  if (!getScheduler()->hasUpdate(this)) scheduleUpdate();
}

// A lower count discards the surplus particles at once, from the end of the list.
void ParticleSystem::setTotalParticles(int count) {
  config_.maxParticles = std::max(0, count);
  if (particles_.size() > static_cast<size_t>(config_.maxParticles))
    particles_.resize(static_cast<size_t>(config_.maxParticles));
}

// Ends emission only; particles already alive keep moving and fading until their time is up.
void ParticleSystem::stopSystem() {
  active_ = false;
  elapsed_ = config_.duration;
  emitCounter_ = 0;
}

// Starts over with an empty list, also after the duration has run out.
void ParticleSystem::resetSystem() {
  active_ = config_.maxParticles > 0;
  elapsed_ = 0;
  emitCounter_ = 0;
  particles_.clear();
}

// Uniform spread on both sides of the base: 10 with variance 3 gives values from 7 to 13.
float ParticleSystem::random(float base, float variance) {
  std::uniform_real_distribution<float> d(-1.0f, 1.0f);
  return base + variance * d(rng_);
}

void ParticleSystem::emit() {
  Particle p;
  const ParticleConfig& c = config_;
  p.timeToLive = std::max(0.0f, random(c.life, c.lifeVar));
  Vec2 offset(random(0, c.positionVar.x), random(0, c.positionVar.y));
  // World-space particles remember where the node was at birth, so they stay behind when it moves.
  // Grouped ones start from the node's own origin and follow it.
  p.origin = positionType_ == PositionType::Grouped ? Vec2() : convertToWorldSpace(Vec2());
  p.position = p.origin + offset;
  auto clamp01 = [](float v) { return std::clamp(v, 0.0f, 1.0f); };
  Color4F start{
      clamp01(random(c.startColor.r, c.startColorVar.r)), clamp01(random(c.startColor.g, c.startColorVar.g)),
      clamp01(random(c.startColor.b, c.startColorVar.b)), clamp01(random(c.startColor.a, c.startColorVar.a))};
  Color4F end{clamp01(random(c.endColor.r, c.endColorVar.r)), clamp01(random(c.endColor.g, c.endColorVar.g)),
              clamp01(random(c.endColor.b, c.endColorVar.b)), clamp01(random(c.endColor.a, c.endColorVar.a))};
  p.color = start;
  // Avoids a division by zero in the rates below. A particle with no time to live is dropped in
  // the aging loop of the same update.
  float life = p.timeToLive > 0 ? p.timeToLive : 1;
  // Change per second: alpha going from 1 to 0 over 2 seconds gives -0.5.
  p.deltaColor = Color4F{(end.r - start.r) / life, (end.g - start.g) / life, (end.b - start.b) / life,
                         (end.a - start.a) / life};
  p.size = std::max(0.0f, random(c.startSize, c.startSizeVar));
  // A negative end size means no change, so the size rate becomes 0.
  float endSize = c.endSize < 0 ? p.size : std::max(0.0f, random(c.endSize, c.endSizeVar));
  p.deltaSize = (endSize - p.size) / life;
  p.rotation = random(c.startSpin, c.startSpinVar);
  p.deltaRotation = (random(c.endSpin, c.endSpinVar) - p.rotation) / life;
  float angle = degreesToRadians(random(c.angle, c.angleVar));
  if (c.mode == ParticleConfig::EmitterMode::Gravity) {
    float speed = random(c.speed, c.speedVar);
    // Holds the velocity, not a unit vector, as the speed is already multiplied in.
    p.direction = Vec2(std::cos(angle), std::sin(angle)) * speed;
    p.radialAccel = random(c.radialAccel, c.radialAccelVar);
    p.tangentialAccel = random(c.tangentialAccel, c.tangentialAccelVar);
  } else {
    p.radius = random(c.startRadius, c.startRadiusVar);
    p.deltaRadius = (random(c.endRadius, c.endRadiusVar) - p.radius) / life;
    p.angle = angle;
    // Stored in radians per second despite the name, to match p.angle.
    p.degreesPerSecond = degreesToRadians(random(c.rotatePerSecond, c.rotatePerSecondVar));
  }
  particles_.push_back(p);
}

void ParticleSystem::update(float dt) {
  // Removal from the parent at the end may drop the last outside reference; this one keeps the
  // object alive until the method returns.
  RefPtr<ParticleSystem> keep(this);
  if (active_ && emissionRate_ > 0) {
    const float interval = 1.0f / emissionRate_;
    // Time is not saved up while the list is full, so no burst follows when room appears.
    if (static_cast<int>(particles_.size()) < config_.maxParticles) emitCounter_ += dt;
    // The remainder carries over to the next frame. At 4 per second the interval is 0.25; a
    // counter of 0.6 emits two particles and leaves 0.1.
    while (static_cast<int>(particles_.size()) < config_.maxParticles && emitCounter_ > interval) {
      emit();
      emitCounter_ -= interval;
    }
    elapsed_ += dt;
    if (config_.duration != kDurationInfinity && elapsed_ > config_.duration) stopSystem();
  } else if (active_) {
    elapsed_ += dt;
    if (config_.duration != kDurationInfinity && elapsed_ > config_.duration) stopSystem();
  }

  // Includes the particles just emitted, which take a full step of dt in their first frame.
  for (size_t i = 0; i < particles_.size();) {
    Particle& p = particles_[i];
    p.timeToLive -= dt;
    if (p.timeToLive <= 0) {
      // Fills the gap with the last particle instead of shifting the rest. The index stays put
      // because the moved particle has not been stepped yet.
      particles_[i] = particles_.back();
      particles_.pop_back();
      continue;
    }
    if (config_.mode == ParticleConfig::EmitterMode::Gravity) {
      Vec2 offset = p.position - p.origin;
      float len = offset.length();
      // A particle exactly at its origin has no outward direction; the zero vector avoids dividing
      // by zero.
      Vec2 radial = len > 0 ? offset * (1.0f / len) : Vec2();
      // The radial direction turned a quarter counter-clockwise: (1, 0) becomes (0, 1).
      Vec2 tangential(-radial.y, radial.x);
      Vec2 accel = config_.gravity + radial * p.radialAccel + tangential * p.tangentialAccel;
      // Velocity changes before position, so the new speed already counts in this step.
      p.direction += accel * dt;
      p.position += p.direction * dt;
    } else {
      p.angle += p.degreesPerSecond * dt;
      p.radius += p.deltaRadius * dt;
      // Computed anew from the origin, so the random source offset from emit has no effect in this
      // mode. Angle 0 lies to the left of the origin because of the minus signs.
      p.position = p.origin + Vec2(-std::cos(p.angle) * p.radius, -std::sin(p.angle) * p.radius);
    }
    p.color = Color4F{p.color.r + p.deltaColor.r * dt, p.color.g + p.deltaColor.g * dt,
                      p.color.b + p.deltaColor.b * dt, p.color.a + p.deltaColor.a * dt};
    // Held at zero, as a negative size would turn the quad inside out.
    p.size = std::max(0.0f, p.size + p.deltaSize * dt);
    p.rotation += p.deltaRotation * dt;
    ++i;
  }

  // Waits for the last particle after emission has ended, so the effect is not cut short.
  if (!active_ && particles_.empty() && autoRemove_ && getParent()) {
    unscheduleUpdate();
    removeFromParentAndCleanup(true);
  }
}

void ParticleSystem::draw(Renderer* renderer, const AffineTransform& transform) {
  if (particles_.empty()) return;
  // Free particles live in world space: undo the node's own transform.
  AffineTransform fromWorld = transform.concat(worldToNodeTransform());
  // Without a texture the quads carry a null texture and a 1 x 1 rectangle.
  const Size texSize = texture_ ? texture_->getContentSize() : Size(1, 1);
  // Clamps here because update lets colours drift past 0 or 1. Adding 0.5 rounds to nearest: 0.5
  // gives 128.
  auto byte = [](float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f); };
  for (const Particle& p : particles_) {
    const AffineTransform& t = positionType_ == PositionType::Grouped ? transform : fromWorld;
    float half = p.size / 2;
    // Negated so that positive rotation turns clockwise, as it does for nodes.
    float r = -degreesToRadians(p.rotation);
    float c = std::cos(r), s = std::sin(r);
    // Turns the corner about the particle's centre, moves it to the particle's position and then
    // applies the chosen transform.
    auto corner = [&](float x, float y) { return t.apply(p.position + Vec2(x * c - y * s, x * s + y * c)); };
    Quad q;
    q.bl = corner(-half, -half);
    q.br = corner(half, -half);
    q.tl = corner(-half, half);
    q.tr = corner(half, half);
    q.texture = texture_.get();
    q.textureRect = Rect(0, 0, texSize.width, texSize.height);
    // The node's displayed opacity scales alpha: 128 at opacity 128 gives 64.
    q.color = Color4B(byte(p.color.r), byte(p.color.g), byte(p.color.b),
                      static_cast<uint8_t>(byte(p.color.a) * getDisplayedOpacity() / 255));
    q.additive = config_.additive;
    renderer->drawQuad(q);
  }
}

}  // namespace engine
