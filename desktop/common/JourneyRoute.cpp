// The road a new player takes through the game, one row per screen. A row
// says what the player does to get there and what the screen shows then;
// the screens are known by their widget names (or, for a button without one,
// by its picture), exactly as the player sees them.
#include "Journey.h"

using namespace journey;

std::vector<JourneyStep> journeyRoute() {
  return {
      // First start: the splash of the start-up while the pictures load.
      {"start", nothing(), seesPicture("menuscene/splash.jpg")},
  };
}
