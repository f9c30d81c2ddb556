#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Types.h"
#include "engine/host/HeadlessHost.h"

namespace engine {
class Node;
}

// Plays the game the way a person does, and nothing more: it looks at what
// the running scene shows (nodes found by name, only when they and all their
// parents are visible), puts a finger on their place on the screen through
// the touch dispatcher, draws with the finger, presses the back key, and
// waits, frame by frame and for a bounded number of frames, for the screen to
// change. It never calls into the game.
class ScriptedPlayer {
 public:
  // Runs one frame of the game; false once the player closed the window.
  using FrameStep = std::function<bool()>;
  explicit ScriptedPlayer(FrameStep step);

  // One frame. While a request is on its way the frame waits a moment first:
  // the server answers in real time, and the game should not race ahead of it.
  bool frame();
  void frames(int count);
  long getFrames() const { return frames_; }
  // A request is on its way (the screen shows its waiting indicator).
  bool isWaitingForServer() const;
  bool isClosed() const { return closed_; }

  // The first node of that name the screen shows (depth first, children drawn
  // last first, as a finger would meet them); none when it is not shown.
  engine::Node* find(const std::string& name) const;
  bool shows(const std::string& name) const { return find(name) != nullptr; }
  // Every shown node of that name, in the order they are drawn (a list's rows top to bottom).
  std::vector<engine::Node*> findAll(const std::string& name) const;
  // The first shown picture drawn from that file of the package (a button
  // without a name is known by its look), e.g. "menuscene/start.png".
  engine::Node* findPicture(const std::string& file) const;
  // The text of the shown label of that name; empty when none is shown.
  std::string textOf(const std::string& name) const;
  // The middle of a node on the screen (design coordinates).
  static engine::Vec2 middleOf(const engine::Node* node);

  // Frames until `shown` holds (checked before each frame); false when it did
  // not within `maxFrames`, or the window was closed. Frames while a request
  // is on its way are not counted (up to the player's patience with the server).
  bool waitFor(const std::function<bool()>& shown, int maxFrames);
  bool waitForName(const std::string& name, int maxFrames) {
    return waitFor([&] { return shows(name); }, maxFrames);
  }

  // Touches and keys wait first while a request is on its way (the screen
  // shows its waiting indicator then).
  // A finger down and up on the named node; false when it is not shown.
  bool tap(const std::string& name);
  // The `index`th (from 0) of the shown nodes of that name.
  bool tapNth(const std::string& name, size_t index);
  bool tapPicture(const std::string& file);
  void tapAt(const engine::Vec2& point);
  // A finger drawn through the points, one frame apart, lifted at the last.
  void draw(const std::vector<engine::Vec2>& points);
  void pressBack();
  // Types into the text box being edited (the platform's keyboard) and
  // presses its return key; false when no box is being edited.
  bool type(const std::string& text);

  // The names of the shown nodes, topmost first, for a failure report.
  std::string describeScreen() const;

 private:
  void waitForAnswers();

  FrameStep step_;
  engine::HeadlessHost fingers_;
  long frames_ = 0;
  bool closed_ = false;
};
