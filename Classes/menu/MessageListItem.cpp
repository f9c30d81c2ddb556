/*
 * Binds the named widgets of one inbox row once, then switches them to suit the tab in tabType.
 * init() fails on the first missing widget, so the other methods use the pointers unchecked; it
 * also records the layout's height and event text positions. refresh() returns the row to those
 * values and hides the reward marks, so showMark() and fitEventContent() have to come after it
 * each time the row is filled.
 */
#include "menu/MessageListItem.h"

#include <algorithm>

#include "menu/BaseListItem.h"
#include "menu/SysMessageLayer.h"
#include "menu/WidgetText.h"

bool MessageListItem::init(BaseListItem* row) {
  if (!row || !row->getContent()) return false;
  row_ = row;
  engine::ui::Widget* tree = row->getContent();
  // slots and names are paired by index: a widget added to one needs its name at the same place in
  // the other, since the loop counts by names alone.
  engine::ui::Widget** slots[] = {
      &ui_friend_avatar,     &ui_avatar,          &ui_message_btn,   &ui_text_give,
      &ui_text_riceive,      &ui_icon_heart,      &ui_icon_diamond,  &ui_icon_face,
      &ui_icon_pet,          &ui_icon_gold,       &ui_icon_give,     &ui_friend_name,
      &ui_friend_msg,        &ui_sys_msg_content, &ui_sys_msg_title, &ui_event_msg_title,
      &ui_event_msg_content, &ui_divider};
  const char* names[] = {
      "ui_friend_avatar",     "ui_avatar",          "ui_message_btn",   "ui_text_give",
      "ui_text_riceive",      "ui_icon_heart",      "ui_icon_diamond",  "ui_icon_face",
      "ui_icon_pet",          "ui_icon_gold",       "ui_icon_give",     "ui_friend_name",
      "ui_friend_msg",        "ui_sys_msg_content", "ui_sys_msg_title", "ui_event_msg_title",
      "ui_event_msg_content", "ui_divider"};
  for (size_t i = 0; i < sizeof names / sizeof names[0]; ++i) {
    *slots[i] = tree->findByName(names[i]);
    // A row without all its widgets is a broken layout: refuse it whole.
    if (!*slots[i]) return false;
  }
  WidgetText::caption(tree, "ui_message_btn", "msg_accept");
  WidgetText::caption(tree, "ui_text_riceive", "msg_receive");
  WidgetText::caption(tree, "ui_text_give", "msg_give");
  WidgetText::caption(tree, "ui_sys_msg_title", "msg_system_title");
  // Measured before anything can stretch the row; taken after fitEventContent(), the grown height
  // would become the new base.
  layoutHeight_ = row->getSize().height;
  eventTitleY_ = ui_event_msg_title->getPosition().y;
  eventContentY_ = ui_event_msg_content->getPosition().y;
  // The content hangs from its top (anchor y 1) down to a small bottom margin.
  eventRoom_ = eventContentY_ - kBottomMargin;
  return true;
}

std::vector<engine::ui::Widget*> MessageListItem::rewardMarks() const {
  return {ui_text_give, ui_text_riceive, ui_icon_heart, ui_icon_diamond,
          ui_icon_face, ui_icon_pet,     ui_icon_gold,  ui_icon_give};
}

void MessageListItem::show(std::initializer_list<engine::ui::Widget*> widgets, bool visible) {
  for (engine::ui::Widget* w : widgets) w->setVisible(visible);
}

void MessageListItem::showMark(engine::ui::Widget* text, engine::ui::Widget* icon) {
  if (text) text->setVisible(true);
  if (icon) icon->setVisible(true);
}

void MessageListItem::refresh() {
  ui_divider->setVisible(true);
  for (engine::ui::Widget* mark : rewardMarks()) mark->setVisible(false);
  // Back to the layout's height: an event text may have grown the row.
  row_->setSize(engine::Size(row_->getSize().width, layoutHeight_));
  ui_event_msg_title->setPositionY(eventTitleY_);
  ui_event_msg_content->setPositionY(eventContentY_);
  // A tabType outside the four tabs, such as the initial 0, switches no tab widget: only the
  // divider, marks and geometry above are set.
  switch (tabType) {
    case SysMessageLayer::kFriendTab:
      show({ui_friend_avatar, ui_friend_name, ui_friend_msg, ui_message_btn}, true);
      show({ui_sys_msg_content, ui_sys_msg_title, ui_event_msg_title, ui_event_msg_content}, false);
      break;
    case SysMessageLayer::kSystemTab:
    case SysMessageLayer::kPkTab:
      show({ui_message_btn, ui_sys_msg_content, ui_sys_msg_title}, true);
      show({ui_friend_avatar, ui_avatar, ui_friend_name, ui_friend_msg, ui_event_msg_title,
            ui_event_msg_content},
           false);
      break;
    case SysMessageLayer::kEventTab:
      show({ui_event_msg_title, ui_event_msg_content}, true);
      show({ui_friend_avatar, ui_avatar, ui_friend_name, ui_friend_msg, ui_message_btn, ui_sys_msg_content,
            ui_sys_msg_title},
           false);
      break;
    default:
      break;
  }
}

void MessageListItem::fitEventContent(float contentHeight) {
  // With the content at y 100 the room is 92, so a text 120 high gives 28: the row grows by 28 and
  // both event texts move up by 28. The sums start from the layout values, so a second call does
  // not add to the first. A text that fits returns early and leaves an earlier growth in place
  // until refresh().
  const float extra = std::max(0.0f, contentHeight - eventRoom_);
  if (extra <= 0) return;
  row_->setSize(engine::Size(row_->getSize().width, layoutHeight_ + extra));
  ui_event_msg_title->setPositionY(eventTitleY_ + extra);
  ui_event_msg_content->setPositionY(eventContentY_ + extra);
}
