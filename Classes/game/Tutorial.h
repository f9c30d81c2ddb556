#pragma once

#include <string>

#include "engine/2d/Node.h"
#include "engine/armature/Armature.h"

namespace engine {
class Armature;
class LabelTTF;
enum class MovementEventType;
}  // namespace engine

// The tutorial's talking head: a dialog with a head picture and a box whose
// text types itself out one character at a time, plus the flags the lessons
// keep while they run. The dialog goes onto its owner layer; the lesson flow
// itself lives with the screen that shows the lessons.
class Tutorial : public engine::Node {
 public:
  enum DialogPos { Top = 0, Middle = 1, Bottom = 2 };
  static constexpr int kHeadTag = 0;
  static constexpr int kIndicatorTag = 1;
  // Seconds between two typed characters.
  static constexpr float kTypeInterval = 0.02f;
  static constexpr std::size_t kTextCapacity = 256;

  // A tutorial whose dialog will go onto `owner`.
  static Tutorial* create(engine::Node* owner);
  explicit Tutorial(engine::Node* owner);
  ~Tutorial() override;

  // The text key of a lesson (value of the stored tutorial index); empty
  // for a value without a lesson text.
  static std::string textKeyFor(int lesson);
  // Bytes of the UTF-8 character that starts with `first`.
  static int utf8Length(unsigned char first);

  bool isActive() const { return active_; }
  void setActive(bool active) { active_ = active; }
  bool isDialogShown() const { return dialogShown_; }
  bool isWaitTap() const { return waitTap_; }
  void setWaitTap(bool wait) { waitTap_ = wait; }

  void createDialog();
  // The current lesson's text, not typed yet.
  void refreshDialog();
  // `text` to be typed out from nothing (cut at a whole character to fit the
  // typed buffer).
  void setText(const std::string& text);
  // Slides the head in, then opens the box and types the text.
  void showDialog();
  // Opens the box and types the text, the head staying where it is.
  void showDialogIntro();
  void hideDialog();
  // Types the text at once (the box is already open).
  void continueText();
  void setDialogPos(DialogPos pos);
  void showDialogHead();
  void hideDialogHead();
  void showDialogIndicator();
  void hideDialogIndicator();

  void showDialogBg();
  void scheduleShowDialogBG(float dt);
  void showTextSuccessively(engine::Armature* armature, engine::MovementEventType type,
                            const std::string& movement);
  void updateTutorialText(float dt);
  void splitTextSuccessively();

  engine::Node* getDialogNode() const { return dialogNode_.get(); }
  engine::LabelTTF* getTextLabel() const { return textLabel_; }
  engine::Armature* getDialogBox() const { return dialogBox_.get(); }
  const std::string& getShownText() const { return shownText_; }
  const std::string& getFullText() const { return fullText_; }
  bool isTyping() const { return typing_; }

 private:
  void startTyping();

  bool active_ = false;
  bool dialogShown_ = false;
  bool waitTap_ = false;
  // Held here too: the owner's tree may let the dialog go before us.
  engine::RefPtr<engine::Node> dialogNode_;
  engine::LabelTTF* textLabel_ = nullptr;  // a child of the dialog node
  engine::RefPtr<engine::Armature> dialogBox_;
  std::string shownText_;
  std::string fullText_;
  engine::Node* owner_ = nullptr;  // the layer that holds us and the dialog
  bool typing_ = false;
};
