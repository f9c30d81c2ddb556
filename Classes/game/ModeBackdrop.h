#pragma once

namespace engine {
class FiniteTimeAction;
class Node;
}  // namespace engine

// The backgrounds of the rampage and craze modes: the tint and stars of
// rampage and the black of craze go on the scene's background layer; the
// stage's side decorations hide while either shows.
class ModeBackdrop {
 public:
  // On the stage layer.
  static constexpr int kRightDecorationTag = 100;
  static constexpr int kLeftDecorationTag = 101;
  // On the background layer.
  static constexpr int kRampageLayerTag = 102;
  static constexpr int kRampageStarsTag = 103;
  static constexpr int kCrazeLayerTag = 104;

  // Both layers are the scene's children, kept by the tree.
  void setLayers(engine::Node* background, engine::Node* stage);

  // False when there is nothing to show it on.
  bool showRampage();
  // Fades the rampage tint out, then runs `faded`; the stars go at once.
  void endRampage(engine::FiniteTimeAction* faded);
  void removeRampageTint();
  // False when there is nothing to show it on or it already shows.
  bool showCraze();
  void removeCraze();

 private:
  void showDecorations(bool visible);

  engine::Node* background_ = nullptr;
  engine::Node* stage_ = nullptr;
};
