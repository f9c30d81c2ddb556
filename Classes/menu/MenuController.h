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

  // Screens that other screens lead to, built by whoever provides them (the
  // home layer and the shop tabs), so that a screen can go there without
  // knowing their classes.
  enum class Screen { Rank, GoldShop, DiamondShop };
  using ScreenMaker = std::function<BaseMenuLayer*()>;
  void setScreenMaker(Screen screen, ScreenMaker maker);
  // A new layer of that screen, or none (logged) when nothing provides it.
  BaseMenuLayer* makeScreen(Screen screen) const;
  // Back to a fresh home layer as the only layer of the stack.
  void BackToRankLayer();

  // Forgets the layers without touching the scene (the director was reset).
  void clear() { layerStack_.clear(); }

 private:
  MenuController() = default;
  // Takes the current layer off the stack and slides it out.
  void popCurrent();

  std::vector<engine::RefPtr<BaseMenuLayer>> layerStack_;
  ScreenMaker makers_[3];
};
