#pragma once

#include <vector>

#include "engine/ui/Widget.h"

class BaseListItem;

// The named widgets of one inbox row ("ui_msg_list_item.json") and the tab it
// was last filled for; refresh() shows the widget set of that tab.
class MessageListItem : public engine::Ref {
 public:
  static constexpr float kBottomMargin = 8;

  static MessageListItem* create(BaseListItem* row) { return engine::createAndInit<MessageListItem>(row); }
  bool init(BaseListItem* row);

  // The tab's widgets shown, every reward mark hidden, the row at its
  // layout height again.
  void refresh();
  // Grows the row (upwards) so that an event text of this height fits.
  void fitEventContent(float contentHeight);
  // Shows the mark of a reward: a "receive" or "give" text and its icon.
  void showMark(engine::ui::Widget* text, engine::ui::Widget* icon);

  // Not retained: the row owns its widgets and this record.
  engine::ui::Widget* ui_friend_avatar = nullptr;
  engine::ui::Widget* ui_avatar = nullptr;
  engine::ui::Widget* ui_message_btn = nullptr;
  engine::ui::Widget* ui_text_give = nullptr;
  engine::ui::Widget* ui_text_riceive = nullptr;
  engine::ui::Widget* ui_icon_heart = nullptr;
  engine::ui::Widget* ui_icon_diamond = nullptr;
  engine::ui::Widget* ui_icon_face = nullptr;
  engine::ui::Widget* ui_icon_pet = nullptr;
  engine::ui::Widget* ui_icon_gold = nullptr;
  engine::ui::Widget* ui_icon_give = nullptr;
  engine::ui::Widget* ui_friend_name = nullptr;
  engine::ui::Widget* ui_friend_msg = nullptr;
  engine::ui::Widget* ui_sys_msg_content = nullptr;
  engine::ui::Widget* ui_sys_msg_title = nullptr;
  engine::ui::Widget* ui_event_msg_title = nullptr;
  engine::ui::Widget* ui_event_msg_content = nullptr;
  engine::ui::Widget* ui_divider = nullptr;
  int tabType = 0;

 private:
  std::vector<engine::ui::Widget*> rewardMarks() const;
  void show(std::initializer_list<engine::ui::Widget*> widgets, bool visible);

  BaseListItem* row_ = nullptr;
  float layoutHeight_ = 0;
  float eventTitleY_ = 0, eventContentY_ = 0;
  float eventRoom_ = 0;  // height the event text has in the layout
};
