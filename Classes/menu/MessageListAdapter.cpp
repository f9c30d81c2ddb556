/*
 * Turns the inbox's id lists into list rows. The selected tab picks an id list, a row index picks
 * an id in it, and the inbox supplies the message for that id. Rows are reused where possible: the
 * row's item is refreshed for the tab and then filled by the method for that kind of message. Set
 * the tab before the list asks for rows, since the count and the filling both depend on it.
 */
#include "menu/MessageListAdapter.h"

#include <cstdlib>

#include "account/SysMessage.h"
#include "account/SysMessageEvent.h"
#include "account/SysMessageFriend.h"
#include "account/UserData.h"
#include "account/UserMessageData.h"
#include "engine/base/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/TextLabel.h"
#include "menu/BaseListItem.h"
#include "menu/BaseMenuLayer.h"
#include "menu/MessageListItem.h"
#include "menu/SysMessageLayer.h"
#include "menu/WidgetText.h"

// Returns a pointer to the inbox's own list, not a copy, so later changes to the inbox show
// through it. The initial tab value 0 matches no case, which makes the count 0.
const std::vector<std::string>* MessageListAdapter::idsOfTab(int tab) {
  UserMessageData* inbox = UserMessageData::shareMessageData();
  switch (tab) {
    case SysMessageLayer::kFriendTab:
      return &inbox->friendIds;
    case SysMessageLayer::kSystemTab:
      return &inbox->systemIds;
    case SysMessageLayer::kEventTab:
      return &inbox->eventIds;
    case SysMessageLayer::kPkTab:
      return &inbox->pkIds;
    default:
      return nullptr;
  }
}

MessageBase* MessageListAdapter::messageAt(int tab, int index) {
  const std::vector<std::string>* ids = idsOfTab(tab);
  // The negative test must come before the cast, which would turn -1 into a huge unsigned number.
  if (!ids || index < 0 || static_cast<size_t>(index) >= ids->size()) return nullptr;
  // Ids are kept as text but looked up as numbers; text that does not start with a number becomes
  // 0.
  return UserMessageData::shareMessageData()->getMessage(std::atoi((*ids)[index].c_str()));
}

int MessageListAdapter::eventTextHeight(const std::string& text, int width) {
  // Guards the division below against a label that has no width yet.
  if (width <= 0) return 50;
  // Example: 100 bytes at width 500 give 100 * 25 / 500 = 5 lines, then 5 * 25 + 50 = 175. The
  // division drops the remainder, so 30 bytes give 1 line and 75. Bytes are counted, so a
  // character of several UTF-8 bytes counts several times.
  return static_cast<int>(text.size()) * kEventFontSize / width * kEventFontSize + 50;
}

int MessageListAdapter::getCount() {
  const std::vector<std::string>* ids = idsOfTab(tabType);
  return ids ? static_cast<int>(ids->size()) : 0;
}

BaseListItem* MessageListAdapter::getView(int index, BaseListItem* reuse) {
  BaseListItem* row = reuse;
  MessageListItem* item = row ? dynamic_cast<MessageListItem*>(row->getRowData()) : nullptr;
  // Covers both no row to reuse and a reused row whose data is not a message item; either way a
  // new row is built, and its item is stored as row data to be found next time.
  if (!item) {
    row = BaseListItem::create(kRowLayout);
    item = row ? MessageListItem::create(row) : nullptr;
    if (!item) {
      engine::log("MessageListAdapter: the row layout %s cannot be used", kRowLayout);
      return nullptr;
    }
    row->setRowData(item);
  }
  // The order matters: the item gets its tab first, is refreshed for it, and only then takes this
  // message's contents.
  item->tabType = tabType;
  item->refresh();
  // The last row has no divider below it: with 5 messages that is index 4. Done before the message
  // lookup, so it also holds for a row without a message.
  if (index == getCount() - 1) item->ui_divider->setVisible(false);

  MessageBase* message = messageAt(tabType, index);
  if (!message) return row;  // an id without its message: an empty row of the tab
  switch (tabType) {
    case SysMessageLayer::kFriendTab:
      fillFriendRow(item, message, index);
      break;
    case SysMessageLayer::kSystemTab:
    case SysMessageLayer::kPkTab:
      fillSystemRow(item, message, index, tabType == SysMessageLayer::kPkTab);
      break;
    case SysMessageLayer::kEventTab:
      fillEventRow(item, message);
      break;
    default:
      break;
  }
  return row;
}

