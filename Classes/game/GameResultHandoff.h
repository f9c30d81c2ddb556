#pragma once

#include <string>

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
    // A failed exchange: its text is shown, then back to the ranking.
    Error,
    // The special game: the luck wheel.
    LuckDraw,
    // The new score, level-up and result screens.
    Results,
  };
  // `errorText` receives the text of a failed exchange.
  static Next apply(engine::HttpClient* client, engine::HttpResponse* response,
                    std::string* errorText = nullptr);
};
