#pragma once

#include "engine/armature/Armature.h"
#include "engine/network/HttpClient.h"
#include "engine/network/HttpResponse.h"
#include "engine/ui/TouchGroup.h"
#include "menu/BaseMenuLayer.h"

// The luck wheel after a special game: a spin multiplies the game's gold by
// what the wheel stops on; the server may allow further spins on a smaller
// wheel, each for the diamonds it asks.
class GameLuckDrawLayer : public BaseMenuLayer {
 public:
  static constexpr int kSpinActionTag = 100;
  static constexpr float kTurnTime = 0.2f;  // one full turn while waiting
  static constexpr float kResultTime = 4;   // the result stays this long
  static constexpr int kFirstWheelMax = 20;
  static constexpr int kSecondWheelMax = 10;
  static constexpr int kTouchPriority = -2;
  static constexpr const char* kLayout = "menuscene/ui_xingyunzhuanpan_1.json";

  enum class State { Ready, Spinning, Stopping, ShowingResult };

  static GameLuckDrawLayer* create(int gold) { return engine::createAndInit<GameLuckDrawLayer>(gold); }
  bool init(int gold);
  // The end of a special game the server finished: the menu scene comes back
  // with the wheel for the game's gold on top of its stack.
  static GameLuckDrawLayer* showAfterSpecialGame(int gold);
  void keyBackClicked() override;

  void SetParam(int multiple, int goldBase, int nextCost, bool canSpin);
  void LuckDrawRequest(float dt);
  void RunWaitAction();
  // The dial's stop angle for a result on the wheel shown, within 9° of its
  // sector's centre; -1 for a result the wheel does not show.
  float GetDegree(int multiple);
  void RunDialAction(float degree, float remaining);
  void OnDialActionEnd(engine::Node* node, void* data);
  void ChangeDial(float dt);
  void onBtnAnimEnd(engine::ui::Widget* widget) override;
  void onHttpLuckDrawResponse(engine::HttpClient* client, engine::HttpResponse* response);

  // The sector angle (before jitter) for a result; pick chooses between two sectors.
  static int sectorAngle(int wheelMax, int multiple, int pick);

  engine::ui::TouchGroup* getWidgets() const { return group_; }
  engine::ui::Widget* getActiveDial() const { return activeDial; }
  engine::Armature* getLightEffect() const { return lightEffect; }
  State getState() const { return state_; }

  int goldBase = 0;
  int multiple = 0;
  int nextCost = 0;
  bool canSpin = true;
  int wheelMax = kFirstWheelMax;

 private:
  engine::ui::Widget* widget(const char* name) const;
  void showGold();
  void setButtonsActive(bool active);
  void stopLightEffect();
  // An answer that changes nothing: the dial finishes its turn and waits again.
  void settleWithoutResult(float remaining);
  void backToReady();

  engine::ui::TouchGroup* group_ = nullptr;  // a child
  engine::ui::Widget* activeDial = nullptr;
  engine::Armature* lightEffect = nullptr;  // a child while a spin runs
  State state_ = State::Ready;
  float restAngle_ = 0;  // where the dial stood when the spin began
};
