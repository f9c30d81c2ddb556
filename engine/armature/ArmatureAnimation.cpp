/*
 * Plays one movement at a time by moving position_, counted in frames, and posing the bones from
 * keyframe tracks. play and playByIndex look a movement up and hand it to start; update then
 * advances, poses, and fires frame events and pass ends in that order. Callbacks may call play or
 * stop, which bump generation_, so the code compares it after a callback and gives up the tick if
 * it changed.
 */
#include "engine/armature/ArmatureAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/armature/Armature.h"
#include "engine/base/Log.h"

namespace engine {

namespace {
// Float steps of 1/60 s do not add up to whole frames exactly.
constexpr double kEpsilon = 1e-6;
constexpr int kMaxPassesPerTick = 8;
}  // namespace

ArmatureAnimation* ArmatureAnimation::create(Armature* armature) {
  return createAndInit<ArmatureAnimation>(armature);
}

bool ArmatureAnimation::init(Armature* armature) {
  // Not retained: the armature holds this object, and a reference back would keep both alive.
  armature_ = armature;
  return true;
}

int ArmatureAnimation::getMovementCount() const {
  const ArmatureData* data = armature_->getArmatureData();
  return data ? static_cast<int>(data->movements.size()) : 0;
}

int ArmatureAnimation::getCurrentFrameIndex() const {
  // The epsilon lets 5.9999999 count as frame 6 instead of 5.
  return static_cast<int>(std::floor(position_ + kEpsilon));
}

// A failed lookup returns before start, so whatever was playing carries on.
bool ArmatureAnimation::play(const std::string& movement, int loop) {
  const ArmatureData* data = armature_->getArmatureData();
  const ArmatureMovementData* m = data ? data->movement(movement) : nullptr;
  if (!m) {
    engine::log("ArmatureAnimation: armature \"%s\" has no movement \"%s\"",
                armature_->getArmatureName().c_str(), movement.c_str());
    return false;
  }
  start(m, loop);
  return true;
}

bool ArmatureAnimation::playByIndex(int index, int loop) {
  const ArmatureData* data = armature_->getArmatureData();
  if (!data || index < 0 || index >= static_cast<int>(data->movements.size())) {
    engine::log("ArmatureAnimation: armature \"%s\" has no movement %d", armature_->getArmatureName().c_str(),
                index);
    return false;
  }
  start(&data->movements[static_cast<size_t>(index)], loop);
  return true;
}

// Shows frame 0 at once but leaves the Start event to the next update. The movement is not copied;
// it lives in the armature's data.
void ArmatureAnimation::start(const ArmatureMovementData* movement, int loop) {
  ++generation_;
  movement_ = movement;
  movementName_ = movement->name;
  looping_ = loop < 0 ? movement->loop : loop > 0;
  playing_ = true;
  paused_ = false;
  complete_ = false;
  startPending_ = true;
  position_ = 0;
  applyPose(0);
}

// Fires no event and leaves movement_, position_ and the bones as they are, so the last pose stays
// visible.
void ArmatureAnimation::stop() {
  ++generation_;
  playing_ = false;
  startPending_ = false;
}

// Touches only bones that have a track in this movement; others keep their earlier pose. The
// search expects keyframes in ascending frame order.
void ArmatureAnimation::applyPose(double frame) {
  if (!movement_) return;
  for (const auto& [boneName, keys] : movement_->tracks) {
    Bone* bone = armature_->getBone(boneName);
    if (!bone || keys.empty()) continue;
    // The last keyframe at or before the frame, and the one after it.
    size_t i = 0;
    while (i + 1 < keys.size() && keys[i + 1].frame <= frame + kEpsilon) ++i;
    const ArmatureKeyFrame& k = keys[i];
    ArmatureKeyFrame v = k;
    if (frame + kEpsilon < k.frame) {
      v = keys.front();  // before the first keyframe: hold it
    } else if (k.tween && i + 1 < keys.size() && keys[i + 1].frame > k.frame) {
      const ArmatureKeyFrame& n = keys[i + 1];
      // Keys at 10 and 20 with frame 15 give t = 0.5, so x from 0 to 40 becomes 20. The check that
      // the next key is later keeps the divisor above zero.
      float t = static_cast<float>((frame - k.frame) / (n.frame - k.frame));
      auto mix = [t](float a, float b) { return a + (b - a) * t; };
      v.x = mix(k.x, n.x);
      v.y = mix(k.y, n.y);
      v.scaleX = mix(k.scaleX, n.scaleX);
      v.scaleY = mix(k.scaleY, n.scaleY);
      // Plain linear mixing, with no shortest way round: 350 to 10 passes through 180 at the
      // halfway point.
      v.rotation = mix(k.rotation, n.rotation);
      v.opacity =
          static_cast<int>(std::lround(mix(static_cast<float>(k.opacity), static_cast<float>(n.opacity))));
    }
    bone->setDisplay(v.display);
    bone->setPosition(Vec2(v.x, v.y));
    bone->setScaleX(v.scaleX);
    bone->setScaleY(v.scaleY);
    bone->setRotation(v.rotation);
    // Clamped before the cast, since 300 would otherwise wrap to 44.
    bone->setOpacity(static_cast<uint8_t>(std::clamp(v.opacity, 0, 255)));
  }
}

// Covers frames after from up to and including to, or from itself too with includeFrom. Going 4 to
// 5 and then 5 to 6, an event at 5 fires in the first step only. Events fire in their listed
// order, which is not sorted here.
void ArmatureAnimation::fireFrameEvents(double from, double to, bool includeFrom) {
  if (!frameCallback_ || !movement_) return;
  const unsigned generation = generation_;
  const ArmatureMovementData* movement = movement_;
  for (const auto& e : movement->events) {
    double f = e.frame;
    bool reached = includeFrom ? f >= from - kEpsilon : f > from + kEpsilon;
    if (!reached || f > to + kEpsilon) continue;
    Bone* bone = e.bone.empty() ? nullptr : armature_->getBone(e.bone);
    // An event with no bone, or an unknown one, is reported on the first bone, or on null if there
    // are none.
    if (!bone && !armature_->getBones().empty()) bone = armature_->getBones().front();
    // Called through a copy, because the callback may replace or clear frameCallback_ while it
    // runs.
    FrameCallback callback = frameCallback_;
    callback(bone, e.name, e.frame, getCurrentFrameIndex());
    if (generation != generation_) return;  // the callback played or stopped something
  }
}

void ArmatureAnimation::update(float dt) {
  if (!playing_ || paused_ || !movement_) return;
  RefPtr<ArmatureAnimation> keep(this);
  const unsigned generation = generation_;
  if (startPending_) {
    // Cleared before the call, so an update made from inside the callback does not announce the
    // start again.
    startPending_ = false;
    MovementCallback callback = movementCallback_;
    callback(armature_, MovementEventType::Start, movementName_);
    if (generation != generation_) return;
  }
  const double rate = armature_->getArmatureData()->frameRate;
  double from = position_;
  bool includeFrom = from <= kEpsilon;  // a fresh pass fires its frame-0 events
  // Seconds become frames here: 0.05 s at rate 24 and speed 2 advances 2.4 frames.
  double to = from + static_cast<double>(dt) * rate * speedScale_;
  const double duration = movement_->duration;
  // Each pass that ends in this tick: its remaining events, then its end.
  int passes = 0;
  while (true) {
    double passEnd = std::min(to, duration);
    position_ = passEnd;
    applyPose(passEnd);
    fireFrameEvents(from, passEnd, includeFrom);
    if (generation != generation_) return;
    if (to + kEpsilon < duration) return;
    MovementCallback callback = movementCallback_;
    if (!looping_) {
      // The state is final before the callback runs, so a play call made inside it is not
      // overwritten afterwards.
      playing_ = false;
      complete_ = true;
      position_ = duration;
      callback(armature_, MovementEventType::Complete, movementName_);
      return;
    }
    callback(armature_, MovementEventType::LoopComplete, movementName_);
    if (generation != generation_) return;
    // Carries the overshoot into the next pass. With duration 30, going from 28 to 33 finishes at
    // 30, reports the loop, then covers 0 to 3. With duration 10 and 125 frames to cover, 45
    // remain after eight passes and fmod cuts them to 5; the skipped passes fire nothing.
    to -= duration;
    // After a long stall (or a huge speed) whole passes are skipped rather
    // than replayed event by event.
    if (++passes >= kMaxPassesPerTick && to >= duration) to = std::fmod(to, duration);
    from = 0;
    includeFrom = true;
    position_ = to;
    // Subtracting a zero duration makes no progress, so without this return the loop would not
    // end.
    if (duration <= 0) {
      applyPose(0);
      return;  // an empty looped movement completes one pass per tick
    }
  }
}

}  // namespace engine
