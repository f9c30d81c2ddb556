#pragma once

#include <string>

#include "engine/2d/Layer.h"
#include "engine/2d/Scene.h"
#include "engine/base/Callback.h"

class WaittingNetLayer;

// The one long-lived menu scene: background, the container of the menu layer
// stack, and the waiting indicator over whatever scene runs. Kept with its
// scene so the stack is found intact after a game.
class MenuScene : public engine::Layer {
 public:
  static constexpr int kWaitNetTag = 100;
  static constexpr int kWaitNetZ = 1001;

  // The scene, created on first call.
  static engine::Scene* scene();
  static MenuScene* shareGameScene();
  // Lets the scene and its stacks go (the director was reset).
  static void purge();

  bool init() override;

  engine::Layer* getMainLayer() const { return mainLayer_; }
  engine::Layer* getTopLayer() const { return topLayer_.get(); }
  engine::Scene* getOwnerScene() const { return ownerScene_.get(); }

  WaittingNetLayer* addWaitNet(const std::string& text);
  void removeWaitNet();
  bool isWaitNetLayer() const { return waitNetShown_; }

  void startPlay(bool special);
  void setLayerTouchEnable(bool enable);

  // The shop waiting for a payment result hands its completion here.
  void setPendingGoldShop(engine::Callback<> afterBuy) { pendingGoldShop_ = std::move(afterBuy); }
  void doBuySuccess();
  void receciveMessage(int code, const char* text);

 private:
  static MenuScene* instance_;
  void attachPurchaseHooks();

  engine::RefPtr<engine::Scene> ownerScene_;
  engine::Layer* mainLayer_ = nullptr;  // a child
  engine::RefPtr<engine::Layer> topLayer_;
  bool waitNetShown_ = false;
  engine::Callback<> pendingGoldShop_;
};
