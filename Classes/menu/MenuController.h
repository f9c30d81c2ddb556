#pragma once

#include <functional>
#include <vector>

#include "engine/base/Ref.h"

class BaseMenuLayer;

// The stack of full-screen menu layers in the menu scene; the last one is the
// current screen and the bottom one (the home layer) is never popped.
class MenuController {
 public:
  static MenuController* shareData();

  BaseMenuLayer* getCurrentLayer() const;
  size_t getLayerCount() const { return layerStack_.size(); }
  const std::vector<engine::RefPtr<BaseMenuLayer>>& getLayers() const { return layerStack_; }

  // Refuses a layer of the current one's type; a shop replaces a shop.
  void push(BaseMenuLayer* layer);
  void pop();
  // Drops every layer at once, then pushes this one (entering the menu).
  void pushAndClean(BaseMenuLayer* layer);
  void enableAllMenuTouch();
  // Back to the home layer alone (the ranking).
  void BackToRankLayer();
  // Home, then the item shop above it; nothing with fewer than 2 layers.
  void BackToMenuShopLayer();

  // The layers the frame opens by role. Each role has one maker; a role
  // whose screen this build lacks makes none, and the stack stays as it is.
  struct LayerMakers {
    std::function<BaseMenuLayer*()> home;
    std::function<BaseMenuLayer*(int tab)> currencyShop;  // tab 0 gold, 1 diamonds
    std::function<BaseMenuLayer*()> itemShop;
  };
  BaseMenuLayer* createHomeLayer() const;
  BaseMenuLayer* createCurrencyShop(int tab) const;
  BaseMenuLayer* createItemShop() const;
  // Replaces the makers given (tests); empty ones keep the game's own.
  void setLayerMakers(LayerMakers makers);
  void resetLayerMakers();

  // Forgets the layers without touching the scene (the director was reset).
  void clear() { layerStack_.clear(); }

 private:
  MenuController();
  // Takes the current layer off the stack and slides it out.
  void popCurrent();

  std::vector<engine::RefPtr<BaseMenuLayer>> layerStack_;
  LayerMakers makers_;
};
