/*
 * Walks a scripted player through a list of steps and takes a picture of each screen reached. The
 * functions in the journey namespace build the closures a step is made of: acts, which do
 * something and return whether it worked, and sights, which test what the screen shows. run()
 * performs a step's act, waits for its sight while watching for unexpected message boxes, lets the
 * screen settle and saves the picture. A contact sheet closes the run. The result is 1 for a
 * failure and 0 for a finished journey or a closed window.
 */
#include "Journey.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <regex>
#include <system_error>

#include "BoardReader.h"
#include "ContactSheet.h"
#include "engine/host/HeadlessHost.h"
#include "game/TutorialPlayer.h"

namespace {

// The message box every screen uses for errors and questions.
constexpr const char* kMessageBox = "confirm_box";
constexpr const char* kMessageText = "TextArea";
constexpr const char* kContactSheet = "contact-sheet.png";
// A board is on the screen when most of its 42 cells show a block.
constexpr size_t kBoardBlocks = 30;
// Frames a message box may stay up before it counts (one closing takes a few).
constexpr int kMessageGraceFrames = 45;
// Frames the board must stand still before the player draws: a third of a
// second, longer than the pauses while a chain is removed block by block (a
// chain drawn in such a pause has left a cell empty for good, and the game
// then never ended).
constexpr int kStillFrames = 20;

// Numbers count from one: index 0 with "title" gives "01-title". clearOldPictures() recognises its
// files by this two-digit prefix, so the two must change together.
std::string numbered(size_t index, const std::string& name) {
  char prefix[8];
  std::snprintf(prefix, sizeof prefix, "%02zu", index + 1);
  return std::string(prefix) + "-" + name;
}

}  // namespace

