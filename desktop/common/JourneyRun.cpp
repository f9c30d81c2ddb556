#include "JourneyRun.h"

#include <cstdio>
#include <string>

#include "Journey.h"
#include "JourneyWorld.h"
#include "ScriptedPlayer.h"
#include "engine/base/Director.h"
#include "engine/host/SdlHost.h"

int runJourney(const HostOptions& options, engine::SdlHost& host, JourneyWorld& world) {
  JourneyWorld::Fault fault = JourneyWorld::Fault::None;
  JourneyWorld::parseFault(options.journeyFault, fault);
  std::string error;
  if (!world.start(fault, error)) {
    std::printf("journey: FAILED: the development server did not start: %s\n", error.c_str());
    return 1;
  }
  std::printf("journey: server %s, stored settings in %s%s\n", world.baseUrl().c_str(),
              world.folder().c_str(),
              fault == JourneyWorld::Fault::None ? "" : ", refusing new games on purpose");
  engine::Director* director = engine::Director::getInstance();
  const float dt = static_cast<float>(director->getAnimationInterval());
  ScriptedPlayer player([&] {
    if (!host.pumpEvents() || director->isEnded()) return false;
    host.runFrame(dt);
    world.advance(dt);
    return true;
  });
  Journey journey(player, options.journeyDir, [&](const std::string& path) { return host.saveFrame(path); });
  return journey.run(journeyRoute());
}
