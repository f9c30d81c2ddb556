#pragma once

#include "menu/BaseMenuLayer.h"

// The menu's home layer until the friends ranking screen is part of the
// build: an empty screen of the ranking's type that carries the heart bar
// where the ranking shows it, so the menu can be entered and used.
class RankLayerStandIn : public BaseMenuLayer {
 public:
  // Where the heart bar sits, in design coordinates.
  static constexpr float kEnergyBarX = 20;
  static constexpr float kEnergyBarY = 1080;

  static RankLayerStandIn* create() { return engine::createAndInit<RankLayerStandIn>(); }
  bool init() override;
  void define_type() override { typeName = "GameRankLayer"; }
  void onShow() override;
};
