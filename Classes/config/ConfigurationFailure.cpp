/*
 * Remembers the first configuration file that failed and runs the installed stop action on every
 * report, not just the first. All functions share one state object, created on first use.
 */
#include "config/ConfigurationFailure.h"

#include "engine/base/Log.h"

namespace {

struct State {
  std::string firstFile;  // the first failure is the one worth showing
  std::function<void()> stop;
};

State& state() {
  static State instance;
  return instance;
}

}  // namespace

void ConfigurationFailure::report(const std::string& file, const std::string& reason) {
  engine::log("fail to read XML file at:%s", file.c_str());
  if (!reason.empty()) engine::log("configuration: %s", reason.c_str());
  State& s = state();
  // An empty firstFile means no failure, so a report without a name needs a placeholder to count.
  if (s.firstFile.empty()) s.firstFile = file.empty() ? "(unnamed)" : file;
  // Copied: the action may install another one.
  if (std::function<void()> stop = s.stop) stop();
}

bool ConfigurationFailure::hasFailed() { return !state().firstFile.empty(); }

std::string ConfigurationFailure::message() {
  const State& s = state();
  if (s.firstFile.empty()) return "";
  return "The game cannot start: its file \"" + s.firstFile +
         "\" is missing or damaged. Please reinstall the game.";
}

void ConfigurationFailure::setStopAction(std::function<void()> action) { state().stop = std::move(action); }

// Only the failure is forgotten; the stop action stays installed.
void ConfigurationFailure::reset() { state().firstFile.clear(); }
