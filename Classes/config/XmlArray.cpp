/*
 * Keeps configuration values in the order they were added and reads them back by position. Each
 * typed getter goes through at(), so an index past the end and an entry of another kind both come
 * out as null or the zero value.
 */
#include "config/XmlArray.h"

#include "config/XmlTable.h"
#include "config/XmlText.h"

XmlArray* XmlArray::create() { return engine::createAndInit<XmlArray>(); }

void XmlArray::add(engine::Ref* value) {
  // A null value takes no slot: adding A, null and B gives size 2, with B at index 1.
  if (value) values_.emplace_back(value);
}

engine::Ref* XmlArray::at(std::size_t index) const {
  return index < values_.size() ? values_[index].get() : nullptr;
}

XmlText* XmlArray::getText(std::size_t index) const { return dynamic_cast<XmlText*>(at(index)); }

std::string XmlArray::getString(std::size_t index) const {
  XmlText* text = getText(index);
  return text ? text->getString() : std::string();
}

int XmlArray::getInt(std::size_t index) const {
  XmlText* text = getText(index);
  return text ? text->intValue() : 0;
}

float XmlArray::getFloat(std::size_t index) const {
  XmlText* text = getText(index);
  return text ? text->floatValue() : 0.0f;
}

XmlArray* XmlArray::getArray(std::size_t index) const { return dynamic_cast<XmlArray*>(at(index)); }

XmlTable* XmlArray::getTable(std::size_t index) const { return dynamic_cast<XmlTable*>(at(index)); }
