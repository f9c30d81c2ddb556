#pragma once

namespace engine {
class HttpClient;
class HttpResponse;
}  // namespace engine

// The end of a game's road: reads the result answer into the account and
// the game data, forgets the items chosen for the game, and says where the
// player goes next.
class GameResultHandoff {
 public:
  enum class Next {
    // A failed exchange: back to the menu.
    Menu,
    // The special game: the menu with the luck wheel for its gold.
    LuckDraw,
    // The new score, level-up and result screens.
    Results,
  };
  static Next apply(engine::HttpClient* client, engine::HttpResponse* response);
};
