/*
 * Builds a dialog of a head picture, a box and a text label, and types a text into the label one
 * character per tick. createDialog makes the nodes, setText stores the full text and empties the
 * typed part, and a show call opens the box, whose finished animation starts the typing. Each tick
 * lengthens shownText_ until it equals fullText_, and then the small triangle appears. Set the
 * text before showing the dialog, because setText stops typing that is under way.
 */
#include "game/Tutorial.h"

#include <functional>

#include "app/LocalSettings.h"
#include "app/Utils.h"
#include "config/TextLoader.h"
#include "engine/2d/DrawNode.h"
#include "engine/2d/LabelTTF.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/base/Log.h"

namespace {

constexpr const char* kBoxArmature = "ui_dialogbox01_aticon";
// Indexed by DialogPos, so the order must match the enum: Top is 830, Middle 640, Bottom 20.
constexpr float kDialogY[] = {830, 640, 20};
constexpr float kBoxY = 30;
constexpr float kTextWidth = 480;
constexpr float kFontSize = 25;
constexpr float kHeadSlideTime = 0.25f;
constexpr float kBoxShowDelay = 0.1f;

// Lesson numbers start at 1 and the array at 0, so lesson 3 reads entry 2, tutorial_block3. A key
// inserted in the middle would shift every later lesson away from the numbers TutorialLessons
// uses.
const char* const kLessonKeys[] = {"tutorial_intro1",        "tutorial_intro2",      "tutorial_block3",
                                   "tutorial_block7",        "tutorial_bomb",        "tutorial_block10",
                                   "tutorial_nuclearbomb",   "tutorial_rainbow",     "tutorial_fever",
                                   "tutorial_feverEnd",      "tutorial_petentry",    "tutorial_petlottery",
                                   "tutorial_petequipt",     "tutorial_petattack",   "tutorial_petattackdic",
                                   "tutorial_petattackover", "tutorial_bulletupdate"};
constexpr int kLessons = sizeof(kLessonKeys) / sizeof(kLessonKeys[0]);

}  // namespace

// The result is autoreleased, so the caller must keep its own reference; TutorialLessons holds it
// in a RefPtr.
Tutorial* Tutorial::create(engine::Node* owner) {
  auto* tutorial = new Tutorial(owner);
  if (!tutorial->init()) {
    delete tutorial;
    return nullptr;
  }
  tutorial->autorelease();
  return tutorial;
}

Tutorial::Tutorial(engine::Node* owner) : owner_(owner) {}

Tutorial::~Tutorial() {
  // The box outlives us on the owner's tree: its callback must not reach us.
  if (dialogBox_ && dialogBox_->getAnimation()) dialogBox_->getAnimation()->clearEventCallbacks();
}

std::string Tutorial::textKeyFor(int lesson) {
  if (lesson < 1 || lesson > kLessons) return "";
  return kLessonKeys[lesson - 1];
}

// The bounds follow the UTF-8 lead bytes: 228 (0xE4) gives 3. A continuation byte (128 to 191)
// counts as 1, so a loop stepping through a text moves on by at least one byte.
int Tutorial::utf8Length(unsigned char first) {
  if (first < 192) return 1;
  if (first < 224) return 2;
  if (first < 240) return 3;
  if (first <= 247) return 4;
  if (first <= 251) return 5;
  return 6;
}

