#pragma once

#include <memory>
#include <string>

#include "engine/armature/ArmatureData.h"
#include "engine/base/Callback.h"
#include "engine/base/Ref.h"

namespace engine {

class Armature;
class Bone;

enum class MovementEventType { Start, Complete, LoopComplete };

// Plays an armature's movements with the description's timing: frames count
// at its frame rate times the speed scale. A frame event fires on the tick
// that reaches its frame, once per pass; a pass that ends fires complete (not
// looping) or loop complete (looping, then the next pass starts).
class ArmatureAnimation : public Ref {
 public:
  using MovementCallback = Callback<Armature*, MovementEventType, const std::string&>;
  // (bone, event name, the event's frame, the frame playback is at)
  using FrameCallback = Callback<Bone*, const std::string&, int, int>;

  static ArmatureAnimation* create(Armature* armature);
  bool init(Armature* armature);

  // loop: -1 the movement's own setting, 0 once, 1 looped. False (logged)
  // when there is no such movement.
  bool play(const std::string& movement, int loop = -1);
  bool playByIndex(int index, int loop = -1);
  void stop();
  void pause() { paused_ = true; }
  void resume() { paused_ = false; }
  bool isPlaying() const { return playing_ && !paused_; }
  bool isComplete() const { return complete_; }

  void setSpeedScale(float scale) { speedScale_ = scale < 0 ? 0 : scale; }
  float getSpeedScale() const { return speedScale_; }
  const std::string& getCurrentMovementID() const { return movementName_; }
  int getMovementCount() const;
  int getCurrentFrameIndex() const;

  template <class T, class Base = T>
  void setMovementEventCallFunc(T* target,
                                void (Base::*member)(Armature*, MovementEventType, const std::string&)) {
    movementCallback_ = MovementCallback(target, member);
  }
  void setMovementEventCallFunc(MovementCallback callback) { movementCallback_ = std::move(callback); }
  template <class T, class Base = T>
  void setFrameEventCallFunc(T* target, void (Base::*member)(Bone*, const std::string&, int, int)) {
    frameCallback_ = FrameCallback(target, member);
  }
  void setFrameEventCallFunc(FrameCallback callback) { frameCallback_ = std::move(callback); }
  // Lets go of both event targets (often the node that holds the armature).
  void clearEventCallbacks() {
    movementCallback_.reset();
    frameCallback_.reset();
  }

  // Advances by dt seconds (the armature calls it every frame).
  void update(float dt);
  // Shows the pose at a frame of the current movement, firing nothing.
  void applyPose(double frame);

 private:
  void start(const ArmatureMovementData* movement, int loop);
  void fireFrameEvents(double from, double to, bool includeFrom);

  Armature* armature_ = nullptr;  // owns us
  const ArmatureMovementData* movement_ = nullptr;
  std::string movementName_;
  bool looping_ = false;
  bool playing_ = false, paused_ = false, complete_ = false;
  bool startPending_ = false;
  double position_ = 0;  // frames into the current pass
  float speedScale_ = 1;
  unsigned generation_ = 0;  // bumped by play/stop so a callback can end the current tick
  MovementCallback movementCallback_;
  FrameCallback frameCallback_;
};

}  // namespace engine
