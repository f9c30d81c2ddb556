#pragma once

#include "engine/2d/Layer.h"
#include "engine/ui/TouchGroup.h"

class GameResultLayer;
#include "game/Player.h"

// The card of one enemy defeated in the game: the actor itself, laid down
// on the card, and its name. The last card also rolls the game's total up
// from 0 (a touch on the result screen skips to the end).
class GameResultEnemyCardLayer : public engine::Layer {
 public:
  static constexpr const char* kLayout = "menuscene/ui_tongji_photo.json";
  static constexpr int kStep = 279;
  // From this total on the roll takes 200 steps.
  static constexpr int kLongTotal = 30001;
  static constexpr int kLongTotalSteps = 200;

  static GameResultEnemyCardLayer* create() { return engine::createAndInit<GameResultEnemyCardLayer>(); }
  bool init() override;

  // The i-th defeated enemy of the game data.
  void initCard(int index);
  void setOwner(GameResultLayer* owner) { owner_ = owner; }
  void showResult();
  void refreshScore(float dt);
  // Skips the roll to the total; the next frame shows it.
  void endScoreAnim();
  // How much the total grows each frame.
  static int stepFor(int total);

  int shownTotal = 0;
  bool counting = false;
  engine::ui::TouchGroup* getWidgets() const { return widgets_; }
  Player* getActor() const { return actor_.get(); }

 private:
  void finishCounting();

  engine::ui::TouchGroup* widgets_ = nullptr;  // a child
  engine::RefPtr<Player> actor_;
  GameResultLayer* owner_ = nullptr;  // the screen holding the card
};
