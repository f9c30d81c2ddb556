#pragma once

#include "engine/network/HttpClient.h"
#include "engine/network/HttpResponse.h"
#include "engine/ui/TouchGroup.h"
#include "menu/BaseMenuLayer.h"
#include "menu/MessageListAdapter.h"

// The inbox: friend, system, event and PK messages in four tabs with unread
// badges, and accepting the gifts of one message or of a whole tab.
class SysMessageLayer : public BaseMenuLayer {
 public:
  static constexpr int kFriendTab = 1;
  static constexpr int kSystemTab = 2;
  static constexpr int kEventTab = 3;
  static constexpr int kPkTab = 4;
  static constexpr int kTouchPriority = -2;
  static constexpr const char* kLayout = "menuscene/ui_sys_message.json";

  static SysMessageLayer* create() { return engine::createAndInit<SysMessageLayer>(); }
  bool init() override;
  // Leaving the inbox keeps what the player has seen.
  void cleanup() override;

  // Draws the tab `messageTab`.
  void refresh();
  void onBtnAnimEnd(engine::ui::Widget* widget) override;
  // Accepts every message marked as received.
  void ReceiveMsgRequest(float dt);
  void onHttpReceiveMsgResponse(engine::HttpClient* client, engine::HttpResponse* response);

  engine::ui::TouchGroup* getWidgets() const { return group_; }
  MessageListAdapter* getAdapter() const { return messageAdapter_.get(); }
  // The tab a tab button shows (its name ends in 1 to 4), 0 for another widget.
  static int tabOfButton(const std::string& name);

  int messageTab = -1;

 private:
  engine::ui::Widget* widget(const char* name) const;
  void refreshBadges();
  void showBadge(const char* badge, const char* number, int unread);
  void showTab(int tab);
  void fitListToBackground(engine::ui::Widget* background);
  void markAndAccept(int tab, int row);

  engine::ui::TouchGroup* group_ = nullptr;  // a child
  engine::RefPtr<MessageListAdapter> messageAdapter_;
};
