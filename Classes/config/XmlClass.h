#pragma once

#include <functional>
#include <string>

#include "engine/base/Ref.h"

class XmlTable;

// Builds the record objects of "class" elements. Exactly four record classes
// exist: "PlayerInfo", "BlockPos", "BulletInfo" and "GameItem". Each record
// class hands its create(table) to registerClass (its file loader does so
// before opening its file), which keeps this factory free of the board and
// actor code. Any other name, or a record class not registered yet, gives none.
class XmlClass {
 public:
  using Factory = std::function<engine::Ref*(XmlTable* table)>;

  // The record, autoreleased, or none.
  static engine::Ref* createClass(const std::string& name, XmlTable* table);

  // Refused (false, logged) for names outside the four record classes.
  static bool registerClass(const std::string& name, Factory factory);
  static bool isRecordClass(const std::string& name);
};
