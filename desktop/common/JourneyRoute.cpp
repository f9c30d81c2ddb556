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
      // The title asks how to play: as a guest, with a nickname.
      {"login-choice", nothing(), sees("tourist_button")},
      {"guest-warning", tap("tourist_button"), sees("ok_btn"), 600, /*messageExpected=*/true},
      // Registration and the login chain end in the friends' ranking, the home.
      {"ranking", tap("ok_btn"), seesAll({"ui_game_rank", "ui_rank_item", "TopBarRoot", "EnergyRoot"})},
      {"heart-shop", tap("ui_heart_add_btn"), sees("heart_box")},
      {"ranking-again", tap("close_btn"),
       [](const ScriptedPlayer& p) { return !p.shows("heart_box") && p.shows("ui_game_rank"); }},
  };
}
