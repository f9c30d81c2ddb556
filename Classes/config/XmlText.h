#pragma once

#include <string>

#include "engine/base/Ref.h"

// A text value of a configuration file. Numbers are kept as written and
// converted on demand with the C library's rules, so "7.9" is 7 as a whole
// number and " 12abc" is 12.
class XmlText : public engine::Ref {
 public:
  static XmlText* create(const std::string& text);
  bool init(const std::string& text);

  const std::string& getString() const { return text_; }
  int intValue() const;
  float floatValue() const;
  double doubleValue() const;
  // Only the three spellings of "true" count; "1" or "yes" do not.
  bool boolValue() const;

 private:
  std::string text_;
};
