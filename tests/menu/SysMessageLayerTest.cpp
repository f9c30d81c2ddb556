/*
 * Drives the message inbox by touch and checks its tabs, unread badges, rows, reward marks and
 * accept requests. Messages enter UserMessageData through the same call that reads the server's
 * list answer, and the open SysMessageLayer is then inspected by widget name. A test fills the
 * inbox before opening it, and has to store the opened layer in inbox before using the helpers
 * that look up widgets or rows. The accept tests also prepare the server's reply before the press
 * and then read the request the peer received.
 */
#include <string>
#include <vector>

#include "MessageScreensFixture.h"
#include "engine/platform/UserDefault.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextLabel.h"
#include "menu/BaseListItem.h"
#include "menu/DailySignInLayer.h"
#include "menu/MessageListAdapter.h"
#include "menu/MessageListItem.h"
#include "menu/SysMessageLayer.h"

namespace {

// A message in short form for fillInbox. An empty from leaves the sender unset in the answer
// instead of sending an empty one.
struct Msg {
  int id;
  int type;  // 1 friend, 2 system, 3 event, 4 PK
  int kind;
  std::string text;
  std::string from;
};

class SysMessageLayerTest : public MessageScreensTest {
 protected:
  // The inbox as the message list answer builds it.
  static void fillInbox(const std::vector<Msg>& messages) {
    PrivateMessageResponse answer;
    for (const Msg& m : messages) {
      MessageInfo* info = answer.add_messageinfo();
      info->set_messageid(m.id);
      info->set_messagetype(m.type);
      info->set_subtype(m.kind);
      info->set_messagedesc(m.text);
      if (!m.from.empty()) info->set_fromid(m.from);
    }
    UserMessageData::shareMessageData()->readMessageList(answer);
  }

  SysMessageLayer* openInbox() { return open(SysMessageLayer::create()); }
  engine::ui::Widget* w(const std::string& name) { return find(inbox->getWidgets(), name); }
  engine::ui::ScrollView* list() { return dynamic_cast<engine::ui::ScrollView*>(w("ui_msg_list")); }
  // The index counts the rows of the tab being shown, not the messages of the inbox, so row(0)
  // means another message after a change of tab. The result is null when the adapter has no such
  // item.
  MessageListItem* row(int i) {
    BaseListItem* item = inbox->getAdapter()->getItem(i);
    return item ? dynamic_cast<MessageListItem*>(item->getRowData()) : nullptr;
  }
  // The reward marks a row shows, by widget name.
  std::vector<std::string> marksOf(int i) {
    MessageListItem* item = row(i);
    // Names are collected in the order of the list below, texts before icons, and expected values
    // have to be written in that order. The row must exist, as its item is used without a check.
    std::vector<std::string> shown;
    for (engine::ui::Widget* mark :
         {item->ui_text_give, item->ui_text_riceive, item->ui_icon_heart, item->ui_icon_diamond,
          item->ui_icon_face, item->ui_icon_pet, item->ui_icon_gold, item->ui_icon_give})
      if (mark->isVisible()) shown.push_back(mark->getName());
    return shown;
  }
  // The number is the one in the widget's name, which differs from the message type: 2 opens the
  // friend tab (type 1), 4 the system tab (type 2), and 3 the event tab (type 3).
  void pressTab(int widgetNumber) { press(w("ui_tab_normal_" + std::to_string(widgetNumber))); }

