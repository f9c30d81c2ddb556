#pragma once

#include <functional>
#include <string>

// Log output of the protocol library, which serves both the game (whose engine
// log it then feeds) and the server (its own log). Lines go to stderr until a
// sink is installed; the sink is set once at start-up, before traffic begins.
class ProtocolLog {
 public:
  using Sink = std::function<void(const std::string& line)>;

  static void write(const char* format, ...) __attribute__((format(printf, 1, 2)));
  static void setSink(Sink sink);
};