void MessageListAdapter::wireButton(engine::ui::Widget* button, int index) {
  button->setTouchEnabled(true);
  // The tag carries the row index with the touch event. It is set on each fill, because a reused
  // row may now stand at another index.
  button->setTag(index);
  // Without an owner layer the button is tagged but gets no listener.
  if (BaseMenuLayer* owner = getOwnerLayer())
    button->addTouchEventListener(owner, &BaseMenuLayer::onBtnTouch);
}

void MessageListAdapter::fillFriendRow(MessageListItem* item, MessageBase* message, int index) {
  wireButton(item->ui_message_btn, index);
  auto* fromFriend = dynamic_cast<SysMessageFriend*>(message);
  // The sender is null when the message is of another type or the friend is not found; the row
  // then has an empty name and no picture, but still shows its text.
  Friend* sender =
      fromFriend ? UserData::shareUserData()->getFriendData(fromFriend->fromPlatformId) : nullptr;
  // A reused row must not keep the last sender's face or name.
  item->ui_avatar->setVisible(false);
  WidgetText::set(item->ui_friend_name, sender ? sender->name : std::string());
  // Pictures of the package only; a web address stays with the default avatar.
  if (sender && !sender->avatar.empty() && sender->avatar.find("://") == std::string::npos) {
    if (auto* avatar = dynamic_cast<engine::ui::ImageView*>(item->ui_avatar)) {
      // The stored avatar is a file name under menuscene/, so "a.png" loads "menuscene/a.png". The
      // view is shown again only after a picture is set.
      avatar->loadTexture("menuscene/" + sender->avatar);
      avatar->setVisible(true);
    }
  }
  WidgetText::set(item->ui_friend_msg, message->text);
  // Kind 0 stands in for a message of another type. Kinds without a case, such as 4, call no
  // showMark; kind 7 is the one that uses the give text instead of the receive text.
  switch (fromFriend ? fromFriend->kind : 0) {
    case 1:
      item->showMark(item->ui_text_riceive, item->ui_icon_heart);
      break;
    case 2:
      item->showMark(item->ui_text_riceive, item->ui_icon_gold);
      break;
    case 3:
      item->showMark(item->ui_text_riceive, item->ui_icon_diamond);
      break;
    case 5:
      item->showMark(item->ui_text_riceive, item->ui_icon_pet);
      break;
    case 6:
      item->showMark(item->ui_text_riceive, item->ui_icon_face);
      break;
    case 7:
      item->showMark(item->ui_text_give, item->ui_icon_give);
      break;
    default:
      break;
  }
}

void MessageListAdapter::fillSystemRow(MessageListItem* item, MessageBase* message, int index, bool pk) {
  wireButton(item->ui_message_btn, index);
  WidgetText::set(item->ui_sys_msg_content, message->text);
  auto* system = dynamic_cast<SysMessage*>(message);
  // These kinds are numbered differently from the friend ones: a heart is 5 here but 1 there, and
  // gold is 1 here but 2 there. The two switches therefore cannot share a table.
  switch (system ? system->kind : 0) {
    case 5:
      item->showMark(item->ui_text_riceive, item->ui_icon_heart);
      break;
    case 2:
      item->showMark(item->ui_text_riceive, item->ui_icon_diamond);
      break;
    case 4:
      item->showMark(item->ui_text_riceive, item->ui_icon_pet);
      break;
    case 1:
      item->showMark(item->ui_text_riceive, item->ui_icon_gold);
      break;
    default:
      // An unlisted kind still gets the receive text, with a diamond on the PK tab and no icon on
      // the system tab.
      item->showMark(item->ui_text_riceive, pk ? item->ui_icon_diamond : nullptr);
      break;
  }
}

void MessageListAdapter::fillEventRow(MessageListItem* item, MessageBase* message) {
  auto* event = dynamic_cast<SysMessageEvent*>(message);
  auto* title = dynamic_cast<engine::ui::TextLabel*>(item->ui_event_msg_title);
  auto* content = dynamic_cast<engine::ui::TextLabel*>(item->ui_event_msg_content);
  if (title) {
    title->setFontSize(kEventFontSize);
    // A message that is not an event clears the title, so a reused row does not keep the previous
    // one.
    title->setText(event ? event->title : std::string());
  }
  if (!content) return;
  content->setFontSize(kEventFontSize);
  content->setText(message->text);
  // The label's present width is kept and only the height changes, so filling a reused row again
  // does not alter its width.
  const int width = static_cast<int>(content->getSize().width);
  const int height = eventTextHeight(message->text, width);
  content->setTextAreaSize(engine::Size(static_cast<float>(width), static_cast<float>(height)));
  content->setSize(engine::Size(static_cast<float>(width), static_cast<float>(height)));
  // The row gets the same height as the text area and the label, which keeps the three in
  // agreement.
  item->fitEventContent(static_cast<float>(height));
}
