#pragma once

#include <string>

#include "engine/base/Ref.h"

class XmlTable;

// An item that can be taken into a game (type 1 to 13). The records of
// "gameItems.xml" give each type its picture; the server's catalogue gives
// the names, prices and currencies the shop sells at.
class GameItem : public engine::Ref {
 public:
  static GameItem* create() { return create(nullptr); }
  // The record form; keys absent or empty leave the empty text or 0.
  static GameItem* create(XmlTable* table);
  // Lets configuration loaders build "GameItem" records.
  static bool registerRecordClass();

  bool init(XmlTable* table);

  int type = 0;
  std::string name;
  // Picture in "menuscene/".
  std::string png;
  int price = 0;
  // 0 gold, 1 diamonds, 2 friend points.
  int priceType = 0;
  std::string desc;
};
