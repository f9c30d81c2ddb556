#include <string>
#include <vector>

#include "MessageScreensFixture.h"
#include "account/DailySignInData.h"
#include "config/GameItem.h"
#include "config/GameItemLoader.h"
#include "config/TextLoader.h"
#include "engine/ui/BitmapTextLabel.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextLabel.h"
#include "menu/DailySignInLayer.h"

namespace {

struct Day {
  int type, gold, diamond, item, items;
};

class DailySignInLayerTest : public MessageScreensTest {
 protected:
  // The cycle as the sign-in list answer builds it.
  static void fillDays(const std::vector<Day>& days, int checkinDays, bool checkedInToday) {
    CheckInListResponse answer;
    int id = 70;
    for (const Day& d : days) {
      CheckInAward* award = answer.add_checkinawards();
      award->set_checkinawardid(id++);
      award->set_awardpictype(d.type);
      award->set_gold(d.gold);
      award->set_diamond(d.diamond);
      award->set_itemid(d.item);
      award->set_itemnum(d.items);
    }
    answer.set_checkindays(checkinDays);
    answer.set_bcheckin(checkedInToday);
    NetData::shareNetData()->readSignInList(answer);
  }
  static std::vector<Day> goldDays(int n) { return std::vector<Day>(n, Day{1, 100, 0, 0, 0}); }

  DailySignInLayer* openCalendar() { return layer = open(DailySignInLayer::create()); }
  engine::ui::Widget* w(const std::string& name) { return find(layer->getWidgets(), name); }
  bool shown(engine::ui::Widget* cell, const char* child) { return cell->findByName(child)->isVisible(); }
  std::string desc() { return dynamic_cast<engine::ui::TextLabel*>(w("gift_desc"))->getText(); }