void Tutorial::createDialog() {
  if (dialogNode_) return;
  Utils::loadArmature("misc/ui_dialogbox01_aticon0.png", "misc/ui_dialogbox01_aticon0.plist",
                      "misc/ui_dialogbox01_aticon.ExportJson");
  dialogBox_ = engine::Armature::create(kBoxArmature);
  if (!dialogBox_) engine::log("Tutorial: no dialog box armature; the text shows without it");

  dialogNode_ = engine::Node::create();
  engine::Sprite* head = engine::Sprite::create("gamescene/ui_bighead01.png");
  head->setAnchorPoint(engine::Vec2(0, 0));
  head->setPosition(engine::Vec2(0, 0));
  dialogNode_->addChild(head, 0, kHeadTag);

  // The box starts at the head's right edge, and the text and the triangle are placed from the
  // same corner. With a head 200 wide, box is (200, 30) and the triangle's tip lies at (655, 60).
  const engine::Vec2 box(head->getPositionX() + head->getContentSize().width, kBoxY);
  const float boxHeight = dialogBox_ ? dialogBox_->getContentSize().height : 0;
  if (dialogBox_) {
    dialogBox_->setAnchorPoint(engine::Vec2(0, 0));
    dialogBox_->setPosition(box);
    // This event is what leads from the opening box to the typing. The lambda holds a bare this,
    // so the destructor has to clear it.
    dialogBox_->getAnimation()->setMovementEventCallFunc(engine::ArmatureAnimation::MovementCallback(
        std::function<void(engine::Armature*, engine::MovementEventType, const std::string&)>(
            [this](engine::Armature* armature, engine::MovementEventType type, const std::string& movement) {
              showTextSuccessively(armature, type, movement);
            })));
    dialogNode_->addChild(dialogBox_.get());
  }

  textLabel_ = engine::LabelTTF::create("", "Arial", kFontSize, engine::Size(kTextWidth, 0),
                                        engine::TextAlignment::Left);
  textLabel_->setFontFillColor(engine::Color3B(0, 0, 0));
  textLabel_->setAnchorPoint(engine::Vec2(0, 0.5f));
  textLabel_->setPosition(engine::Vec2(box.x, box.y + 100 + boxHeight * 0.5f));
  dialogNode_->addChild(textLabel_);

  engine::DrawNode* more = engine::DrawNode::create();
  more->drawTriangle(engine::Vec2(box.x + 448, box.y + 40), engine::Vec2(box.x + 462, box.y + 40),
                     engine::Vec2(box.x + 455, box.y + 30), engine::Color4F{0, 0, 0, 1});
  more->setVisible(false);
  dialogNode_->addChild(more, 0, kIndicatorTag);

  if (owner_) owner_->addChild(dialogNode_.get());
  shownText_.clear();
}

void Tutorial::refreshDialog() {
  setText(TextLoader::shareTextLoader()->getString(textKeyFor(LocalSettings::getTutorialIndex())));
}

void Tutorial::setText(const std::string& text) {
  fullText_ = text;
  // The typed part lives in a fixed buffer: a longer text stops at a whole character.
  if (fullText_.size() >= kTextCapacity) {
    // end stays on a character boundary below the capacity. With 100 characters of 3 bytes it
    // stops at 255, as the next step would give 258, and 85 characters remain.
    std::size_t end = 0;
    while (end < fullText_.size()) {
      const std::size_t next = end + utf8Length(static_cast<unsigned char>(fullText_[end]));
      if (next >= kTextCapacity) break;
      end = next;
    }
    fullText_.resize(end);
  }
  shownText_.clear();
  typing_ = false;
  // Ticks left over from the previous text would otherwise type the new one before the box has
  // opened.
  unschedule(&Tutorial::updateTutorialText);
  hideDialogIndicator();
  if (textLabel_) textLabel_->setString(shownText_);
}

void Tutorial::showDialog() {
  if (!dialogNode_) return;
  dialogShown_ = true;
  dialogNode_->setVisible(true);
  if (textLabel_) textLabel_->setVisible(false);
  engine::Node* head = dialogNode_->getChildByTag(kHeadTag);
  if (!head) {
    showDialogBg();
    return;
  }
  // A slide still running would reach its end too and open the box a second time.
  head->stopAllActions();
  head->runAction(engine::Sequence::create({engine::MoveTo::create(kHeadSlideTime, engine::Vec2(0, 0)),
                                            engine::CallFunc::create(this, &Tutorial::showDialogBg)}));
}

void Tutorial::showDialogIntro() {
  if (!dialogNode_) return;
  dialogShown_ = true;
  dialogNode_->setVisible(true);
  if (textLabel_) textLabel_->setVisible(false);
  showDialogBg();
}

