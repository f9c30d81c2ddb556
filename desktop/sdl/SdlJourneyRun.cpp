/*
 * Adapts the SDL host to runJourney: a step pumps events before running its frame, and reports
 * false without running it when pumping does.
 */
#include "sdl/SdlJourneyRun.h"

#include "common/JourneyRun.h"
#include "engine/host/SdlHost.h"

int runJourneyOnSdl(const HostOptions& options, engine::SdlHost& host, JourneyWorld& world) {
  JourneyFrames frames;
  frames.step = [&](float dt) {
    if (!host.pumpEvents()) return false;
    host.runFrame(dt);
    return true;
  };
  frames.save = [&](const std::string& path) { return host.saveFrame(path); };
  return runJourney(options, frames, world);
}
