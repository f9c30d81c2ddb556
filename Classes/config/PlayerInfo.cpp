#include "config/PlayerInfo.h"

#include "config/RecordFields.h"
#include "config/XmlClass.h"

PlayerInfo* PlayerInfo::create(XmlTable* table) { return engine::createAndInit<PlayerInfo>(table); }

bool PlayerInfo::init(XmlTable* table) {
  const RecordFields fields(table);
  fields.read("id", id);
  fields.readTruncated("mAttackPower", attackPower);
  fields.read("maxLifeValue", maxLife);
  fields.read("png", png);
  fields.read("plist", plist);
  fields.read("json", json);
  fields.read("amtFrame", armatureName);
  fields.read("mAttactTimeDlt", attackInterval);
  fields.read("mAttactTimePercent", attackChance);
  fields.read("mAbility", ability);
  fields.read("mIconPng", iconPng);
  fields.read("orientation", orientation);
  fields.read("mDeadAngelForCard", deadAngleForCard);
  fields.read("mUltraAbility", ultraAbility);
  fields.read("mUltraAbilityParam", ultraAbilityParam);
  // "isEnemy" in the file is deliberately not read: which side an actor
  // fights on is decided by the game that uses it (the server's pet lists,
  // the tutorial), so a table actor always starts on the player's side.
  return true;
}

bool PlayerInfo::registerRecordClass() {
  return XmlClass::registerClass("PlayerInfo", [](XmlTable* table) -> engine::Ref* { return create(table); });
}
