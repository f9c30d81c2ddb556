#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "game/Tutorial.h"

namespace engine {
class LayerColor;
class Sprite;
}  // namespace engine

class Block;
class GameScene;

// The lessons of a tutorial game: what each lesson shows (the dialog, the
// cells to link and the hand tracing them, the masks), how a tap or a
// finished cascade moves the stored tutorial index on, and how the first
// tutorial game ends. The game scene owns it and forwards its tutorial
// operations here; the dialog itself is the Tutorial node.
class TutorialLessons {
 public:
  // Lessons that shape the game (values of the stored tutorial index).
  static constexpr int kIntro = 1;
  static constexpr int kCurtainLifts = 2;
  static constexpr int kFirstChain = 3;
  static constexpr int kRainbow = 8;
  static constexpr int kLetGo = 9;
  static constexpr int kFirstGameOver = 10;
  static constexpr int kHeroBlock = 14;
  static constexpr int kHeroChain = 15;
  static constexpr int kClockStarts = 16;
  // The demonstration actor of the introduction: its place in the actor list.
  static constexpr int kIntroActorIndex = 5;
  static constexpr int kIntroActorTag = 0;
  static constexpr float kUpdateDelay = 0.5f;
  static constexpr float kNextAfterCascade = 1.0f;
  static constexpr float kTakeOverTouchPause = 2.0f;
  static constexpr int kHandZ = 1000;

  explicit TutorialLessons(GameScene& scene) : scene_(scene) {}
  TutorialLessons(const TutorialLessons&) = delete;
  TutorialLessons& operator=(const TutorialLessons&) = delete;

  // A tutorial object that does not control the game yet.
  void reset();
  // A tutorial game begins: the tutorial controls it, with its hand, dialog
  // and (first lesson) the curtain over the board.
  void init();
  // The current lesson takes the stage (half a second after updateTutorial).
  void update();
  // A touch while the tutorial controls the game; true when the tutorial
  // took it (a tap lesson or the end of the first game), which leaves the
  // touch unclaimed.
  bool onTouch();
  void next();
  void nextAndPause();
  void end();
  // The tutorial takes the game over again (last enemy beaten, time up).
  void takeOver();
  // A removal began: the dialog and the hand make way.
  void eliminationBegan();
  // A cascade settled: the board rests a moment, then the next lesson.
  void cascadeEnded();

  void createHand();
  void refreshHand();
  void hideHand();
  void showDialogAfterIntro();

  bool isActive() const;
  // Whether the lesson allows a chain through `block`.
  bool allows(const Block* block, bool emptyPathAllows) const;
  Tutorial* getTutorial() const { return tutorial_.get(); }
  const std::vector<int>& getPath() const { return path_; }
  engine::Sprite* getHand() const { return hand_; }
  engine::LayerColor* getCurtain() const { return curtain_; }

 private:
  void showIntroActor();
  void pathOfFirst(int type);
  void uncoverPath();
  void leaveFirstGame();
  void liftCurtain();

  GameScene& scene_;
  engine::RefPtr<Tutorial> tutorial_;
  std::vector<int> path_;
  engine::Sprite* hand_ = nullptr;         // on the board layer, kept by the tree
  engine::LayerColor* curtain_ = nullptr;  // on the play layer until it lifts
};
