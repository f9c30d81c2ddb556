#pragma once

#include "common/HostOptions.h"

namespace engine {
class SdlHost;
}
class JourneyWorld;

// The journey on an SDL host: in a window the frames are shown; off-screen
// only the pictures are drawn.
int runJourneyOnSdl(const HostOptions& options, engine::SdlHost& host, JourneyWorld& world);
