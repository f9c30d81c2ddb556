#pragma once

#include <string>

namespace engine {
class FiniteTimeAction;
class Node;
}  // namespace engine

class Block;

// The numbers that pop up over the play layer: the running chain's score,
// the score a cascade earned, the damage beside the enemy, and the combo
// counter.
class ScorePopups {
 public:
  static constexpr int kComboTag = 104;
  static constexpr int kComboLabelTag = 105;
  static constexpr int kComboLeavingTag = 106;
  static constexpr int kChainScoreTag = 107;
  static constexpr int kScorePopupTag = 108;
  static constexpr int kScorePopupSecondTag = 109;
  // Damage numbers rise above the actors on the stage.
  static constexpr int kDamageZ = 100;

  // The layer the popups live on, a child of the scene kept by the tree.
  void setLayer(engine::Node* playLayer) { layer_ = playLayer; }

  // The score the chain being drawn would earn, above `block`.
  void showChainScore(int value, Block* block);
  void removeChainScore();
  // The score earned, rising from `block`; `done` runs once it has faded.
  void showEarnedScore(int value, Block* block, engine::FiniteTimeAction* done);
  void removeEarnedScore();
  // Damage rising beside the node `at` on `stage`.
  static void showDamage(engine::Node* stage, engine::Node* at, const std::string& text, bool big);
  // The combo counter shows `combo` (none below 1); the old one leaves.
  void showCombo(int combo);

 private:
  engine::Node* layer_ = nullptr;
};
