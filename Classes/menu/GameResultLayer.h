#pragma once

#include "engine/network/HttpClient.h"
#include "engine/network/HttpResponse.h"
#include "engine/ui/TouchGroup.h"
#include "menu/BaseMenuLayer.h"

class GameResultEnemyCardLayer;
class ProgressBar;

// The result of a game, in the menu: the server's numbers (score, level and
// achievement bonus, experience, gold), the mission, a card flying in for
// each defeated enemy and the rolling total. Once the total is shown (or a
// touch skipped it) the player goes back to the ranking or to the shop.
class GameResultLayer : public BaseMenuLayer {
 public:
  static constexpr const char* kLayout = "menuscene/ui_tongji.json";
  static constexpr int kTouchPriority = -2;
  static constexpr float kCardInterval = 0.25f;
  static constexpr float kFlightTime = 0.5f;

  static GameResultLayer* create() { return engine::createAndInit<GameResultLayer>(); }
  bool init() override;
  void define_type() override { typeName = "GameResultLayer"; }
  void specialInit() override;
  void keyBackClicked() override {}
  void onBtnAnimEnd(engine::ui::Widget* widget) override;

  void initEnemyList();
  void enableButtons();
  void endScoreAnim(engine::Ref* sender, engine::ui::TouchEventType type);
  void sendHttpRankRequestToRank(float dt);
  void sendHttpRankRequestToShop(float dt);
  void RefreshRequest(float dt);
  void onHttpRankToRankResponse(engine::HttpClient* client, engine::HttpResponse* response);
  void onHttpRankToShopResponse(engine::HttpClient* client, engine::HttpResponse* response);

  engine::ui::TouchGroup* getWidgets() const { return widgets_; }
  engine::ui::Widget* widget(const char* name) const;
  GameResultEnemyCardLayer* getLastCard() const { return lastCard_; }
  ProgressBar* getMissionBar() const { return missionBar_; }
  bool areButtonsEnabled() const { return buttonsEnabled_; }

 protected:
  // Puts the shared heart bar into its slot.
  virtual void attachEnergyBar(engine::ui::Widget* slot);

 private:
  void showMission();
  void cardLanded(engine::Node* card);
  // True when the ranking came back; an error is shown and the screen stays.
  bool readRanking(engine::HttpClient* client, engine::HttpResponse* response);

  engine::ui::TouchGroup* widgets_ = nullptr;  // a child
  engine::ui::Widget* rankButton_ = nullptr;   // the widgets below are in the tree
  engine::ui::Widget* againButton_ = nullptr;
  engine::ui::Widget* whyButton_ = nullptr;
  engine::ui::Widget* enemyCardAnchor_ = nullptr;
  engine::ui::Widget* panel_ = nullptr;
  ProgressBar* missionBar_ = nullptr;
  GameResultEnemyCardLayer* lastCard_ = nullptr;  // a child
  bool buttonsEnabled_ = false;
};
