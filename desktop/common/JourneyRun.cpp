/*
 * Joins the three parts of a journey: the world's server, the scripted player and the route. The
 * server must have started before the player exists, because each frame moves both the game and
 * the server's clock. A failed start returns 1; otherwise the journey's own result is returned.
 */
#include "JourneyRun.h"

#include <cstdio>
#include <string>

#include "Journey.h"
#include "JourneyWorld.h"
#include "ScriptedPlayer.h"
#include "engine/base/Director.h"

int runJourney(const HostOptions& options, const JourneyFrames& frames, JourneyWorld& world) {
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
    // The world's clock moves only after a frame has really run, and by the same dt, so game and
    // server agree on the time passed.
    if (director->isEnded() || !frames.step(dt)) return false;
    world.advance(dt);
    return true;
  });
  Journey journey(player, options.journeyDir, frames.save);
  return journey.run(journeyRoute());
}
