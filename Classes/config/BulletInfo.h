#pragma once

#include <string>

#include "engine/base/Ref.h"

class XmlTable;

// One bullet level of "bullets.xml": its picture, damage and upgrade price.
class BulletInfo : public engine::Ref {
 public:
  // The record form; keys absent or empty leave the empty text or 0.
  static BulletInfo* create(XmlTable* table);
  // Lets configuration loaders build "BulletInfo" records.
  static bool registerRecordClass();

  bool init(XmlTable* table);

  // Sprite frame of "bullets/bullets.plist".
  std::string png;
  std::string name;
  int power = 0;
  int price = 0;
};
