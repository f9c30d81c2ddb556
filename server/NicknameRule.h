#pragma once

#include <string>

// What a nickname may be: 1 to 11 characters of well-formed UTF-8 (letters of
// any script, digits, spaces, '_' and '-'), not only spaces.
class NicknameRule {
 public:
  // The text key of the refusal, or an empty text when the name is fine.
  static std::string check(const std::string& name);
};
