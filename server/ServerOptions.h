#pragma once

#include <string>
#include <vector>

// The command line of game_server.
struct ServerOptions {
  std::string host = "127.0.0.1";
  int port = 8080;
  std::string databasePath = "out/server/game.db";
  std::string deployFile = "Resources/deploy.json";
  std::string portFile;  // where the bound port is written once listening
  bool seedWorld = false;
  bool seedOnly = false;
  bool help = false;

  // False (with the reason in `error`) for an unknown or malformed argument.
  bool parse(const std::vector<std::string>& args, std::string& error);
  static const char* usage();
};
