#pragma once

#include <string>

#include "net/IdeaKey.h"

// The newest client release. A client that reports an older version at login
// is told where to get it; a forced release lets no older client in.
struct ClientRelease {
  std::string version;  // dotted numbers; empty: no release is offered
  std::string download;
  std::string notice;
  bool forced = false;
};

// Deployment values of one server: the cipher's default key (the value the
// game's deployment settings hold) and the secret that payment notifications
// are signed with. Neither is ever logged.
struct ServerConfig {
  IdeaKey defaultKey;
  std::string paymentSecret;
  // Share text link and the newest client version (empty: no notice).
  std::string shareLink = "http://127.0.0.1/hexpuzzle";
  ClientRelease newestClient;
};