void Tutorial::showDialogBg() {
  // Without a box, or when its animation does not start, no movement event will come to begin the
  // typing, so it begins here.
  if (!dialogBox_ || !dialogBox_->getAnimation()->playByIndex(0, 0)) {
    if (dialogBox_) dialogBox_->setVisible(true);
    continueText();
    return;
  }
  scheduleOnce(&Tutorial::scheduleShowDialogBG, kBoxShowDelay);
}

void Tutorial::scheduleShowDialogBG(float /*dt*/) {
  if (dialogBox_ && dialogShown_) dialogBox_->setVisible(true);
}

void Tutorial::showTextSuccessively(engine::Armature* /*armature*/, engine::MovementEventType type,
                                    const std::string& /*movement*/) {
  // The text waits for the end of the movement. A repeated LoopComplete does not retype a finished
  // text: shownText_ is kept, so the next tick just ends the typing again.
  if (type != engine::MovementEventType::Complete && type != engine::MovementEventType::LoopComplete) return;
  startTyping();
}

void Tutorial::continueText() { startTyping(); }

void Tutorial::startTyping() {
  if (textLabel_) textLabel_->setVisible(true);
  typing_ = true;
  schedule(&Tutorial::updateTutorialText, kTypeInterval);
}

// The last character and the end of typing share a tick, and an empty text ends on its first one.
// At 0.02 seconds a tick, 50 characters take about a second.
void Tutorial::updateTutorialText(float /*dt*/) {
  if (shownText_ != fullText_) {
    splitTextSuccessively();
    if (textLabel_) textLabel_->setString(shownText_);
  }
  if (shownText_ == fullText_) {
    unschedule(&Tutorial::updateTutorialText);
    typing_ = false;
    showDialogIndicator();
  }
}

void Tutorial::splitTextSuccessively() {
  // A text that does not continue the typed part starts again from nothing.
  if (fullText_.compare(0, shownText_.size(), shownText_) != 0) shownText_.clear();
  const std::size_t at = shownText_.size();
  if (at >= fullText_.size()) return;
  const std::size_t length = utf8Length(static_cast<unsigned char>(fullText_[at]));
  // append stops at the end of the string, so a character cut short there adds just the bytes that
  // exist.
  shownText_.append(fullText_, at, length);
}

void Tutorial::hideDialog() {
  if (dialogBox_) {
    dialogBox_->getAnimation()->stop();
    dialogBox_->setVisible(false);
  }
  // Hiding within the 0.1 second delay must also cancel the call that would show the box.
  unschedule(&Tutorial::scheduleShowDialogBG);
  if (dialogNode_) {
    dialogNode_->setVisible(false);
    if (engine::Node* head = dialogNode_->getChildByTag(kHeadTag)) {
      head->stopAllActions();
      // Parks the head one width to the left, which gives the next showDialog a distance to slide
      // it in from.
      head->setPositionX(-head->getContentSize().width);
    }
  }
  dialogShown_ = false;
}

void Tutorial::setDialogPos(DialogPos pos) {
  if (dialogNode_) dialogNode_->setPosition(engine::Vec2(0, kDialogY[pos]));
}

// Changes visibility alone. A hidden head still runs its slide in showDialog, and the end of that
// slide still opens the box.
void Tutorial::showDialogHead() {
  if (engine::Node* head = dialogNode_ ? dialogNode_->getChildByTag(kHeadTag) : nullptr)
    head->setVisible(true);
}

void Tutorial::hideDialogHead() {
  if (engine::Node* head = dialogNode_ ? dialogNode_->getChildByTag(kHeadTag) : nullptr)
    head->setVisible(false);
}

// TutorialPlayer takes this mark as the sign that the text is complete and the dialog can be
// tapped.
void Tutorial::showDialogIndicator() {
  if (engine::Node* more = dialogNode_ ? dialogNode_->getChildByTag(kIndicatorTag) : nullptr)
    more->setVisible(true);
}

void Tutorial::hideDialogIndicator() {
  if (engine::Node* more = dialogNode_ ? dialogNode_->getChildByTag(kIndicatorTag) : nullptr)
    more->setVisible(false);
}
