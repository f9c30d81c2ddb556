/*
 * Copies text from a record's table into typed fields. The readers all go through text, which
 * answers none for a missing table, key or value, and then leave the field untouched.
 */
#include "config/RecordFields.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "config/XmlTable.h"
#include "config/XmlText.h"

const std::string* RecordFields::text(const char* key) const {
  if (!table_) return nullptr;
  XmlText* value = table_->getText(key);
  if (!value || value->getString().empty()) return nullptr;
  return &value->getString();
}

void RecordFields::read(const char* key, int& into) const {
  // atoi stops at the first character that cannot continue a whole number, so "12.5" gives 12 and
  // "1e3" gives 1; text without a number sets 0, not the default.
  if (const std::string* value = text(key)) into = std::atoi(value->c_str());
}

void RecordFields::read(const char* key, float& into) const {
  if (const std::string* value = text(key)) into = static_cast<float>(std::atof(value->c_str()));
}

void RecordFields::read(const char* key, std::string& into) const {
  if (const std::string* value = text(key)) into = *value;
}

void RecordFields::readTruncated(const char* key, int& into) const {
  const std::string* value = text(key);
  if (!value) return;
  const double number = std::trunc(std::atof(value->c_str()));
  // NaN would fail both range tests below and reach the cast, which is undefined for it.
  if (std::isnan(number)) {
    into = 0;
  } else if (number <= std::numeric_limits<int>::min()) {
    into = std::numeric_limits<int>::min();
  } else if (number >= std::numeric_limits<int>::max()) {
    into = std::numeric_limits<int>::max();
  } else {
    into = static_cast<int>(number);
  }
}
