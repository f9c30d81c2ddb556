#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace engine {
class HeadlessHost;
}

// A player for the headless host: whenever the board is idle and the game
// takes touches, and its interval has passed, it taps a bomb or rainbow when one is on
// the board, else draws the longest chain it finds, through real touches.
// Answers the pause menu by resuming and declines the item offers, with taps.
// Deterministic for a fixed seed.
class DemoBot {
 public:
  struct Result {
    int score = 0;
    int gold = 0;
    int chains = 0;
    long frames = 0;        // frames stepped until the result was requested
    bool finished = false;  // the game reached its result request
    int defeated = 0;       // enemies defeated
    // Boards the bot found without any chain while an enemy stood, and the
    // longest such wait in frames (until a chain could be drawn again).
    int deadBoards = 0;
    long longestDeadFrames = 0;
  };

  DemoBot(engine::HeadlessHost& host, float moveInterval);

  // What a new-game reply would leave in the game data, without a server:
  // three heroes and seven enemies of the actor table, the enemies with a
  // tenth of their table life so that a bot game defeats a few of them.
  static void lineUpDemoFight();

  // At least one frame: a chain when one is due, else a plain frame.
  void tick();
  // Ticks until the game has asked for its result, or `maxFrames` passed.
  Result playWholeGame(long maxFrames);

  // Whether the bot would draw now (game running, board idle, interval over).
  bool canMove() const;
  // Draws the next chain (or taps a bomb) if the board has one; false when
  // there is none.
  bool drawChain();

  // Replaces the plain frame step (a benchmark times each frame through it).
  void setFrameStep(std::function<void()> stepFrame) { stepFrame_ = std::move(stepFrame); }

  int getChains() const { return chains_; }
  int getDeadBoards() const { return deadBoards_; }
  long getLongestDeadFrames() const { return longestDeadFrames_; }
  long getFrames() const { return frames_; }
  // Tiles (column, row) of the chain drawn last.
  const std::vector<std::pair<int, int>>& getLastChain() const { return lastChain_; }

 private:
  using Tiles = std::vector<std::pair<int, int>>;
  void step(int frames = 1);
  // The first bomb or rainbow of the board, as a one-tile chain; empty when none.
  Tiles findBomb() const;
  // The longest same-colour path, searched from every cell with a bound on
  // the work; empty when no path of three exists.
  Tiles findLongestChain() const;
  void extend(Tiles& path, std::vector<bool>& used, Tiles& best, int& budget) const;
  // Taps the answer of the game's current dialog; true while a dialog of
  // the game is up (the frame is then the dialog's).
  bool answerDialog();
  // A board without a chain: a wait starts while an enemy stands to repair it.
  void noteDeadBoard();
  void endDeadStretch();

  engine::HeadlessHost& host_;
  std::function<void()> stepFrame_;
  int intervalFrames_;
  long frames_ = 0;
  long lastMoveFrame_ = 0;
  int chains_ = 0;
  int deadBoards_ = 0;
  long deadSince_ = -1;
  long longestDeadFrames_ = 0;
  std::vector<std::pair<int, int>> lastChain_;
};
