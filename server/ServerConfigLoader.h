#pragma once

#include <string>

#include "ServerConfig.h"

// Reads the server's deployment values from a JSON settings file (the same
// format as the game's deployment settings): "idea_default_key" (32 hex
// digits) and, optionally, "payment_secret", "share_link" and "newest_client"
// (the release older clients are told of at login: "version", "download",
// "notice", "forced"). A malformed "newest_client" refuses the settings.
class ServerConfigLoader {
 public:
  static bool fromText(const std::string& text, ServerConfig& config, std::string& error);
  static bool fromFile(const std::string& path, ServerConfig& config, std::string& error);
};
