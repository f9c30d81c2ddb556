#pragma once

#include <string>

#include "engine/ui/TouchGroup.h"
#include "menu/BaseDialogLayer.h"

// A titled text: the game's help, or one daily notice.
class HelpDialogLayer : public BaseDialogLayer {
 public:
  enum class TitleType { Help = 0, Notice = 1 };

  static HelpDialogLayer* create() { return engine::createAndInit<HelpDialogLayer>(); }
  bool init() override;

  void setTitle(TitleType type);
  void setTitle(int type) { setTitle(static_cast<TitleType>(type)); }
  void refresh(const std::string& text);
  // Called after the close button closed the dialog.
  void setCloseCallback(engine::Callback<engine::Ref*> callback) { closeCallback_ = std::move(callback); }

  void onBtnAnimEnd(engine::ui::Widget* widget) override;

 private:
  engine::ui::TouchGroup* group_ = nullptr;  // in the content
  engine::Callback<engine::Ref*> closeCallback_;
};
