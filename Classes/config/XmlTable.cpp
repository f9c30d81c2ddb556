/*
 * Maps names to configuration values and converts them on request. The typed getters cast what
 * get() finds, so a missing key and a value of the wrong kind both give null or the caller's
 * default.
 */
#include "config/XmlTable.h"

#include "config/XmlArray.h"
#include "config/XmlText.h"

XmlTable* XmlTable::create() { return engine::createAndInit<XmlTable>(); }

void XmlTable::set(const std::string& key, engine::Ref* value) {
  if (value) {
    values_[key] = value;
  } else {
    // Setting null removes the key, so has() turns false and later reads use their defaults.
    values_.erase(key);
  }
}

engine::Ref* XmlTable::get(const std::string& key) const {
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : it->second.get();
}

XmlText* XmlTable::getText(const std::string& key) const { return dynamic_cast<XmlText*>(get(key)); }

std::string XmlTable::getString(const std::string& key, const std::string& defaultValue) const {
  XmlText* text = getText(key);
  return text ? text->getString() : defaultValue;
}

int XmlTable::getInt(const std::string& key, int defaultValue) const {
  XmlText* text = getText(key);
  return text ? text->intValue() : defaultValue;
}

float XmlTable::getFloat(const std::string& key, float defaultValue) const {
  XmlText* text = getText(key);
  return text ? text->floatValue() : defaultValue;
}

bool XmlTable::getBool(const std::string& key, bool defaultValue) const {
  // The default counts only when no text is stored: a stored "1" gives false even with a default
  // of true.
  XmlText* text = getText(key);
  return text ? text->boolValue() : defaultValue;
}

XmlArray* XmlTable::getArray(const std::string& key) const { return dynamic_cast<XmlArray*>(get(key)); }

XmlTable* XmlTable::getTable(const std::string& key) const { return dynamic_cast<XmlTable*>(get(key)); }
