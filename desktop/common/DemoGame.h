#pragma once

#include <functional>
#include <string>

#include "HostOptions.h"

namespace engine {
class HeadlessHost;
}

// One whole game played by the bot through real touches, after the start-up
// has loaded the board's pictures. `stepFrame` runs one frame (a window host
// also draws and presents) and returns false once the player closed the
// window: the game then stops at once. `afterFrame` sees each frame number
// (pictures). Prints the final score, gold, chains and frames; returns 0 when
// the game reached its result or the window was closed.
struct DemoRun {
  long frameLimit = 60 * 60 * 10;  // a bound on a stuck game
  int backgroundAt = -1;           // frame at which to leave for a while; -1 never
  std::function<bool()> stepFrame;
  std::function<void(long frame)> afterFrame;
};
int runDemoGame(const HostOptions& options, engine::HeadlessHost& host, const DemoRun& run);

// The demo's stored settings live in a scratch folder removed afterwards, so
// the player's own are never touched; the demo player is past the lessons.
class DemoScratchSettings {
 public:
  DemoScratchSettings();
  ~DemoScratchSettings();
  DemoScratchSettings(const DemoScratchSettings&) = delete;
  DemoScratchSettings& operator=(const DemoScratchSettings&) = delete;

 private:
  std::string path_;
};
