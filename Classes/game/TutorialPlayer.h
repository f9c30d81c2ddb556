#pragma once

#include <functional>
#include <vector>

#include "engine/base/Types.h"

namespace engine {
class HeadlessHost;
class Node;
}  // namespace engine

// A new player going through the tutorial the way a person does, from what
// the screen shows and nothing else: when the pointing hand is shown it
// watches one round of the hand's tour and draws a finger along it; when the
// tutorial's dialog has finished typing it taps the dialog; when the board
// shows undimmed blocks and no guide at all, the tutorial has let go and it
// links the longest chain of touching blocks of one colour it sees, and it
// declines whatever the game offers to sell in a dialog. All through real
// touches of the headless host, frame by frame.
class TutorialPlayer {
 public:
  enum class Move { None, Hand, Dialog, Decline, FreeChain };

  explicit TutorialPlayer(engine::HeadlessHost& host) : host_(host) {}
  // Frames run through `stepFrame` instead of the host's plain step (a host
  // that also waits for the server's answers); the touches still go through
  // the host.
  void setFrameStep(std::function<void()> stepFrame) { stepFrame_ = std::move(stepFrame); }

  // Looks at the screen, acts on it, and steps at least one frame.
  Move tick();
  // Ticks until `done` holds; the frames it took, or -1 after `maxFrames`.
  long playUntil(const std::function<bool()>& done, long maxFrames);

  // ---- what the screen shows (design coordinates) ----
  // The pointing hand's fingertip, when the hand is shown.
  static bool handTip(engine::Vec2* at);
  // The dialog box, when it is shown and its text has finished typing.
  static bool dialogReady(engine::Vec2* at);
  // Block colours seen undimmed, with where they are.
  struct Seen {
    engine::Vec2 at;
    int colour = 0;
  };
  static std::vector<Seen> undimmedBlocks();
  // The close button of a dialog over the game, once it takes a tap.
  static bool offerClose(engine::Vec2* at);
  // The longest chain of touching blocks of one colour (at least three).
  static std::vector<engine::Vec2> findChain(const std::vector<Seen>& blocks);

  int getHandsFollowed() const { return handsFollowed_; }
  int getDialogsTapped() const { return dialogsTapped_; }
  int getFreeChains() const { return freeChains_; }
  int getOffersDeclined() const { return offersDeclined_; }
  long getFrames() const { return frames_; }
  // The finger's points of the last hand followed.
  const std::vector<engine::Vec2>& getLastHandPath() const { return lastHandPath_; }

 private:
  void step(int frames = 1);
  // Watches the hand for one round of its tour; the points it passed.
  std::vector<engine::Vec2> watchHand();

  engine::HeadlessHost& host_;
  std::function<void()> stepFrame_;
  int handsFollowed_ = 0;
  int dialogsTapped_ = 0;
  int freeChains_ = 0;
  int offersDeclined_ = 0;
  long frames_ = 0;
  std::vector<engine::Vec2> lastHandPath_;
};
