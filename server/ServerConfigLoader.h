#pragma once

#include <string>

#include "ServerConfig.h"

// Reads the server's deployment values from a JSON settings file (the same
// format as the game's deployment settings): "idea_default_key" (32 hex
// digits) and, optionally, "payment_secret" and "share_link".
class ServerConfigLoader {
 public:
  static bool fromText(const std::string& text, ServerConfig& config, std::string& error);
  static bool fromFile(const std::string& path, ServerConfig& config, std::string& error);
};
