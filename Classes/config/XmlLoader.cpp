/*
 * Parses an XML document into a tree of tables, lists and texts under root_ and answers key
 * lookups from that tree. parse reads a file and parseText takes a string; both run parseDocument,
 * which walks the root's children through fillTable and addTableEntry and recurses into nested
 * lists, maps and records. failedEntry_ is the shared stop flag: once an exception sets it, the
 * fill loops end and the root table is emptied. The getters see whatever the last parse left.
 */
#include "config/XmlLoader.h"

#include <tinyxml2.h>

#include <exception>

#include "config/ConfigurationFailure.h"
#include "config/XmlArray.h"
#include "config/XmlClass.h"
#include "config/XmlTable.h"
#include "config/XmlText.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace {

const char* typeOf(const tinyxml2::XMLElement* element) {
  const char* type = element->Attribute("type");
  return type ? type : "";
}

// An element without text of its own counts as "0", so an empty value reads
// as number 0 and as false.
XmlText* textOf(const tinyxml2::XMLElement* element) {
  const char* text = element->GetText();
  return XmlText::create(text ? text : "0");
}

}  // namespace

XmlLoader::XmlLoader() : root_(XmlTable::create()) {}

// Delegates first so that root_ exists when parse clears it. A constructor returns no result, so
// after a failure the caller just finds an empty table.
XmlLoader::XmlLoader(const char* path) : XmlLoader() { parse(path); }

XmlLoader::~XmlLoader() = default;

bool XmlLoader::parse(const char* path) {
  std::string name = path ? path : "";
  // Cleared here as well as in parseDocument, because the two early failures below never get that
  // far and would leave the previous contents readable.
  root_->clear();
  lastRecord_.reset();
  std::string reason;
  bool read = false;
  if (name.empty()) {
    reason = "no file name given";
  } else if (!engine::FileUtils::getInstance()->isFileExist(name)) {
    reason = "cannot read " + name + ": file not found";
  } else {
    read = parseDocument(engine::FileUtils::getInstance()->getStringFromFile(name), name, reason);
  }
  if (!read) {
    engine::log("XmlLoader: %s", reason.c_str());
    ConfigurationFailure::report(name, reason);
  }
  return read;
}

bool XmlLoader::parseText(const std::string& xml, const std::string& name) {
  std::string reason;
  if (parseDocument(xml, name, reason)) return true;
  engine::log("XmlLoader: %s", reason.c_str());
  return false;
}

bool XmlLoader::parseDocument(const std::string& xml, const std::string& name, std::string& reason) {
  root_->clear();
  lastRecord_.reset();
  // Must be emptied before filling: both fill loops test it, and a name left by an earlier failure
  // would stop them before the first child.
  failedEntry_.clear();
  // Entities are expanded and blanks kept: some texts start or end with spaces.
  tinyxml2::XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
  if (document.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS) {
    reason = "cannot read " + name + ": " + document.ErrorStr();
    return false;
  }
  tinyxml2::XMLElement* rootElement = document.RootElement();
  if (!rootElement) {
    reason = "cannot read " + name + ": no root element";
    return false;
  }
  fillTable(root_.get(), rootElement);
  if (!failedEntry_.empty()) {
    // Half a configuration is no configuration.
    reason = "cannot read " + name + ": entry \"" + failedEntry_ + "\" could not be read";
    root_->clear();
    lastRecord_.reset();
    return false;
  }
  return true;
}

void XmlLoader::fillTable(XmlTable* table, tinyxml2::XMLElement* parent) {
  for (tinyxml2::XMLElement* child = parent->FirstChildElement(); child && failedEntry_.empty();
       child = child->NextSiblingElement()) {
    // fillArray has no handler of its own, so an exception inside a list lands in the nearest
    // enclosing fillTable. The name recorded is the element that table was reading, for example
    // the list itself. Outer loops then stop after their current child.
    try {
      addTableEntry(table, child);
    } catch (const std::exception& e) {
      engine::log("fail to read XML file at:%s", child->Name());
      engine::log("XmlLoader: %s", e.what());
      failedEntry_ = child->Name();
    }
  }
}

void XmlLoader::addTableEntry(XmlTable* table, tinyxml2::XMLElement* element) {
  const std::string type = typeOf(element);
  const char* name = element->Name();
  // A missing or unknown type matches no branch and leaves no entry in the table, whereas
  // fillArray keeps such an element as text.
  if (type == "value") {
    table->set(name, textOf(element));
  } else if (type == "array") {
    XmlArray* array = XmlArray::create();
    fillArray(array, element);
    table->set(name, array);
  } else if (type == "map") {
    XmlTable* inner = XmlTable::create();
    fillTable(inner, element);
    table->set(name, inner);
  } else if (type == "class") {
    // A record outside a list is built for its side effects only.
    buildRecord(element);
  }
}

void XmlLoader::fillArray(XmlArray* array, tinyxml2::XMLElement* parent) {
  for (tinyxml2::XMLElement* child = parent->FirstChildElement(); child && failedEntry_.empty();
       child = child->NextSiblingElement()) {
    const std::string type = typeOf(child);
    if (type == "class") {
      array->add(buildRecord(child));
    } else if (type == "array") {
      XmlArray* inner = XmlArray::create();
      fillArray(inner, child);
      array->add(inner);
    } else {
      // A "map" inside a list is only its own text, never a table.
      array->add(textOf(child));
    }
  }
}

engine::Ref* XmlLoader::buildRecord(tinyxml2::XMLElement* element) {
  // The fields are read before the record is made, so the factory gets a filled table unless a
  // failure cut the reading short. Records nested inside are built on the way, which leaves the
  // outer one in lastRecord_; it becomes null when no record could be made.
  XmlTable* fields = XmlTable::create();
  fillTable(fields, element);
  engine::Ref* record = XmlClass::createClass(element->Name(), fields);
  lastRecord_ = record;
  return record;
}

std::string XmlLoader::getStringValue(const std::string& key) const { return root_->getString(key); }

float XmlLoader::getFloatValue(const std::string& key) const { return root_->getFloat(key); }

bool XmlLoader::getBoolValue(const std::string& key) const { return root_->getBool(key); }

XmlArray* XmlLoader::getArrayValue(const std::string& key) const { return root_->getArray(key); }

XmlTable* XmlLoader::getMapValue(const std::string& key) const { return root_->getTable(key); }
