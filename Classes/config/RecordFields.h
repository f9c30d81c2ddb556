#pragma once

#include <string>

class XmlTable;

// Reads the fields of one record element. A key that is absent or written
// empty leaves the field as it was, so every record keeps its own defaults
// for what a file leaves out.
class RecordFields {
 public:
  explicit RecordFields(XmlTable* table) : table_(table) {}

  void read(const char* key, int& into) const;
  void read(const char* key, float& into) const;
  void read(const char* key, std::string& into) const;
  // A number that may be written with a fraction ("12.5" or "1e3"), cut toward
  // zero; values beyond the int range stop at its ends instead of overflowing.
  void readTruncated(const char* key, int& into) const;

 private:
  // The non-empty text under `key`, or none.
  const std::string* text(const char* key) const;

  XmlTable* table_;
};
