#include "config/XmlClass.h"

#include <map>

#include "engine/base/Log.h"

namespace {

std::map<std::string, XmlClass::Factory>& factories() {
  static std::map<std::string, XmlClass::Factory> table;
  return table;
}

}  // namespace

bool XmlClass::isRecordClass(const std::string& name) {
  return name == "PlayerInfo" || name == "BlockPos" || name == "BulletInfo" || name == "GameItem";
}

bool XmlClass::registerClass(const std::string& name, Factory factory) {
  if (!isRecordClass(name) || !factory) {
    engine::log("XmlClass: refused to register unknown record class '%s'", name.c_str());
    return false;
  }
  factories()[name] = std::move(factory);
  return true;
}

engine::Ref* XmlClass::createClass(const std::string& name, XmlTable* table) {
  auto it = factories().find(name);
  if (it != factories().end()) return it->second(table);
  // A file read before its record class registered would lose every record
  // without a word; say so, since that is a start-up order fault.
  if (isRecordClass(name))
    engine::log("XmlClass: record class '%s' is not registered; record skipped", name.c_str());
  return nullptr;
}