  DailySignInLayer* layer = nullptr;
};

TEST_F(DailySignInLayerTest, OpensOnTheDayToCollectOrAfterTheLastCollected) {
  struct Case {
    int checkinDays;
    bool checkedInToday;
    int opensOn;
  };
  // Signable day 2; days 0-2 signed and nothing to collect; every day signed; none signed.
  for (const Case& c : {Case{2, false, 2}, Case{3, true, 3}, Case{7, true, 6}, Case{0, true, 0}}) {
    fillDays(goldDays(7), c.checkinDays, c.checkedInToday);
    auto* calendar = DailySignInLayer::create();
    ASSERT_NE(calendar, nullptr);
    EXPECT_EQ(calendar->selectedDay, c.opensOn) << c.checkinDays;
    EXPECT_EQ(calendar->highlightedDay, c.opensOn);
    engine::ui::Widget* cell = calendar->getCell(c.opensOn);
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(shown(cell, "bg_selected"));
    EXPECT_FALSE(shown(cell, "bg_unselected"));
    calendar->cleanup();  // never shown: its buttons' listeners still hold it
  }
}

TEST_F(DailySignInLayerTest, SevenDaysMakeTwoRowsOfFiveAndTwo) {
  fillDays(goldDays(7), 2, false);
  openCalendar();
  auto* viewer = dynamic_cast<engine::ui::ScrollView*>(w("gift_viewer"));
  const float h = layer->getCell(0)->getSize().height;
  EXPECT_FLOAT_EQ(viewer->getSize().height, 4 * h + h / 3);
  EXPECT_EQ(viewer->getChildrenCount(), 7u);
  const float cw = viewer->getSize().width / 5;
  for (int i = 0; i < 7; ++i) {
    engine::ui::Widget* cell = layer->getCell(i);
    EXPECT_FLOAT_EQ(cell->getPosition().x, (i % 5) * cw + cw / 2) << i;
    EXPECT_FLOAT_EQ(cell->getPosition().y, viewer->getSize().height - ((i / 5) * h + h / 2)) << i;
    EXPECT_EQ(dynamic_cast<engine::ui::BitmapTextLabel*>(cell->findByName("date_index"))->getText(),
              std::to_string(i + 1));
    EXPECT_EQ(shown(cell, "checked"), i < 2) << i;
  }
}

TEST_F(DailySignInLayerTest, GiftTextListsDiamondsGoldItemsInThatOrder) {
  GameItem* item = GameItemLoader::shareGameItemLoader()->getGameItemByType(3);
  ASSERT_NE(item, nullptr);
  fillDays({{1, 100, 0, 3, 2}, {2, 50, 5, 0, 0}}, 0, false);
  openCalendar();
  TextLoader* texts = TextLoader::shareTextLoader();
  EXPECT_EQ(desc(), texts->getString("gold") + "x100\n" + item->name + "x2\n");
  press(layer->getCell(1));
  EXPECT_EQ(layer->selectedDay, 1);
  EXPECT_EQ(desc(), texts->getString("diamond") + "x5\n" + texts->getString("gold") + "x50\n");
  EXPECT_EQ(dynamic_cast<engine::ui::ImageView*>(w("gift_icon"))->getTextureName(),
            "menuscene/icon_diamond.png");
}

TEST_F(DailySignInLayerTest, ChoosingADayMovesTheHighlightAndItsButtons) {
  fillDays(goldDays(7), 2, false);
  openCalendar();
  EXPECT_TRUE(w("btn_get")->isVisible());
  EXPECT_FALSE(w("btn_gotten")->isVisible());

  press(layer->getCell(0));  // collected before
  EXPECT_TRUE(shown(layer->getCell(0), "bg_selected"));
  EXPECT_FALSE(shown(layer->getCell(2), "bg_selected"));
  EXPECT_TRUE(w("btn_gotten")->isVisible());
  EXPECT_FALSE(w("btn_get")->isVisible());
  EXPECT_FALSE(w("btn_get")->isTouchEnabled());

  press(layer->getCell(5));  // a day still to come
  EXPECT_EQ(layer->highlightedDay, 5);
  EXPECT_FALSE(shown(layer->getCell(0), "bg_selected"));
  EXPECT_TRUE(w("btn_get_disabled")->isVisible());
  EXPECT_FALSE(w("btn_get")->isVisible());
  EXPECT_FALSE(w("btn_gotten")->isVisible());
}

TEST_F(DailySignInLayerTest, CollectingTodaysGiftMarksTheDayAndTheAccount) {
  fillDays(goldDays(7), 2, false);
  UserData::shareUserData()->BCheckInAward = true;
  CheckInAwardResponse answer;
  answer.mutable_userinfo()->set_gold(1100);
  answerWith(answer);
  openCalendar();
  press(w("btn_get"));
  ASSERT_TRUE(answered(1));

  CheckInAwardRequest sent;
  ASSERT_TRUE(sent.ParseFromString(peer->received().back().plain));
  EXPECT_EQ(peer->received().back().action, "doCheckInAward");
  EXPECT_EQ(sent.checkinawardid(), 72);
  EXPECT_EQ(sent.userid(), 4242);
  EXPECT_EQ(UserData::shareUserData()->Gold, 1100);
  EXPECT_FALSE(UserData::shareUserData()->BCheckInAward);
  EXPECT_TRUE(shown(layer->getCell(2), "checked"));
  EXPECT_TRUE(w("btn_gotten")->isVisible());
  EXPECT_FALSE(w("btn_get")->isVisible());
  EXPECT_EQ(confirmText(), TextLoader::shareTextLoader()->getString("signinsuccess"));
}

TEST_F(DailySignInLayerTest, ARefusedCollectionChangesNothing) {
  fillDays(goldDays(7), 2, false);
  UserData::shareUserData()->BCheckInAward = true;
  CheckInAwardResponse answer;
  answer.set_error("Already signed in today");
  answerWith(answer);
  openCalendar();
  press(w("btn_get"));
  ASSERT_TRUE(answered(1));
  EXPECT_EQ(confirmText(), "Already signed in today");
  EXPECT_TRUE(UserData::shareUserData()->BCheckInAward);
  EXPECT_TRUE(NetData::shareNetData()->signInDays[2]->signableToday);
  EXPECT_FALSE(shown(layer->getCell(2), "checked"));
  EXPECT_TRUE(w("btn_get")->isVisible());
}

TEST_F(DailySignInLayerTest, AnEmptyCycleShowsNothingToCollect) {
  openCalendar();
  EXPECT_EQ(dynamic_cast<engine::ui::ScrollView*>(w("gift_viewer"))->getChildrenCount(), 0u);
  EXPECT_FALSE(w("btn_get")->isVisible());
  EXPECT_TRUE(w("btn_get_disabled")->isVisible());
  EXPECT_EQ(desc(), "");
  press(w("btn_get_disabled"));
  EXPECT_TRUE(peer->received().empty());
}

}  // namespace

namespace {

TEST_F(DailySignInLayerTest, ALongCycleStartsAtTheTopOfItsTallerContainer) {
  fillDays(goldDays(23), 0, false);
  openCalendar();
  auto* viewer = dynamic_cast<engine::ui::ScrollView*>(w("gift_viewer"));
  const float h = layer->getCell(0)->getSize().height;
  EXPECT_FLOAT_EQ(viewer->getSize().height, 4 * h + h / 3);
  EXPECT_FLOAT_EQ(viewer->getInnerContainerSize().height, 5 * h);
  EXPECT_FLOAT_EQ(layer->getCell(0)->getPosition().y, 5 * h - h / 2);
  EXPECT_FLOAT_EQ(layer->getCell(22)->getPosition().y, h / 2) << "the last row is inside the container";
}

}  // namespace
