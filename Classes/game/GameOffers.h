#pragma once

namespace engine {
class Ref;
}  // namespace engine

class GameScene;

// The dialogs that stop a game for the player's answer: the offer before the
// start, the continue offer when time runs out on a hoped-for high score, and
// the pause menu with the pause it holds. The game scene owns it; its
// dialog callbacks stay on the scene and forward here.
class GameOffers {
 public:
  explicit GameOffers(GameScene& scene) : scene_(scene) {}

  // 0 or 1: the start offer; 2: the game starts.
  void checkStart(int step);
  void openPauseMenu();
  // The pause menu closed: `dialog` says whether the player chose to leave.
  void closePauseMenu(engine::Ref* dialog);
  void closePauseMenu(bool quit);
  // The back key and a trip to the background open the pause menu mid-game.
  void onBackKey();
  void onBackground();
  void pause();
  void resume();
  // 0: the continue offer when it may be made; 1: on to bonus time.
  void checkContinue(int step);
  // The continue was bought: time comes back and the end is called off.
  void acceptContinue();
  void revive();
  void declineContinue();

 private:
  GameScene& scene_;
};
