#pragma once

#include <map>
#include <string>

#include "engine/base/Ref.h"

class XmlArray;
class XmlText;

// A keyed table of configuration values (element name → value). Storing a key
// again replaces the earlier value, as a later element of a file overrides an
// earlier one. Typed getters give none or the empty/zero value when the key is
// missing or holds another kind of value.
class XmlTable : public engine::Ref {
 public:
  static XmlTable* create();
  bool init() { return true; }

  void set(const std::string& key, engine::Ref* value);
  void clear() { values_.clear(); }
  bool has(const std::string& key) const { return values_.count(key) != 0; }
  std::size_t size() const { return values_.size(); }
  engine::Ref* get(const std::string& key) const;

  XmlText* getText(const std::string& key) const;
  std::string getString(const std::string& key, const std::string& defaultValue = "") const;
  int getInt(const std::string& key, int defaultValue = 0) const;
  float getFloat(const std::string& key, float defaultValue = 0.0f) const;
  bool getBool(const std::string& key, bool defaultValue = false) const;
  XmlArray* getArray(const std::string& key) const;
  XmlTable* getTable(const std::string& key) const;

  const std::map<std::string, engine::RefPtr<engine::Ref>>& values() const { return values_; }

 private:
  std::map<std::string, engine::RefPtr<engine::Ref>> values_;
};
