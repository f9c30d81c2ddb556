#pragma once

#include "HostOptions.h"

namespace engine {
class SdlHost;
}
class JourneyWorld;

// Plays the journey on a host whose start-up has run: starts the world's
// server, then the scripted player walks the route, one frame at a time (in a
// window the frames are shown; off-screen only the pictures are drawn).
// Returns the process's exit status.
int runJourney(const HostOptions& options, engine::SdlHost& host, JourneyWorld& world);
