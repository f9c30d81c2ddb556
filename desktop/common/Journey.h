#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ScriptedPlayer.h"

// One screen of the journey: what the player does to get there, and what the
// screen shows once it is there. Written as a row of the route's table:
//
//   {"heart-shop", tap("ui_heart_add_btn"), sees("buy_heart_btn")},
struct JourneyStep {
  using Act = std::function<bool(ScriptedPlayer&)>;
  using Sight = std::function<bool(const ScriptedPlayer&)>;
  std::string name;  // of the picture: NN-name.png
  Act act;           // false: the player could not do it (what it needed was not shown)
  Sight arrived;
  int maxFrames = 60 * 30;       // the screen must be there within this many frames
  bool messageExpected = false;  // a message box on the way is part of the screen
  int settleFrames = 60;         // before its picture (appearing animations)
  // A screen the game shows only sometimes (an offer near the high score): when
  // this shows first, the screen is not on today's road and is passed by.
  Sight instead = nullptr;
};

namespace journey {
// What the player does.
JourneyStep::Act nothing();
JourneyStep::Act tap(const std::string& name);
JourneyStep::Act tapNth(const std::string& name, size_t index);
JourneyStep::Act tapPicture(const std::string& file);
JourneyStep::Act back();
// Waits (bounded) until the sight holds: a button that wakes later.
JourneyStep::Act waitUntil(JourneyStep::Sight sight, int maxFrames = 60 * 30);
// Lets a closing dialog or a sliding screen finish (about half a second).
JourneyStep::Act pause(int frames = 40);
// Taps the named field and types the text with the keyboard it opens.
JourneyStep::Act typeInto(const std::string& name, const std::string& text);
// Notes the text the named label shows now (to see it change later).
JourneyStep::Act remember(const std::string& name, std::shared_ptr<std::string> into);
// The acts one after the other, as long as each one could be done.
JourneyStep::Act then(std::vector<JourneyStep::Act> acts);
// Plays the puzzle as a player would, drawing the longest chain it sees
// whenever the board stands still, until `over` shows (or a message box
// does); false when that does not happen within `maxFrames`. A dialog that
// comes up meanwhile is answered: when the first name of a pair of `answers`
// shows, the second is tapped (an offer declined).
using Answers = std::vector<std::pair<std::string, std::string>>;
JourneyStep::Act playUntil(JourneyStep::Sight over, Answers answers = {}, int maxFrames = 60 * 60 * 3);
// Goes through the lessons as a new player does, from what the screen shows:
// follows the pointing hand, taps the lesson's dialog once it has been read,
// and plays on (declining offers) when the lesson lets go; until `done` shows.
JourneyStep::Act followLessons(JourneyStep::Sight done, int maxFrames = 60 * 60 * 10);
// What the screen shows.
JourneyStep::Sight sees(const std::string& name);
JourneyStep::Sight seesPicture(const std::string& file);
JourneyStep::Sight allOf(std::vector<JourneyStep::Sight> sights);
JourneyStep::Sight seesAny(std::vector<std::string> names);
JourneyStep::Sight seesAll(std::vector<std::string> names);
// `name` is shown and `closed` no longer is (a screen come back to).
JourneyStep::Sight backTo(const std::string& name, const std::string& closed);
// The named label shows another text than the one remembered.
JourneyStep::Sight changed(const std::string& name, std::shared_ptr<const std::string> before);
// `name` is not shown (any more).
JourneyStep::Sight gone(const std::string& name);
JourneyStep::Sight seesText(const std::string& name, const std::string& text);
// The puzzle board: at least most of its blocks are on the screen.
JourneyStep::Sight seesBoard();
// The lessons' pointing hand.
JourneyStep::Sight seesHand();
// A lesson's dialog, its text typed out in full.
JourneyStep::Sight seesLesson();
}  // namespace journey

// The player's whole road through the game, as far as this build's screens go.
std::vector<JourneyStep> journeyRoute();

// Plays the steps in order. At each screen: one line on stdout, and the
// screen's picture written by `savePicture` (after the screen has settled) as
// DIR/NN-name.png, then a contact sheet of them all. A screen that does not
// appear, or a message box nobody expected (an error from the server), ends
// the journey with a line saying which screen and why.
class Journey {
 public:
  using SavePicture = std::function<bool(const std::string& path)>;
  using WriteSheet = std::function<bool(const std::vector<std::string>& pictures, const std::string& path)>;
  // The sheet is writeContactSheet's unless given.
  Journey(ScriptedPlayer& player, std::string pictureDir, SavePicture savePicture,
          WriteSheet writeSheet = {});

  // 0 when every screen appeared (or the window was closed), 1 otherwise.
  int run(const std::vector<JourneyStep>& steps);
  const std::vector<std::string>& getPictures() const { return pictures_; }

  // Frames a screen is given to settle by default (appear animations).
  static constexpr int kSettleFrames = 60;

 private:
  // The failure line for a message box nobody expected; empty when none shows.
  std::string unexpectedMessage(const JourneyStep& step) const;
  bool fail(size_t index, const JourneyStep& step, const std::string& why);
  void clearOldPictures() const;

  ScriptedPlayer& player_;
  std::string dir_;
  SavePicture savePicture_;
  WriteSheet writeSheet_;
  std::vector<std::string> pictures_;
};
