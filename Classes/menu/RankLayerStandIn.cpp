/*
 * onShow() places the shared energy bar and adds it as a child; init() adds nothing of its own.
 */
#include "menu/RankLayerStandIn.h"

#include "menu/EnergyBarLayer.h"

bool RankLayerStandIn::init() { return BaseMenuLayer::init(); }

void RankLayerStandIn::onShow() {
  EnergyBarLayer* bar = EnergyBarLayer::shareEnergyBarLayer(true);
  bar->setPosition(kEnergyBarX, kEnergyBarY);
  addChild(bar, 5);
}
