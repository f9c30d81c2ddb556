#pragma once

#include <functional>
#include <string>

#include "HostOptions.h"

class JourneyWorld;

// What the journey needs of a host whose start-up has run: one frame of `dt`
// seconds (false once the host must stop, a closed window), and the screen as
// it stands saved as a PNG picture.
struct JourneyFrames {
  std::function<bool(float dt)> step;
  std::function<bool(const std::string& path)> save;
};

// Plays the journey: starts the world's server, then the scripted player
// walks the route, one frame at a time. Returns the process's exit status.
int runJourney(const HostOptions& options, const JourneyFrames& frames, JourneyWorld& world);
