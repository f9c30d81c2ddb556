#pragma once

namespace engine {
class LabelBMFont;
class Node;
}  // namespace engine

class Block;
class BlockPan;
class Player;

// What the board needs from the game that runs it: the board reaches the
// running game only through this, so it can run and be tested without a
// game scene. The game scene registers itself as the host while it lives;
// with none registered a quiet stand-in answers (no board, five colours,
// nothing shown or played).
class BoardHost {
 public:
  virtual ~BoardHost();

  // The registered host, or the stand-in.
  static BoardHost* current();
  // Registers `host`; null goes back to the stand-in.
  static void setCurrent(BoardHost* host);
  // Clears the registration only while `host` holds it.
  static void clearCurrent(BoardHost* host);

  // ---- the game's state ----
  virtual BlockPan* getBlockPan() const { return nullptr; }
  virtual int getColourCount() const { return 5; }
  virtual bool isSpecialGame() const { return false; }
  virtual bool isPaused() const { return false; }
  virtual bool isGameEnded() const { return false; }
  virtual bool isTutorialActive() const { return false; }
  virtual Player* getCurrentEnemy() const { return nullptr; }
  virtual Player* getCurrentHero() const { return nullptr; }

  // ---- where the board's flying pieces go ----
  // The node that carries bullets, gold and flying blocks, and runs the
  // board's delayed steps.
  virtual engine::Node* getEffectLayer() { return nullptr; }
  // Where the actors stand.
  virtual engine::Node* getStageLayer() const { return nullptr; }
  // The counter that gold pieces fly to.
  virtual engine::LabelBMFont* getGoldLabel() const { return nullptr; }
  // The rainbow icon on the rainbow bar, where a new rainbow block starts
  // its jump into the board.
  virtual engine::Node* getRainbowIcon() const { return nullptr; }

  // ---- the fight beside the board ----
  // A fall left no chain of three: the game may mend the board (in the
  // special game a hero does; otherwise the enemy does on its next tick).
  virtual void repairDeadBoard() {}
  // ---- the lessons of a tutorial game ----
  // A rainbow block landed during a lesson: the lesson's hand moves on.
  virtual void refreshTutorialHand() {}
  // The hero block reached the bottom in its lesson: the next lesson shows.
  virtual void updateTutorial() {}
  virtual void hideTutorialDialog() {}
  // While a lesson runs: a removal began (the dialog and hand make way), or
  // its cascade settled (the next lesson follows).
  virtual void tutorialEliminationBegan() {}
  virtual void tutorialCascadeEnded() {}

  // ---- score and time ----
  // End of a cascade of `blocks`.
  virtual void addScore(int blocks) { (void)blocks; }
  virtual void addTime(float seconds) { (void)seconds; }
  // The special block that started the cascade shows its score.
  virtual void setScoreEffectBlock(Block* block) { (void)block; }
  // The rainbow progress glides to `value` over `seconds`.
  virtual void setRainbowProgress(float value, float seconds) {
    (void)value;
    (void)seconds;
  }
  // The end-of-game run goes on once the board settles.
  virtual void runBonusTimeAction() {}

  // ---- sounds ----
  virtual void playEffect(const char* name) { (void)name; }
  // The link sound for a chain of `count` blocks.
  virtual void playEffectBlock(int count) { (void)count; }
  virtual void playEffectPaintPath() {}

  // ---- combo and mode effects ----
  virtual void changeComboEffect() {}
  virtual void showRampageModeBackground() {}
  virtual void endRampageModeBackground() {}
  virtual void showCrazyModeBackground() {}
  // Craze mode ends after `seconds`; a pending end keeps its due time.
  virtual void scheduleCrazeModeEnd(float seconds) { (void)seconds; }
};
