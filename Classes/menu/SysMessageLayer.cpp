/*
 * Runs the inbox screen over the shared UserMessageData store. A tab button sets messageTab and
 * calls refresh(), which updates the seen counts, redraws badges, tab pictures and background, and
 * hands the tab to the list adapter. Accepting marks messages as received in the store first, then
 * sends one request and puts up a wait notice. The response handler takes the notice down and
 * refreshes if the layer still has a parent.
 */
#include "menu/SysMessageLayer.h"

#include <cmath>

#include "account/UserMessageData.h"
#include "config/TextLoader.h"
#include "engine/base/Log.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/ScrollView.h"
#include "menu/ConfirmDialog.h"
#include "menu/DialogController.h"
#include "menu/MenuController.h"
#include "menu/MenuScene.h"
#include "menu/MessageListAdapter.h"
#include "menu/WidgetText.h"
#include "net/HttpReceiveMsgRequest.h"

namespace {

// Tab buttons and "selected" pictures 1 to 4 stand for these tabs.
constexpr int kTabOfWidget[] = {0, SysMessageLayer::kPkTab, SysMessageLayer::kFriendTab,
                                SysMessageLayer::kEventTab, SysMessageLayer::kSystemTab};

// The reverse of kTabOfWidget, so the two have to change together. The system tab and any unknown
// value fall to picture 4.
const char* selectedPictureOf(int tab) {
  switch (tab) {
    case SysMessageLayer::kPkTab:
      return "ui_tab_select_1";
    case SysMessageLayer::kFriendTab:
      return "ui_tab_select_2";
    case SysMessageLayer::kEventTab:
      return "ui_tab_select_3";
    default:
      return "ui_tab_select_4";
  }
}

}  // namespace

// Accepts just the prefix plus one character from 1 to 4: "ui_tab_normal_2" gives n = 2 and so
// kFriendTab, whose value is 1. The number in the name is therefore not the tab's value. 0 can
// mean "no tab button" because the tab values start at 1.
int SysMessageLayer::tabOfButton(const std::string& name) {
  const std::string prefix = "ui_tab_normal_";
  if (name.size() != prefix.size() + 1 || name.compare(0, prefix.size(), prefix) != 0) return 0;
  const int n = name.back() - '0';
  return n >= 1 && n <= 4 ? kTabOfWidget[n] : 0;
}

bool SysMessageLayer::init() {
  if (!BaseMenuLayer::init()) return false;
  group_ = engine::ui::LayoutLoader::loadGroup(kLayout, kTouchPriority, true);
  if (!group_) return false;
  group_->setPosition(0, 0);
  addChild(group_);
  engine::ui::Widget* root = group_->getRootWidget();
  for (const char* name :
       {"ui_close_btn", "ui_tab_normal_1", "ui_tab_normal_2", "ui_tab_normal_3", "ui_tab_normal_4"})
    if (engine::ui::Widget* button = widget(name)) {
      button->setTouchEnabled(true);
      button->addTouchEventListener(this, &BaseMenuLayer::onBtnTouch);
    }
  // Tab buttons take no press animation (tag -1); the "selected" pictures take no touch.
  for (const char* name : {"ui_tab_normal_1", "ui_tab_normal_2", "ui_tab_normal_3", "ui_tab_normal_4"})
    if (engine::ui::Widget* button = widget(name)) button->setTag(-1);
  for (const char* name : {"ui_tab_select_1", "ui_tab_select_2", "ui_tab_select_3", "ui_tab_select_4"})
    if (engine::ui::Widget* picture = widget(name)) picture->setTouchEnabled(false);
  WidgetText::caption(root, "ui_title", "msg_title");
  WidgetText::caption(root, "ui_tab_text_1", "msg_tab_pk");
  WidgetText::caption(root, "ui_tab_text_2", "msg_tab_friend");
  WidgetText::caption(root, "ui_tab_text_3", "msg_tab_event");
  WidgetText::caption(root, "ui_tab_text_4", "msg_tab_system");
  WidgetText::caption(root, "ui_receive_btn", "msg_receive_all");

  refreshBadges();

  auto* list = dynamic_cast<engine::ui::ScrollView*>(widget("ui_msg_list"));
  if (!list) {
    engine::log("SysMessageLayer: %s has no message list", kLayout);
    return false;
  }
  // The adapter has to be ready before refresh(), which skips the list without one.
  messageAdapter_ = MessageListAdapter::create();
  messageAdapter_->init(list, this);

  // Opening the inbox counts the PK messages as seen at once, since refresh() marks the shown tab.
  messageTab = kPkTab;
  refresh();
  return true;
}

void SysMessageLayer::cleanup() {
  UserMessageData::shareMessageData()->saveUserMessageInfo();
  BaseMenuLayer::cleanup();
}

engine::ui::Widget* SysMessageLayer::widget(const char* name) const {
  return group_ ? group_->getWidgetByName(name) : nullptr;
}

void SysMessageLayer::showBadge(const char* badge, const char* number, int unread) {
  engine::ui::Widget* mark = widget(badge);
  // The number is written only when the badge will show; at zero or below it keeps its old text
  // and the badge is hidden.
  if (unread >= 1) WidgetText::setNumber(widget(number), unread);
  if (mark) mark->setVisible(unread >= 1);
}

void SysMessageLayer::refreshBadges() {
  UserMessageData* inbox = UserMessageData::shareMessageData();
  // Unread is the count of ids less the count already seen: 5 ids with 3 seen show 2.
  showBadge("ui_friend_msg_count", "ui_friend_msg_num",
            static_cast<int>(inbox->friendIds.size()) - inbox->friendSeen);
  showBadge("ui_pk_msg_count", "ui_pk_msg_num", static_cast<int>(inbox->pkIds.size()) - inbox->pkSeen);
  showBadge("ui_sys_msg_count", "ui_sys_msg_num",
            static_cast<int>(inbox->systemIds.size()) - inbox->systemSeen);
}

