#pragma once

#include <string>

#include "engine/ui/TextEntryBox.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/TouchGroup.h"
#include "menu/BaseDialogLayer.h"

// The new guest's name: shows the name the server proposed, lets the player
// type another (the text-input box opens the keyboard) and sends it, or keeps
// the proposed one.
class NickInputDialog : public BaseDialogLayer, public engine::ui::TextEntryDelegate {
 public:
  static constexpr int kMaxNameLength = 11;

  static NickInputDialog* create(const std::string& name) {
    return engine::createAndInit<NickInputDialog>(name);
  }
  bool init(const std::string& name);

  void onBtnAnimEnd(engine::ui::Widget* widget) override;
  // The back key keeps the proposed name, as the close button does.
  void keyBackClicked() override;
  void onExit() override;

  void editBoxEditingDidBegin(engine::ui::TextEntryBox* box) override;
  void editBoxEditingDidEnd(engine::ui::TextEntryBox* box) override;
  void editBoxTextChanged(engine::ui::TextEntryBox* box, const std::string& text) override;
  void editBoxReturn(engine::ui::TextEntryBox* box) override;

  engine::ui::TouchGroup* getWidgets() const { return group_; }
  // None until the name area was first pressed.
  engine::ui::TextEntryBox* getInputBox() const { return inputBox_; }

 private:
  void onNameAreaTouch(engine::Ref* sender, engine::ui::TouchEventType type);
  void openInput();
  void finish(bool sendName);

  engine::ui::TouchGroup* group_ = nullptr;       // in the content
  engine::ui::TextLabel* nickLabel_ = nullptr;    // in the group
  engine::ui::TextEntryBox* inputBox_ = nullptr;  // a child, made on first use
};
