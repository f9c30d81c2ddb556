#pragma once

#include <functional>
#include <string>

// A configuration file that cannot be read stops the game: running on with
// half a configuration gives wrong games (a countdown of 0 that never ends).
// report() logs "fail to read XML file at:%s", keeps a message the player can
// act on, and runs the stop action the application installed (it ends the
// director, so the host leaves its frame loop and shows the message). Nothing
// here exits the process, so tests can take this path and look at it.
class ConfigurationFailure {
 public:
  // `file` as the game names it ("param.xml"); `reason` for the log only.
  static void report(const std::string& file, const std::string& reason);
  static bool hasFailed();
  // For the player: which file, and what to do. Empty while nothing failed.
  static std::string message();
  // Runs on every report; none by default.
  static void setStopAction(std::function<void()> action);
  // Forgets the failures (tests, after checking them).
  static void reset();
};
