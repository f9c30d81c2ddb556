#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace engine {
class HeadlessHost;
}

// A player for the headless host: whenever the board is idle and the game
// takes touches, and its interval has passed, it draws the first valid chain
// the board's search finds, through real touches. Answers the pause dialog
// by resuming. Deterministic for a fixed seed.
class DemoBot {
 public:
  struct Result {
    int score = 0;
    int gold = 0;
    int chains = 0;
    long frames = 0;        // frames stepped until the result was requested
    bool finished = false;  // the game reached its result request
  };

  DemoBot(engine::HeadlessHost& host, float moveInterval);

  // At least one frame: a chain when one is due, else a plain frame.
  void tick();
  // Ticks until the game has asked for its result, or `maxFrames` passed.
  Result playWholeGame(long maxFrames);

  // Whether the bot would draw now (game running, board idle, interval over).
  bool canMove() const;
  // Draws the next chain if the board has one; false when there is none.
  bool drawChain();

  // Replaces the plain frame step (a benchmark times each frame through it).
  void setFrameStep(std::function<void()> stepFrame) { stepFrame_ = std::move(stepFrame); }

  int getChains() const { return chains_; }
  long getFrames() const { return frames_; }
  // Tiles (column, row) of the chain drawn last.
  const std::vector<std::pair<int, int>>& getLastChain() const { return lastChain_; }

 private:
  void step(int frames = 1);

  engine::HeadlessHost& host_;
  std::function<void()> stepFrame_;
  int intervalFrames_;
  long frames_ = 0;
  long lastMoveFrame_ = 0;
  int chains_ = 0;
  std::vector<std::pair<int, int>> lastChain_;
};
