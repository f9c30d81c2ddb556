#pragma once

#include <string>

#include "engine/base/Ref.h"

namespace tinyxml2 {
class XMLElement;
}

class XmlArray;
class XmlTable;

// One configuration file in the typed XML format, read once into a keyed
// table. Every child of the root element names an entry; its "type"
// attribute says whether it is a "value", an "array", a "map" or a "class"
// record. A file that is missing, empty or broken (or an entry that cannot be
// read) leaves the loader empty and is reported as a configuration failure,
// which stops the game (ConfigurationFailure); text parsed from memory is
// only logged.
class XmlLoader {
 public:
  XmlLoader();
  explicit XmlLoader(const char* path);
  virtual ~XmlLoader();
  XmlLoader(const XmlLoader&) = delete;
  XmlLoader& operator=(const XmlLoader&) = delete;

  // Replaces the contents with the file's; false (and a configuration failure
  // reported) when it could not be read.
  bool parse(const char* path);
  // The same from text already in memory; `name` only labels the log lines.
  bool parseText(const std::string& xml, const std::string& name);

  std::string getStringValue(const std::string& key) const;
  float getFloatValue(const std::string& key) const;
  bool getBoolValue(const std::string& key) const;
  XmlArray* getArrayValue(const std::string& key) const;
  XmlTable* getMapValue(const std::string& key) const;

 private:
  bool parseDocument(const std::string& xml, const std::string& name, std::string& reason);
  void fillTable(XmlTable* table, tinyxml2::XMLElement* parent);
  void fillArray(XmlArray* array, tinyxml2::XMLElement* parent);
  void addTableEntry(XmlTable* table, tinyxml2::XMLElement* element);
  engine::Ref* buildRecord(tinyxml2::XMLElement* element);

  engine::RefPtr<XmlTable> root_;
  // The record built last while parsing; kept alive so it can be looked at.
  engine::RefPtr<engine::Ref> lastRecord_;
  // The root entry whose reading threw; parsing stops there.
  std::string failedEntry_;
};
