/*
 * Shows a text layout as a dialog, switching two title widgets so that one is visible at a time,
 * and tells its opener once the close button has done its work. init must have loaded the group
 * before the title or the text can be set.
 */
#include "menu/HelpDialogLayer.h"

#include "engine/ui/LayoutLoader.h"
#include "engine/ui/TextLabel.h"
#include "menu/DialogController.h"

bool HelpDialogLayer::init() {
  if (!BaseDialogLayer::init()) return false;
  group_ = engine::ui::LayoutLoader::loadGroup("menuscene/ui_help_info.json", -2, true);
  if (!group_) return false;
  setContentTree(group_);
  if (auto* close = group_->getWidgetByName("ui_close_btn"))
    close->addTouchEventListener(this, &BaseDialogLayer::onBtnTouch);
  setTitle(TitleType::Help);
  return true;
}

void HelpDialogLayer::setTitle(TitleType type) {
  const bool notice = type == TitleType::Notice;
  if (auto* help = group_->getWidgetByName("ui_title_help")) help->setVisible(!notice);
  if (auto* title = group_->getWidgetByName("ui_title_notice")) title->setVisible(notice);
}

void HelpDialogLayer::refresh(const std::string& text) {
  if (auto* info = dynamic_cast<engine::ui::TextLabel*>(group_->getWidgetByName("ui_info")))
    info->setText(text);
}

void HelpDialogLayer::onBtnAnimEnd(engine::ui::Widget* widget) {
  if (widget->getName() != "ui_close_btn") return;
  // Popping may drop the last other reference to this dialog, so keep holds it alive until the
  // callback has run with it.
  engine::RefPtr<HelpDialogLayer> keep(this);
  DialogController::shareData()->popDialog();
  // A copy: the callback may install the next notice's own.
  engine::Callback<engine::Ref*> callback = closeCallback_;
  if (callback) callback(this);
}
