/*
 * Lets the player edit a name through a text box kept off screen, while nickLabel_ shows the text.
 * A press on the name area opens the keyboard, and a non-empty change is copied to the label and
 * to the account's Sign. Both buttons and the back key end in finish(), which pops the dialog and
 * then has the main menu scene either send the nickname or enter the menu.
 */
#include "menu/NickInputDialog.h"

#include "account/UserData.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/ui/LayoutLoader.h"
#include "menu/DialogController.h"
#include "menu/LayoutText.h"
#include "menu/MainMenuScene.h"

bool NickInputDialog::init(const std::string& name) {
  if (!BaseDialogLayer::init()) return false;
  group_ = engine::ui::LayoutLoader::loadGroup("menuscene/ui_shurunichen_1.json", -2, true);
  if (!group_) return false;
  setContentTree(group_);
  LayoutText::apply(
      group_, {{"nick_title", "nick_title"}, {"nick_hint", "nick_hint"}, {"btn_cofirm", "nick_confirm"}});
  for (const char* button : {"btn_close", "btn_cofirm"})
    if (auto* widget = group_->getWidgetByName(button))
      widget->addTouchEventListener(this, &BaseDialogLayer::onBtnTouch);
  if (auto* area = group_->getWidgetByName("nickBG")) {
    area->setTouchEnabled(true);
    area->addTouchEventListener(this, &NickInputDialog::onNameAreaTouch);
  }
  nickLabel_ = dynamic_cast<engine::ui::TextLabel*>(group_->getWidgetByName("nickLabel"));
  if (nickLabel_) nickLabel_->setText(name);
  return true;
}

void NickInputDialog::onNameAreaTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
  (void)sender;
  if (type == engine::ui::TouchEventType::Ended) openInput();
}

void NickInputDialog::openInput() {
  // Made at the first press and kept as a child, so later presses reopen the same box; if creation
  // fails, the next press tries again.
  if (!inputBox_) {
    const float width = engine::Director::getInstance()->getVisibleSize().width - 100;
    inputBox_ = engine::ui::TextEntryBox::create(engine::Size(width, 60), "misc/green_edit.png");
    if (!inputBox_) return;
    // Off screen: the keyboard edits it, the name label shows the text.
    inputBox_->setPosition(0, -1000);
    inputBox_->setFont("SongTypeFont", 25);
    inputBox_->setFontColor(engine::Color3B(0, 0, 0));
    inputBox_->setPlaceHolder("Name:");
    inputBox_->setMaxLength(kMaxNameLength);
    inputBox_->setReturnType(engine::ui::TextEntryBox::ReturnType::Done);
    inputBox_->setDelegate(this);
    addChild(inputBox_);
  }
  inputBox_->openKeyboard();
}

void NickInputDialog::editBoxEditingDidBegin(engine::ui::TextEntryBox* box) {
  engine::log("editBox %p DidBegin !", static_cast<void*>(box));
}

void NickInputDialog::editBoxEditingDidEnd(engine::ui::TextEntryBox* box) {
  engine::log("editBox %p DidEnd !", static_cast<void*>(box));
}

void NickInputDialog::editBoxTextChanged(engine::ui::TextEntryBox* box, const std::string& text) {
  engine::log("editBox %p TextChanged, text: %s ", static_cast<void*>(box), text.c_str());
  // An emptied box is ignored: after typing "Al" and deleting the letters one by one, the label
  // and Sign keep "A", the last non-empty text.
  if (text.empty()) return;
  if (nickLabel_) nickLabel_->setText(text);
  UserData::shareUserData()->Sign = text;
}

void NickInputDialog::editBoxReturn(engine::ui::TextEntryBox* box) {
  engine::log("editBox %p was returned !", static_cast<void*>(box));
}

void NickInputDialog::onBtnAnimEnd(engine::ui::Widget* widget) {
  if (widget->getName() == "btn_close") {
    finish(false);
  } else if (widget->getName() == "btn_cofirm") {
    finish(true);
  }
}

void NickInputDialog::keyBackClicked() {
  DialogController* dialogs = DialogController::shareData();
  // The order matters: takeBackKey() is asked only while this dialog is the current one, so a
  // covered dialog does not use up the key.
  if (dialogs->getCurrentDialog() == this && dialogs->takeBackKey()) finish(false);
}

void NickInputDialog::finish(bool sendName) {
  // popDialog() may release the dialog; this reference keeps it alive to the end of the method.
  engine::RefPtr<NickInputDialog> keep(this);
  if (inputBox_) inputBox_->closeKeyboard();
  DialogController::shareData()->popDialog();
  // Asked before shareMainMenuScene(), so that without a main menu scene the dialog just closes.
  if (!MainMenuScene::hasMainMenuScene()) return;
  MainMenuScene* title = MainMenuScene::shareMainMenuScene();
  if (sendName) {
    title->sendModifyNickname(0);
  } else {
    title->enterMenu();  // the proposed name stays
  }
}

void NickInputDialog::onExit() {
  // The box has this dialog as its delegate; clearing it keeps late keyboard events from reaching
  // a dialog that has left the screen.
  if (inputBox_) {
    inputBox_->closeKeyboard();
    inputBox_->setDelegate(nullptr);
  }
  BaseDialogLayer::onExit();
}
