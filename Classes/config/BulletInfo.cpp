/*
 * Copies four keys of an XML table into a bullet record, and registers a builder so that the XML
 * factory can make such records by class name.
 */
#include "config/BulletInfo.h"

#include "config/RecordFields.h"
#include "config/XmlClass.h"

BulletInfo* BulletInfo::create(XmlTable* table) { return engine::createAndInit<BulletInfo>(table); }

bool BulletInfo::init(XmlTable* table) {
  const RecordFields fields(table);
  fields.read("png", png);
  fields.read("name", name);
  fields.read("powerValue", power);
  fields.read("priceValue", price);
  return true;
}

bool BulletInfo::registerRecordClass() {
  return XmlClass::registerClass("BulletInfo", [](XmlTable* table) -> engine::Ref* { return create(table); });
}
