/*
 * Fills the inbox, the sign-in calendar and the lucky wheel with made-up server data, brings them
 * into the states worth seeing and draws one frame of each. The data goes in before a screen is
 * opened, and presses or waits then lead from one picture to the next. A test passes when the
 * frames come out at the design size; what they look like is left to a person reading the saved
 * files.
 */
#include <cstdlib>
#include <string>
#include <vector>

#include "MessageScreensFixture.h"
#include "engine/host/SdlHost.h"
#include "menu/DailySignInLayer.h"
#include "menu/GameLuckDrawLayer.h"
#include "menu/SysMessageLayer.h"

namespace {

// Draws the screens off-screen at the design size, as the player sees them.
// With SCREEN_PICTURES_DIR set, each picture is written there as a PNG.
class MessageScreenPicturesTest : public MessageScreensTest {
 protected:
  // Draws one frame (only this one: drawing every frame would be slow); true
  // when it was drawn at the design size (and written, when asked).
  static bool picture(const std::string& name) {
    std::unique_ptr<engine::SdlHost> sdl = engine::SdlHost::openOffscreen();
    if (!sdl) return false;
    // No time passes in this frame, so taking a picture does not move an animation on.
    sdl->runFrame(0);
    int w = 0, h = 0;
    sdl->getFrameSize(w, h);
    const char* dir = std::getenv("SCREEN_PICTURES_DIR");
    // An empty variable counts as not set. When a folder is given, failing to write the file fails
    // the picture too.
    if (dir && *dir && !sdl->saveFrame(std::string(dir) + "/" + name + ".png")) return false;
    return w == 720 && h == 1280;
  }

  static void inbox() {
    PrivateMessageResponse answer;
    struct M {
      int type, kind;
      const char* from;
      const char* text;
    };
    // Type, kind, sender and text of the messages. The types are mixed so that the tabs have
    // something to show, one text is long enough to need several lines, and the last three have no
    // sender.
    const std::vector<M> messages = {
        {1, 1, "101", "Amber sent you a heart. Play a round with it!"},
        {1, 2, "102", "Basil sends 100 gold for your next shop visit."},
        {1, 7, "104", "Dexter asks you for a heart."},
        {1, 6, "999", "Someone you have not met yet smiles at you."},
        {2, 2, "", "Thank you for playing! Here are 20 diamonds."},
        {2, 5, "", "Weekly reward: 5 hearts."},
        {3, 0, "",
         "Weekend event: every special game gives double gold on the wheel. The event runs from "
         "Friday to Sunday night, so gather your friends and spin!"},
        {3, 0, "", "New pets arrive next week."},
        {4, 1, "", "PK reward"}};
    int id = 1;
    for (const M& m : messages) {
      MessageInfo* info = answer.add_messageinfo();
      // Numbers the messages from 1 in the order of the table.
      info->set_messageid(id++);
      info->set_messagetype(m.type);
      info->set_subtype(m.kind);
      info->set_fromid(m.from);
      info->set_messagedesc(m.text);
    }
    UserMessageData::shareMessageData()->readMessageList(answer);
  }
};

TEST_F(MessageScreenPicturesTest, Inbox) {
  inbox();
  auto* layer = open(SysMessageLayer::create());
  EXPECT_TRUE(picture("inbox_pk"));
  for (int tab : {SysMessageLayer::kFriendTab, SysMessageLayer::kSystemTab, SysMessageLayer::kEventTab}) {
    // Setting the tab changes only the field; refresh() has to follow for the list to be built for
    // it.
    layer->messageTab = tab;
    layer->refresh();
    EXPECT_TRUE(picture("inbox_tab" + std::to_string(tab)));
  }
}

TEST_F(MessageScreenPicturesTest, SignInCalendar) {
  CheckInListResponse answer;
  const int types[] = {1, 2, 1, 3, 1, 2, 4};
  for (int i = 0; i < 7; ++i) {
    CheckInAward* award = answer.add_checkinawards();
    award->set_checkinawardid(i + 1);
    award->set_awardpictype(types[i]);
    // Only the fields that belong to a day's type are filled and the others are zero. Gold grows
    // with the day: the first gives 100, the third 300 and the fifth 500.
    award->set_gold(types[i] == 1 ? 100 * (i + 1) : 0);
    award->set_diamond(types[i] == 2 ? 5 : 0);
    award->set_itemid(types[i] == 3 ? 3 : 0);
    award->set_itemnum(types[i] == 3 ? 2 : 0);
    award->set_petid(types[i] == 4 ? 1 : 0);
    award->set_petnum(types[i] == 4 ? 1 : 0);
    award->set_petname(types[i] == 4 ? "Sprout" : "");
  }
  // Two days are collected and today's is still open, so cell 0 shows a collected day and cell 6
  // the pet still to come.
  answer.set_checkindays(2);
  answer.set_bcheckin(false);
  NetData::shareNetData()->readSignInList(answer);
  auto* layer = open(DailySignInLayer::create());
  EXPECT_TRUE(picture("signin_today"));
  press(layer->getCell(6));
  EXPECT_TRUE(picture("signin_pet_day"));
  press(layer->getCell(0));
  EXPECT_TRUE(picture("signin_collected_day"));
}

TEST_F(MessageScreenPicturesTest, LuckWheel) {
  // More than the 20 diamonds the answer asks for.
  UserData::shareUserData()->Diamond = 50;
  LotteryResponse answer;
  answer.set_multiple(10);
  answer.set_goldbase(1500);
  answer.set_needdiamond(20);
  answer.set_islottery(true);
  // Queued before the wheel is opened, so the answer is ready when the layer asks.
  answerWith(answer);
  auto* wheel = open(GameLuckDrawLayer::create(150));
  EXPECT_TRUE(picture("wheel_first"));
  press(find(wheel->getWidgets(), "select"));
  host.advance(0.1f);
  EXPECT_TRUE(picture("wheel_spinning"));
  // Waits for the state and not for a fixed time, so the picture is taken when the result is
  // really showing.
  ASSERT_TRUE(stepUntil([&] { return wheel->getState() == GameLuckDrawLayer::State::ShowingResult; }));
  EXPECT_TRUE(picture("wheel_result"));
  // Long enough for the result to go away again and the wheel to stand ready for a second spin.
  host.advance(4.1f);
  EXPECT_TRUE(picture("wheel_second"));
}

}  // namespace
