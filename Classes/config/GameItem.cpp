/*
 * Builds a shop item from one record element: the function registered under "GameItem" calls
 * create, and init copies each non-empty key over the field's default, so a null table leaves the
 * defaults.
 */
#include "config/GameItem.h"

#include "config/RecordFields.h"
#include "config/XmlClass.h"

GameItem* GameItem::create(XmlTable* table) { return engine::createAndInit<GameItem>(table); }

bool GameItem::init(XmlTable* table) {
  const RecordFields fields(table);
  fields.read("type", type);
  fields.read("name", name);
  fields.read("png", png);
  fields.read("price", price);
  fields.read("priceType", priceType);
  fields.read("desc", desc);
  return true;
}

bool GameItem::registerRecordClass() {
  return XmlClass::registerClass("GameItem", [](XmlTable* table) -> engine::Ref* { return create(table); });
}