void SysMessageLayer::showTab(int tab) {
  for (const char* name : {"ui_tab_select_1", "ui_tab_select_2", "ui_tab_select_3", "ui_tab_select_4"})
    if (engine::ui::Widget* picture = widget(name)) picture->setVisible(false);
  if (engine::ui::Widget* picture = widget(selectedPictureOf(tab))) picture->setVisible(true);

  // The event tab has no receive button and uses the big background instead of the small one; the
  // list is then fitted to whichever is shown.
  const bool accepts = tab != kEventTab;
  if (engine::ui::Widget* receive = widget("ui_receive_btn")) {
    receive->setVisible(accepts);
    receive->setTouchEnabled(accepts);
    if (accepts) receive->addTouchEventListener(this, &BaseMenuLayer::onBtnTouch);
  }
  engine::ui::Widget* small = widget("ui_msg_list_bg_s");
  engine::ui::Widget* big = widget("ui_msg_list_bg_b");
  if (small) small->setVisible(accepts);
  if (big) big->setVisible(!accepts);
  fitListToBackground(accepts ? small : big);
}

void SysMessageLayer::fitListToBackground(engine::ui::Widget* background) {
  auto* list = dynamic_cast<engine::ui::ScrollView*>(widget("ui_msg_list"));
  if (!list || !background) return;
  // A 600 by 400 background at scale 1 and position (20, 100) gives a list of 600 by 394 at (320,
  // 103). That leaves 3 units free below and above, and x moves by half the width because the
  // list's anchor is its bottom middle. The sum takes the background's position to be its lower
  // left corner.
  const float width = std::floor(background->getSize().width * background->getScaleX());
  const float height = std::floor(background->getSize().height * background->getScaleY() - 6);
  list->setSize(engine::Size(width, height));
  list->setAnchorPoint(engine::Vec2(0.5f, 0));
  list->setPosition(std::floor(background->getPosition().x + width / 2),
                    std::floor(background->getPosition().y + 3));
}

void SysMessageLayer::refresh() {
  UserMessageData* inbox = UserMessageData::shareMessageData();
  // Seen is set to the full count before refreshBadges(), so the tab's own badge works out at 0.
  // The event tab has no such count here.
  switch (messageTab) {
    case kFriendTab:
      inbox->friendSeen = static_cast<int>(inbox->friendIds.size());
      break;
    case kSystemTab:
      inbox->systemSeen = static_cast<int>(inbox->systemIds.size());
      break;
    case kPkTab:
      inbox->pkSeen = static_cast<int>(inbox->pkIds.size());
      break;
    default:
      break;
  }
  // The shown tab's badge goes; the others keep their counts.
  refreshBadges();
  showTab(messageTab);
  if (messageAdapter_) {
    messageAdapter_->setTabType(messageTab);
    messageAdapter_->notifyDataChange(true);
  }
}

void SysMessageLayer::markAndAccept(int tab, int row) {
  UserMessageData* inbox = UserMessageData::shareMessageData();
  // A row of 0 or more accepts one message, -1 the whole tab.
  if (row >= 0) {
    MessageBase* message = MessageListAdapter::messageAt(tab, row);
    if (!message) return;
    message->received = true;
  } else {
    const std::vector<std::string>* ids = MessageListAdapter::idsOfTab(tab);
    if (!ids) return;
    // Ids are kept as text and looked up as numbers; an id without a stored message is skipped.
    for (const std::string& id : *ids)
      if (MessageBase* message = inbox->getMessage(std::atoi(id.c_str()))) message->received = true;
  }
  ReceiveMsgRequest(1);
  MenuScene::shareGameScene()->addWaitNet(TextLoader::shareTextLoader()->getString("waitting_net"));
}

void SysMessageLayer::onBtnAnimEnd(engine::ui::Widget* pressed) {
  const std::string& name = pressed->getName();
  if (name == "ui_close_btn") {
    MenuController::shareData()->pop();
  } else if (int tab = tabOfButton(name)) {
    // Pressing the open tab again does nothing, so its list is not redrawn.
    if (tab == messageTab) return;
    messageTab = tab;
    refresh();
  } else if (name == "ui_message_btn") {
    // The button's tag is taken as the row; a negative tag would accept the whole tab.
    markAndAccept(messageTab, pressed->getTag());
  } else if (name == "ui_receive_btn") {
    if (messageTab == kFriendTab || messageTab == kSystemTab || messageTab == kPkTab)
      markAndAccept(messageTab, -1);
  }
}

void SysMessageLayer::ReceiveMsgRequest(float dt) {
  (void)dt;
  HttpReceiveMsgRequest::create()->onHttpRequest(
      this, HttpRequestBase::handler(&SysMessageLayer::onHttpReceiveMsgResponse));
}

void SysMessageLayer::onHttpReceiveMsgResponse(engine::HttpClient* client, engine::HttpResponse* response) {
  // This second request object is never sent; it only reads the response and holds its error text.
  engine::RefPtr<HttpReceiveMsgRequest> reader(HttpReceiveMsgRequest::create());
  reader->onHttpResponse(client, response);
  if (!reader->getErrorText().empty())
    if (auto* dialog = ConfirmDialog::create(reader->getErrorText()))
      DialogController::shareData()->pushDialog(dialog);
  // Reached on error as well as success, or the wait notice would stay up.
  MenuScene::shareGameScene()->removeWaitNet();
  // Gone from the screen while waiting: the store is up to date, nothing to draw.
  if (group_ && getParent()) refresh();
}