namespace journey {

JourneyStep::Act nothing() {
  return [](ScriptedPlayer&) { return true; };
}
JourneyStep::Act tap(const std::string& name) {
  return [name](ScriptedPlayer& p) { return p.tap(name); };
}
JourneyStep::Act tapNth(const std::string& name, size_t index) {
  return [name, index](ScriptedPlayer& p) { return p.tapNth(name, index); };
}
JourneyStep::Act tapPicture(const std::string& file) {
  return [file](ScriptedPlayer& p) { return p.tapPicture(file); };
}
JourneyStep::Act back() {
  return [](ScriptedPlayer& p) {
    p.pressBack();
    return true;
  };
}
// The tap comes first to reach the field; if it fails, nothing is typed.
JourneyStep::Act typeInto(const std::string& name, const std::string& text) {
  return [name, text](ScriptedPlayer& p) { return p.tap(name) && p.type(text); };
}
// The text is read when the step runs, not when the list is built. The shared string carries it to
// a later changed().
JourneyStep::Act remember(const std::string& name, std::shared_ptr<std::string> into) {
  return [name, into](ScriptedPlayer& p) {
    *into = p.textOf(name);
    return p.shows(name);
  };
}
JourneyStep::Act waitUntil(JourneyStep::Sight sight, int maxFrames) {
  return [sight, maxFrames](ScriptedPlayer& p) { return p.waitFor([&] { return sight(p); }, maxFrames); };
}
JourneyStep::Act pause(int frames) {
  return [frames](ScriptedPlayer& p) {
    p.frames(frames);
    return !p.isClosed();
  };
}
// Stops at the first act that fails, leaving the rest undone; an empty list succeeds.
JourneyStep::Act then(std::vector<JourneyStep::Act> acts) {
  return [acts](ScriptedPlayer& p) {
    for (const JourneyStep::Act& act : acts)
      if (!act(p)) return false;
    return true;
  };
}
// Each round tries, in this order: ending the game, answering a question, drawing a chain, and
// letting one frame pass. Running out of frames or closing the window gives false.
JourneyStep::Act playUntil(JourneyStep::Sight over, Answers answers, int maxFrames) {
  return [over, answers, maxFrames](ScriptedPlayer& p) {
    BoardReader eyes;
    int still = 0;
    const long until = p.getFrames() + maxFrames;
    while (p.getFrames() < until) {
      // A message box ends the play as a success here; run() then decides whether the step
      // expected it.
      if (over(p) || p.shows(kMessageBox)) return true;
      bool answered = false;
      // At most one reply succeeds per round. If a tap fails, the later entries still get their
      // chance.
      for (const auto& [seen, reply] : answers)
        if (!answered && p.shows(seen)) {
          p.frames(Journey::kSettleFrames);
          answered = p.tap(reply);
        }
      if (answered) continue;
      eyes.look();
      // Counts looks in a row without movement; one moving block starts the count again from zero.
      still = eyes.isStill() ? still + 1 : 0;
      if (still >= kStillFrames) {
        std::vector<engine::Vec2> chain = eyes.findChain();
        if (!chain.empty()) {
          p.draw(chain);
          still = 0;
          continue;
        }
      }
      // Also reached when the board is still but holds no chain, so the search is repeated on the
      // following frames until something changes.
      if (!p.frame()) return false;
    }
    return false;
  };
}

JourneyStep::Act followLessons(JourneyStep::Sight done, int maxFrames) {
  return [done, maxFrames](ScriptedPlayer& p) {
    engine::HeadlessHost fingers;
    TutorialPlayer pupil(fingers);
    // The pupil's frames run through the player, so they are counted there and a closed window is
    // noticed by the check in the loop.
    pupil.setFrameStep([&p] { p.frame(); });
    while (!done(p)) {
      if (p.isClosed() || pupil.getFrames() > maxFrames) return false;
      pupil.tick();
    }
    return true;
  };
}

JourneyStep::Sight seesHand() {
  return [](const ScriptedPlayer&) {
    engine::Vec2 tip;
    return TutorialPlayer::handTip(&tip);
  };
}
JourneyStep::Sight seesLesson() {
  return [](const ScriptedPlayer&) {
    engine::Vec2 box;
    return TutorialPlayer::dialogReady(&box);
  };
}

// A fresh reader for each call is enough, because only the number of blocks matters and not
// whether they stand still.
JourneyStep::Sight seesBoard() {
  return [](const ScriptedPlayer&) {
    BoardReader eyes;
    eyes.look();
    return eyes.getBlocks().size() >= kBoardBlocks;
  };
}

JourneyStep::Sight sees(const std::string& name) {
  return [name](const ScriptedPlayer& p) { return p.shows(name); };
}
JourneyStep::Sight seesPicture(const std::string& file) {
  return [file](const ScriptedPlayer& p) { return p.findPicture(file) != nullptr; };
}
// Both halves are needed: the screen underneath may already show while the closed one is still on
// top of it.
JourneyStep::Sight backTo(const std::string& name, const std::string& closed) {
  return [name, closed](const ScriptedPlayer& p) { return p.shows(name) && !p.shows(closed); };
}
// Needs remember() to have filled the same string earlier. The node must be shown, or the text of
// an absent one could pass for a change.
JourneyStep::Sight changed(const std::string& name, std::shared_ptr<const std::string> before) {
  return [name, before](const ScriptedPlayer& p) { return p.shows(name) && p.textOf(name) != *before; };
}
// Also true before the thing has ever appeared, so an act that opens it should be waited for
// first.
JourneyStep::Sight gone(const std::string& name) {
  return [name](const ScriptedPlayer& p) { return !p.shows(name); };
}
JourneyStep::Sight seesText(const std::string& name, const std::string& text) {
  return [name, text](const ScriptedPlayer& p) { return p.textOf(name) == text; };
}
JourneyStep::Sight allOf(std::vector<JourneyStep::Sight> sights) {
  return [sights](const ScriptedPlayer& p) {
    for (const JourneyStep::Sight& sight : sights)
      if (!sight(p)) return false;
    return true;
  };
}
JourneyStep::Sight seesAny(std::vector<std::string> names) {
  return [names](const ScriptedPlayer& p) {
    for (const std::string& name : names)
      if (p.shows(name)) return true;
    return false;
  };
}
JourneyStep::Sight seesAll(std::vector<std::string> names) {
  return [names](const ScriptedPlayer& p) {
    for (const std::string& name : names)
      if (!p.shows(name)) return false;
    return true;
  };
}

}  // namespace journey

Journey::Journey(ScriptedPlayer& player, std::string pictureDir, SavePicture savePicture,
                 WriteSheet writeSheet)
    : player_(player),
      dir_(std::move(pictureDir)),
      savePicture_(std::move(savePicture)),
      writeSheet_(std::move(writeSheet)) {
  // Only the sheet writer has a default; without a picture saver, run() skips saving.
  if (!writeSheet_)
    writeSheet_ = [](const std::vector<std::string>& pictures, const std::string& path) {
      return writeContactSheet(pictures, path);
    };
}

// An empty result means there is nothing to complain about: no box is up, or the step expects one.
std::string Journey::unexpectedMessage(const JourneyStep& step) const {
  if (step.messageExpected || !player_.shows(kMessageBox)) return "";
  return "the game shows the message \"" + player_.textOf(kMessageText) + "\"";
}

bool Journey::fail(size_t index, const JourneyStep& step, const std::string& why) {
  std::printf("journey: FAILED at %s: %s\n", numbered(index, step.name).c_str(), why.c_str());
  std::printf("journey: the screen shows: %s\n", player_.describeScreen().c_str());
  std::fflush(stdout);
  // The screen as it was, for whoever looks into the failure.
  if (savePicture_) savePicture_(dir_ + "/" + numbered(index, step.name) + "-FAILED.png");
  return false;
}

