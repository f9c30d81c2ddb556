#pragma once

#include <string>

// The server's own text table: every error the players see comes from here,
// by key, so that the texts can be changed in one place.
class ServerText {
 public:
  // The text of a key; the key itself when the table lacks it.
  static std::string get(const std::string& key);
};
