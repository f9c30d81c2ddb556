#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/base/Ref.h"

class XmlTable;
class XmlText;

// An ordered list of configuration values: texts, nested lists or records.
// The typed getters give none (or the empty/zero value) when the entry is
// missing or of another kind, so a wrong file cannot crash a caller.
class XmlArray : public engine::Ref {
 public:
  static XmlArray* create();
  bool init() { return true; }

  void add(engine::Ref* value);
  std::size_t size() const { return values_.size(); }
  bool empty() const { return values_.empty(); }
  engine::Ref* at(std::size_t index) const;

  XmlText* getText(std::size_t index) const;
  std::string getString(std::size_t index) const;
  int getInt(std::size_t index) const;
  float getFloat(std::size_t index) const;
  XmlArray* getArray(std::size_t index) const;
  XmlTable* getTable(std::size_t index) const;
  template <typename T>
  T* getObject(std::size_t index) const {
    return dynamic_cast<T*>(at(index));
  }

  const std::vector<engine::RefPtr<engine::Ref>>& values() const { return values_; }

 private:
  std::vector<engine::RefPtr<engine::Ref>> values_;
};