// Removes "03-shop.png", "03-shop-FAILED.png" and the contact sheet, so that leftovers of a longer
// or failed run don't mix with the new pictures. Other files stay. A folder that cannot be opened
// sets ec and ends the loop at once.
void Journey::clearOldPictures() const {
  namespace fs = std::filesystem;
  static const std::regex picture(R"([0-9][0-9]-.*\.png)");
  std::error_code ec;
  for (fs::directory_iterator it(dir_, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (std::regex_match(name, picture) || name == kContactSheet) fs::remove(it->path(), ec);
  }
}

int Journey::run(const std::vector<JourneyStep>& steps) {
  const auto started = std::chrono::steady_clock::now();
  clearOldPictures();
  pictures_.clear();
  for (size_t i = 0; i < steps.size(); ++i) {
    const JourneyStep& step = steps[i];
    if (!step.act(player_)) {
      // An act also fails when the window closes under it; that is a normal end and not a failed
      // step.
      if (player_.isClosed()) break;
      fail(i, step, "what the player had to touch on the way is not on the screen");
      return 1;
    }
    // A message box still closing from the step before is given a moment.
    std::string message;
    int shownFor = 0;
    bool passedBy = false;
    const bool arrived = player_.waitFor(
        [&] {
          if (step.arrived(player_)) return true;
          // The assignment records that the step was passed by and, being true, ends the wait as a
          // success.
          if (step.instead && step.instead(player_)) return passedBy = true;
          message = unexpectedMessage(step);
          // A box that closes once an answer came is not judged before the answer.
          if (message.empty())
            shownFor = 0;
          else if (!player_.isWaitingForServer())
            ++shownFor;
          // Counts checks with a box up and no answer pending: the 46th ends the wait. Waiting for
          // the server holds the count, and a vanished box resets it.
          return shownFor > kMessageGraceFrames;
        },
        step.maxFrames);
    // The wait succeeds both on arrival and on a lasting box, and shownFor tells them apart. After
    // a timeout the message is kept, so a box still on the screen is reported in place of the
    // frame limit.
    if (arrived && shownFor <= kMessageGraceFrames) message.clear();
    if (player_.isClosed()) break;
    if (!message.empty()) {
      fail(i, step, message);
      return 1;
    }
    if (!arrived) {
      fail(i, step, "it did not appear within " + std::to_string(step.maxFrames) + " frames");
      return 1;
    }
    // No settling and no picture, but the number is used up: if the third step is passed by, the
    // files go from 02 to 04.
    if (passedBy) {
      std::printf("journey: %s not shown this time (frame %ld)\n", numbered(i, step.name).c_str(),
                  player_.getFrames());
      continue;
    }
    // Let it settle (appearing animations), still watching for errors.
    shownFor = 0;
    // The count starts afresh, since a box may also open after the screen has arrived. A closed
    // window ends the loop and is handled below.
    for (int f = 0; f < step.settleFrames && player_.frame(); ++f) {
      message = unexpectedMessage(step);
      if (message.empty())
        shownFor = 0;
      else if (!player_.isWaitingForServer())
        ++shownFor;
      if (shownFor > kMessageGraceFrames) {
        fail(i, step, message);
        return 1;
      }
    }
    if (player_.isClosed()) break;
    const std::string path = dir_ + "/" + numbered(i, step.name) + ".png";
    if (savePicture_ && !savePicture_(path)) {
      std::printf("journey: FAILED at %s: its picture could not be written to %s\n",
                  numbered(i, step.name).c_str(), path.c_str());
      return 1;
    }
    pictures_.push_back(path);
    std::printf("journey: %s (frame %ld) %s\n", numbered(i, step.name).c_str(), player_.getFrames(),
                path.c_str());
    std::fflush(stdout);
  }
  // Each break above leads here. Closing the window counts as success, and no contact sheet is
  // written.
  if (player_.isClosed()) {
    std::printf("journey: the window was closed\n");
    return 0;
  }
  const std::string sheet = dir_ + "/" + kContactSheet;
  // With every step passed by there are no pictures, and the default writer returns false for an
  // empty list, so it is not called.
  if (!pictures_.empty() && !writeSheet_(pictures_, sheet)) {
    std::printf("journey: FAILED: the contact sheet could not be written to %s\n", sheet.c_str());
    return 1;
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::printf("journey: all %zu screens in %.1f s (%ld frames); contact sheet %s\n", pictures_.size(),
              seconds, player_.getFrames(), sheet.c_str());
  return 0;
}