  SysMessageLayer* inbox = nullptr;
};

TEST_F(SysMessageLayerTest, OpensOnThePkTabAndCountsWhatIsNewElsewhere) {
  fillInbox({{1, 4, 1, "pk one", ""},
             {2, 4, 1, "pk two", ""},
             {3, 1, 1, "heart", "101"},
             {4, 1, 1, "heart", "102"},
             {5, 1, 2, "gold", "103"},
             {6, 2, 1, "system", ""}});
  UserMessageData* data = UserMessageData::shareMessageData();
  // A badge shows the messages of a tab minus those already seen. Three friend messages with one
  // seen give 2, and one system message with one seen gives 0, which hides the badge. The counters
  // are set before the inbox opens because the badges are checked straight after it.
  data->friendSeen = 1;
  data->systemSeen = 1;
  inbox = openInbox();

  EXPECT_EQ(inbox->messageTab, SysMessageLayer::kPkTab);
  EXPECT_EQ(data->pkSeen, 2);
  EXPECT_FALSE(w("ui_pk_msg_count")->isVisible());
  EXPECT_TRUE(w("ui_friend_msg_count")->isVisible());
  EXPECT_EQ(dynamic_cast<engine::ui::TextLabel*>(w("ui_friend_msg_num"))->getText(), "2");
  EXPECT_FALSE(w("ui_sys_msg_count")->isVisible()) << "a tab seen to its end has no badge";
  EXPECT_TRUE(w("ui_tab_select_1")->isVisible());
  for (const char* other : {"ui_tab_select_2", "ui_tab_select_3", "ui_tab_select_4"})
    EXPECT_FALSE(w(other)->isVisible()) << other;
  EXPECT_EQ(list()->getChildrenCount(), 2u);

  // Opening the friend tab clears its badge and counts its messages as seen.
  pressTab(2);
  EXPECT_EQ(inbox->messageTab, SysMessageLayer::kFriendTab);
  EXPECT_FALSE(w("ui_friend_msg_count")->isVisible());
  EXPECT_EQ(data->friendSeen, 3);
  EXPECT_EQ(list()->getChildrenCount(), 3u);
  EXPECT_FALSE(row(2)->ui_divider->isVisible()) << "the last row has no divider";
  EXPECT_TRUE(row(1)->ui_divider->isVisible());

  // The tab already shown: nothing is redrawn, the list stays where it was scrolled.
  list()->getInnerContainer()->setPosition(0, -40);
  // The offset of -40 set above serves as a marker: a list built anew would not be expected to
  // keep it.
  pressTab(2);
  EXPECT_FLOAT_EQ(list()->getInnerContainer()->getPosition().y, -40);
}

TEST_F(SysMessageLayerTest, EventTabHasNoAcceptButtonAndUsesTheBigBackground) {
  fillInbox({{1, 3, 0, std::string(100, 'e'), ""}, {2, 4, 0, "pk", ""}});
  inbox = openInbox();
  EXPECT_TRUE(w("ui_receive_btn")->isVisible());
  EXPECT_TRUE(w("ui_msg_list_bg_s")->isVisible());

  pressTab(3);
  EXPECT_FALSE(w("ui_receive_btn")->isVisible());
  EXPECT_FALSE(w("ui_receive_btn")->isTouchEnabled());
  EXPECT_TRUE(w("ui_msg_list_bg_b")->isVisible());
  EXPECT_FALSE(w("ui_msg_list_bg_s")->isVisible());
  // The list fits the big background, 3 points inside it.
  engine::ui::Widget* big = w("ui_msg_list_bg_b");
  EXPECT_FLOAT_EQ(list()->getSize().width, big->getSize().width);
  // Leaving 3 points free at the top and at the bottom takes 6 off the height and moves the list
  // up by 3.
  EXPECT_FLOAT_EQ(list()->getSize().height, big->getSize().height - 6);
  EXPECT_FLOAT_EQ(list()->getPosition().y, big->getPosition().y + 3);
  EXPECT_FLOAT_EQ(list()->getPosition().x, big->getPosition().x + big->getSize().width / 2);

  MessageListItem* event = row(0);
  ASSERT_NE(event, nullptr);
  EXPECT_FALSE(event->ui_message_btn->isVisible());
  EXPECT_TRUE(marksOf(0).empty());
  EXPECT_TRUE(event->ui_event_msg_content->isVisible());
  // 100 bytes in the layout's 568-wide label: 100 × 25 / 568 = 4 lines, 4 × 25 + 50.
  EXPECT_FLOAT_EQ(event->ui_event_msg_content->getSize().height, 150);
  // The row grows so the text does not run into the next one.
  EXPECT_GE(inbox->getAdapter()->getItem(0)->getSize().height, 150 + MessageListItem::kBottomMargin);
}

TEST(MessageListAdapterRule, EventTextHeightCountsLinesOfTheFont) {
  // One hundred bytes at 25 points each take 2500 points, which is five lines of 500. That gives 5
  // × 25 = 125, plus the fixed 50, so 175. An empty text and a width of zero both leave just the
  // 50.
  EXPECT_EQ(MessageListAdapter::eventTextHeight(std::string(100, 'x'), 500), 5 * 25 + 50);
  EXPECT_EQ(MessageListAdapter::eventTextHeight("", 500), 50);
  EXPECT_EQ(MessageListAdapter::eventTextHeight("short", 0), 50) << "no width: no division by zero";
}

TEST_F(SysMessageLayerTest, RewardMarksFollowTheKindOfEachTab) {
  // The marks are listed in the order marksOf reports them, and an empty list means that the row
  // shows none.
  struct Case {
    int type, kind;
    std::vector<std::string> marks;
  };
  // The same kind stands for different rewards on different tabs: kind 1 is a heart from a friend
  // but gold on the system and PK tabs, and kind 5 is a pet from a friend but a heart on the
  // system tab. The table also covers kinds with no icon: friend kind 4 shows no mark at all, and
  // system kind 9 shows the text alone.
  const std::vector<Case> cases = {
      {1, 1, {"ui_text_riceive", "ui_icon_heart"}},
      {1, 2, {"ui_text_riceive", "ui_icon_gold"}},
      {1, 3, {"ui_text_riceive", "ui_icon_diamond"}},
      {1, 5, {"ui_text_riceive", "ui_icon_pet"}},
      {1, 6, {"ui_text_riceive", "ui_icon_face"}},
      {1, 7, {"ui_text_give", "ui_icon_give"}},
      {1, 4, {}},
      {2, 5, {"ui_text_riceive", "ui_icon_heart"}},
      {2, 2, {"ui_text_riceive", "ui_icon_diamond"}},
      {2, 4, {"ui_text_riceive", "ui_icon_pet"}},
      {2, 1, {"ui_text_riceive", "ui_icon_gold"}},
      {2, 9, {"ui_text_riceive"}},
      {4, 1, {"ui_text_riceive", "ui_icon_gold"}},
      {4, 9, {"ui_text_riceive", "ui_icon_diamond"}},
  };
  std::vector<Msg> messages;
  for (size_t i = 0; i < cases.size(); ++i)
    messages.push_back({static_cast<int>(i + 1), cases[i].type, cases[i].kind, "m", "100"});
  fillInbox(messages);
  inbox = openInbox();
  // Holds the next row for each tab, indexed directly by message type, which is why there are five
  // slots for types up to 4. Rows keep the order of the inbox, so the second case of type 4 is row
  // 1 of the PK tab. New cases may be added anywhere in the table, as each type is counted
  // separately.
  int index[5] = {0, 0, 0, 0, 0};
  for (int tab : {SysMessageLayer::kFriendTab, SysMessageLayer::kSystemTab, SysMessageLayer::kPkTab}) {
    // The tab is set by its value, which equals the message type, so no translation to the numbers
    // in the widget names is needed.
    inbox->messageTab = tab;
    inbox->refresh();
    for (const Case& c : cases)
      if (c.type == tab) {
        EXPECT_EQ(marksOf(index[tab]), c.marks) << "type " << c.type << " kind " << c.kind;
        ++index[tab];
      }
  }
}

TEST_F(SysMessageLayerTest, ARowReusedOnAnotherTabShowsOnlyItsNewMessage) {
  fillInbox({{1, 1, 1, "a heart for you", "101"}, {2, 2, 2, "diamonds", ""}});
  inbox = openInbox();
  pressTab(2);
  // Kept so that the pointer can be compared after the change of tab. Only if the very same item
  // is used again do the later checks prove that the first message left nothing behind.
  BaseListItem* first = inbox->getAdapter()->getItem(0);
  EXPECT_EQ(marksOf(0), (std::vector<std::string>{"ui_text_riceive", "ui_icon_heart"}));
  EXPECT_TRUE(row(0)->ui_friend_avatar->isVisible());
  EXPECT_EQ(dynamic_cast<engine::ui::TextLabel*>(row(0)->ui_friend_name)->getText(),
            UserData::shareUserData()->getFriendData("101")->name);
  EXPECT_TRUE(row(0)->ui_avatar->isVisible()) << "a built-in friend's picture";

  pressTab(4);
  EXPECT_EQ(inbox->getAdapter()->getItem(0), first) << "the row is reused";
  EXPECT_EQ(marksOf(0), (std::vector<std::string>{"ui_text_riceive", "ui_icon_diamond"}));
  // A reused item keeps the visibility it had, so whatever the friend message switched on has to
  // be switched off again for the system message.
  for (engine::ui::Widget* gone :
       {row(0)->ui_friend_avatar, row(0)->ui_avatar, row(0)->ui_friend_name, row(0)->ui_friend_msg})
    EXPECT_FALSE(gone->isVisible()) << gone->getName();
  EXPECT_EQ(dynamic_cast<engine::ui::TextLabel*>(row(0)->ui_sys_msg_content)->getText(), "diamonds");
}

TEST_F(SysMessageLayerTest, AcceptingOneMessageSendsItsIdAndTheAnswerRemovesIt) {
  fillInbox({{11, 1, 1, "heart from Amber", "101"}, {12, 1, 1, "heart from Basil", "102"}});
  UserData::shareUserData()->Heart = 3;
  AcceptHeartResponse answer;
  // The answer names the message to remove. Only 12 is listed, so message 11 has to stay in the
  // list.
  answer.add_messageid(12);
  answer.mutable_userinfo()->set_heart(4);
  answerWith(answer);
  inbox = openInbox();
  pressTab(2);

  // The second row holds message 12. Using it rather than the first shows that the button sends
  // the id of its own row.
  press(row(1)->ui_message_btn);
  ASSERT_TRUE(answered(1));
  AcceptHeartRequest sent;
  ASSERT_TRUE(sent.ParseFromString(peer->received().back().plain));
  EXPECT_EQ(peer->received().back().action, "accept");
  ASSERT_EQ(sent.messageid_size(), 1);
  EXPECT_EQ(sent.messageid(0), 12);
  EXPECT_EQ(UserData::shareUserData()->Heart, 4);
  EXPECT_EQ(UserMessageData::shareMessageData()->getMessage(12), nullptr);
  EXPECT_EQ(list()->getChildrenCount(), 1u);
  // Opening the tab counted both messages as seen, and removing one has to lower the counter from
  // 2 to 1. If it stayed at 2, the next message to arrive would make two messages with two seen,
  // and no badge would appear.
  EXPECT_EQ(UserMessageData::shareMessageData()->friendSeen, 1)
      << "an accepted message never counts as unread";
}

TEST_F(SysMessageLayerTest, AcceptAllMarksTheWholeTabAndAnErrorKeepsTheMarks) {
  fillInbox({{1, 2, 1, "gold", ""}, {2, 2, 5, "heart", ""}, {3, 1, 1, "friend", "101"}});
  AcceptHeartResponse answer;
  answer.set_error("The inbox is closed today");
  answerWith(answer);
  inbox = openInbox();
  pressTab(4);
  press(w("ui_receive_btn"));
  ASSERT_TRUE(answered(1));

  AcceptHeartRequest sent;
  ASSERT_TRUE(sent.ParseFromString(peer->received().back().plain));
  // Message 3 belongs to the friend tab, so accepting everything on the system tab must not send
  // its id.
  EXPECT_EQ(std::vector<int>(sent.messageid().begin(), sent.messageid().end()), (std::vector<int>{1, 2}));
  EXPECT_EQ(confirmText(), "The inbox is closed today");
  // An answer with an error removes nothing, so both rows are still there. Message 1 keeps the
  // received mark it got when the request was made, while message 3 on the other tab was not
  // marked.
  EXPECT_EQ(list()->getChildrenCount(), 2u);
  EXPECT_TRUE(UserMessageData::shareMessageData()->getMessage(1)->received);
  EXPECT_FALSE(UserMessageData::shareMessageData()->getMessage(3)->received);
}

TEST_F(SysMessageLayerTest, LeavingTheInboxSavesWhatWasSeen) {
  fillInbox({{1, 4, 1, "pk", ""}, {2, 4, 1, "pk", ""}, {3, 1, 1, "f", "101"}});
  inbox = openInbox();
  press(w("ui_close_btn"));
  host.advance(1.0f);
  EXPECT_EQ(MenuController::shareData()->getLayerCount(), 1u);
  // The two PK messages were seen simply by opening the inbox on that tab, which gives the 2. The
  // friend tab was not opened, so its message is still unseen and the other counters remain 0.
  EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey("MessageData.4242"), "2,0,0,0,0");
}

}  // namespace

namespace {

TEST_F(SysMessageLayerTest, TheInboxIsNotStackedDirectlyOnTheCalendar) {
  auto* calendar = open(DailySignInLayer::create());
  // The reference keeps the layer alive after push turns it down, since the menu stack does not
  // take it over.
  engine::RefPtr<SysMessageLayer> refused(SysMessageLayer::create());
  MenuController::shareData()->push(refused.get());
  // A layer of the same type as the current one is not pushed, and these two report the same type.
  // The calendar therefore stays on top, and the count remains at 2: the calendar and the layer
  // below it.
  EXPECT_EQ(MenuController::shareData()->getCurrentLayer(), calendar) << "both carry the type BaseMenuLayer";
  EXPECT_EQ(MenuController::shareData()->getLayerCount(), 2u);
  refused->cleanup();  // never shown: its buttons' listeners still hold it
}

}  // namespace
