#pragma once

#include <functional>
#include <string>

namespace engine {
class Armature;
class Bone;
class LabelBMFont;
class LayerColor;
class Node;
enum class MovementEventType;
}  // namespace engine

class BlockPan;
class ProgressBar;

// Builds the fixed pieces of the game's screen: the layers the scene keeps
// (background, the scaled play layer with the board, the stage with its side
// decorations), the countdown bar, the start show and the end overlay.
class GameLayers {
 public:
  // The end overlay's pictures.
  static constexpr int kBonusPictureTag = 0;

  struct Layers {
    engine::Node* background = nullptr;
    engine::Node* play = nullptr;
    engine::Node* stage = nullptr;
  };
  // Adds the background and the play layer to `parent`, `board` to the play
  // layer and the stage above it.
  static Layers build(engine::Node* parent, BlockPan* board);

  // The countdown bar of `seconds`; `label` receives its seconds label.
  static ProgressBar* buildTimeBar(int seconds, engine::LabelBMFont** label);

  using FrameEvent = std::function<void(engine::Bone*, const std::string&, int, int)>;
  using MovementEvent = std::function<void(engine::Armature*, engine::MovementEventType, const std::string&)>;
  // The "3, 2, 1, go" show, started; none when it cannot play.
  static engine::Armature* startShow(FrameEvent onFrame, MovementEvent onMovement);

  // The dark screen-sized overlay of the end with "time up", which hides
  // after `seconds`; it swallows the touches.
  static engine::LayerColor* buildEndOverlay(float seconds);
  // The bonus-time picture in the middle of the overlay, shown.
  static void showBonusPicture(engine::LayerColor* overlay);
};
