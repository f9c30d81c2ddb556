#pragma once

#include <string>
#include <vector>

#include "menu/BaseListAdapter.h"

class MessageBase;

// The rows of one inbox tab: friend, system and PK messages with their
// reward marks and accept button, event messages as text only.
class MessageListAdapter : public BaseListAdapter {
 public:
  static constexpr int kEventFontSize = 25;
  static constexpr const char* kRowLayout = "menuscene/ui_msg_list_item.json";

  static MessageListAdapter* create() { return engine::createAndInit<MessageListAdapter>(); }
  using BaseListAdapter::init;
  bool init() { return true; }

  void setTabType(int tab) { tabType = tab; }
  int getTabType() const { return tabType; }

  int getCount() override;
  BaseListItem* getView(int index, BaseListItem* reuse) override;

  // The ids of a tab's messages (1 friend, 2 system, 3 event, 4 PK), none for another value.
  static const std::vector<std::string>* idsOfTab(int tab);
  // The message at a row of a tab, or none.
  static MessageBase* messageAt(int tab, int index);
  // The height an event text gets in a label of width `width`: about one
  // line of the font per width's worth of bytes, and room for the title.
  static int eventTextHeight(const std::string& text, int width);

 private:
  void fillFriendRow(class MessageListItem* item, MessageBase* message, int index);
  void fillSystemRow(class MessageListItem* item, MessageBase* message, int index, bool pk);
  void fillEventRow(class MessageListItem* item, MessageBase* message);
  void wireButton(engine::ui::Widget* button, int index);

  int tabType = 0;
};
