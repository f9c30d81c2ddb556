/*
 * Walks the arguments once from left to right, storing each recognised option in its field and
 * stopping at the first one that is unknown or malformed.
 */
#include "ServerOptions.h"

#include <cstdlib>

const char* ServerOptions::usage() {
  return "usage: game_server [--host ADDRESS] [--port N (0: any free port)] [--db FILE]\n"
         "                   [--deploy FILE] [--port-file FILE] [--seed-world] [--seed-only]\n"
         "  --deploy      the deployment settings holding \"idea_default_key\" and \"payment_secret\"\n"
         "  --seed-world  (re)writes the catalogue and the seeded players before serving\n"
         "  --seed-only   seeds and exits\n";
}

bool ServerOptions::parse(const std::vector<std::string>& args, std::string& error) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Takes the next argument as the value and steps `i` past it, so the loop does not read it as
    // an option. `arg` still refers to the option itself.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        error = arg + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string text;
    if (arg == "--host") {
      if (!value(host)) return false;
    } else if (arg == "--port") {
      if (!value(text)) return false;
      char* end = nullptr;
      const long number = std::strtol(text.c_str(), &end, 10);
      // "80x" leaves `end` at the x and is refused. Empty text needs its own test, since strtol
      // would leave `end` at the terminator and return 0, a permitted port.
      if (text.empty() || *end || number < 0 || number > 65535) {
        error = "--port needs a number from 0 to 65535";
        return false;
      }
      port = static_cast<int>(number);
    } else if (arg == "--db") {
      if (!value(databasePath)) return false;
    } else if (arg == "--deploy") {
      if (!value(deployFile)) return false;
    } else if (arg == "--port-file") {
      if (!value(portFile)) return false;
    } else if (arg == "--seed-world") {
      seedWorld = true;
    } else if (arg == "--seed-only") {
      // Sets both flags, so the world is also rewritten when the database already has one.
      seedWorld = seedOnly = true;
    } else if (arg == "--help" || arg == "-h") {
      help = true;
    } else {
      error = "unknown argument " + arg;
      return false;
    }
  }
  return true;
}
