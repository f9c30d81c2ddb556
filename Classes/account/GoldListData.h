#pragma once

#include <string>

#include "engine/base/Ref.h"

// One gold or diamond pack of the shop.
class GoldListData : public engine::Ref {
 public:
  static GoldListData* create() { return engine::createAndInit<GoldListData>(); }
  bool init() { return true; }

  int UId = 0;
  int IsDiscount = 0;
  int Count = 0;
  int Price = 0;
  std::string Extra;
  std::string ConsumeCode;  // store-bought packs only
};
