/*
 * Opens the invitation screen from the home layer and checks its rows, the invite request and the
 * messages that follow a press. Canned answers are set before the screen is opened, since opening
 * it already sends the pre-invite request. A row's index is also the friend's index in the shared
 * friends list, so the tests go from a platform id to an index and from there to both the row and
 * the data behind it.
 */
#include "RankFixture.h"
#include "config/TextLoader.h"
#include "engine/ui/ImageView.h"
#include "menu/FriendListItem.h"
#include "menu/InviteFriendLayer.h"

namespace {

class InviteFriendLayerTest : public RankScreenTest {
 protected:
  // From the home layer's invitation button, after the server's pre-invite answer.
  InviteFriendLayer* openInvitations() {
    // The layer appears only after the pre-invite answer, so the current layer is read after both
    // waits. The checks are EXPECT because ASSERT can't be used in a function that returns a
    // value; on failure the result may be null.
    GameRankLayer* home = enterHome();
    press(find(home->getWidgets(), "ui_button_jiahaoyou"));
    EXPECT_TRUE(waitForRequest("preinvite"));
    EXPECT_TRUE(waitForAnswer());
    auto* layer = dynamic_cast<InviteFriendLayer*>(MenuController::shareData()->getCurrentLayer());
    EXPECT_NE(layer, nullptr);
    // Lets the layer finish sliding in, as it takes no touches before.
    host.advance(0.7f);
    return layer;
  }
  static FriendListItem* row(InviteFriendLayer* layer, int index) {
    return FriendListItem::of(layer->getAdapter()->getItem(index));
  }
  // The position in the friends list, which is the row's index too, or -1 when nobody has this id.
  static int indexOf(const std::string& platformId) {
    const auto& friends = UserData::shareUserData()->friends;
    for (size_t i = 0; i < friends.size(); ++i)
      if (friends[i]->platformId == platformId) return static_cast<int>(i);
    return -1;
  }
  // Scrolls the row into view and presses its invitation button.
  void pressInvite(InviteFriendLayer* layer, int index) {
    layer->getAdapter()->setItem(index);
    host.step();
    press(row(layer, index)->invite);
  }
  static std::string text(const char* key) { return TextLoader::shareTextLoader()->getString(key); }
};

TEST_F(InviteFriendLayerTest, RowsShowTheFriendsWithTheirPicturesAndInvitations) {
  PreInviteResponse known;
  known.add_invitedfriendplatformid("98");  // listed by the server: marked invited
  answer("preinvite", known);
  InviteFriendLayer* layer = openInvitations();
  const auto& friends = UserData::shareUserData()->friends;
  // One row for each friend and in the same order. The button's tag carries the index, the invited
  // mark and the button exclude each other, and the last row has no divider below it.
  ASSERT_EQ(layer->getAdapter()->getCount(), static_cast<int>(friends.size()));
  for (size_t i = 0; i < friends.size(); ++i) {
    FriendListItem* item = row(layer, static_cast<int>(i));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->name->getText(), friends[i]->name) << i;
    EXPECT_EQ(item->invited->isVisible(), friends[i]->invited) << i;
    EXPECT_EQ(item->invite->isVisible(), !friends[i]->invited) << i;
    EXPECT_EQ(item->invite->getTag(), static_cast<int>(i));
    EXPECT_EQ(item->divider->isVisible(), i + 1 < friends.size()) << i;
  }
  // The loop only compares rows with the friends' flags and would pass if both were wrong. This
  // ties the flag to the server's list.
  EXPECT_TRUE(row(layer, indexOf("98"))->invited->isVisible());

  // A built-in picture loads; a web address is never fetched and leaves the default face.
  FriendListItem* withPicture = row(layer, indexOf("100"));
  EXPECT_TRUE(withPicture->avatar->isVisible());
  EXPECT_EQ(withPicture->avatar->getTextureName(), "menuscene/head17.png");
  FriendListItem* withAddress = row(layer, indexOf("111111116"));
  EXPECT_FALSE(withAddress->avatar->isVisible());
  EXPECT_TRUE(withAddress->defaultAvatar->isVisible());
  EXPECT_EQ(FriendListItem::localAvatar("http://example.com/a.png"), "");
  // A name that belongs to no picture gives the empty string, as the web address does.
  EXPECT_EQ(FriendListItem::localAvatar("no_such_head.png"), "");
}

TEST_F(InviteFriendLayerTest, AnInvitationReachesTheServerAndTheFriendShowsAsInvited) {
  InviteResponse accepted;
  accepted.set_result(true);
  // An unusual amount, so that finding it in the account later shows it came from this answer.
  accepted.mutable_userinfo()->set_gold(4321);
  answer("invite", accepted);
  UserData::shareUserData()->userId = 9;
  InviteFriendLayer* layer = openInvitations();
  const int index = indexOf("99");
  ASSERT_GE(index, 0);
  // Makes sure the friend starts as not invited; otherwise the mark after the press would prove
  // nothing.
  ASSERT_FALSE(row(layer, index)->invited->isVisible());

  // The next checks come before any wait for the request, so the marks they see can't depend on
  // the server's answer.
  pressInvite(layer, index);
  // Marked at once, without a waiting indicator.
  EXPECT_TRUE(UserData::shareUserData()->friends[index]->invited);
  EXPECT_TRUE(row(layer, index)->invited->isVisible());
  EXPECT_FALSE(row(layer, index)->invite->isVisible());
  EXPECT_FALSE(MenuScene::shareGameScene()->isWaitNetLayer());
  ASSERT_TRUE(waitForRequest("invite"));
  InviteRequest sent;
  // ParseFromString is false when the bytes are no valid message, so the fields below are not read
  // from a failed parse.
  ASSERT_TRUE(sent.ParseFromString(lastFor("invite").plain));
  EXPECT_EQ(sent.friendplatformid(), "99");
  EXPECT_EQ(sent.platformid(), UserData::shareUserData()->platformId);
  EXPECT_EQ(sent.userid(), 9);

  // The accepted invitation updates the account and says so.
  ASSERT_TRUE(stepUntil([] { return currentConfirm() != nullptr; }));
  EXPECT_EQ(currentConfirm()->getMessage(), text("invite_success"));
  EXPECT_EQ(UserData::shareUserData()->Gold, 4321);
}

TEST_F(InviteFriendLayerTest, SelfEarlierAndAlreadyFlaggedInvitationsEachHaveTheirOwnOutcome) {
  // Makes the friend with id 100 the player's own entry.
  UserData::shareUserData()->platformId = "100";
  InviteFriendLayer* layer = openInvitations();

  pressInvite(layer, indexOf("100"));
  ASSERT_NE(currentConfirm(), nullptr);
  EXPECT_EQ(currentConfirm()->getMessage(), text("invite_self_not_allowed"));
  dismissDialog();

  // Flagged invited while the list is open: the press does nothing.
  const int flagged = indexOf("98");
  // Only the data changes here and the list is not told, so the press itself has to look at the
  // flag.
  UserData::shareUserData()->friends[flagged]->invited = true;
  pressInvite(layer, flagged);
  EXPECT_EQ(DialogController::shareData()->getDialogCount(), 0u);

  // Invited before, as the server's list says, though the row is not flagged.
  NetData::shareNetData()->invitedData->invitedIds.push_back("99");
  pressInvite(layer, indexOf("99"));
  ASSERT_NE(currentConfirm(), nullptr);
  EXPECT_EQ(currentConfirm()->getMessage(), text("invite_already_invited"));
  dismissDialog();

  // Gives a request sent by mistake time to show up before none are counted.
  host.advance(0.5f);
  EXPECT_EQ(requestsFor("invite"), 0);
  // Being turned down for an earlier invitation does not mark the friend; the flag stays as it
  // was.
  EXPECT_FALSE(UserData::shareUserData()->friends[indexOf("99")]->invited);
}

TEST_F(InviteFriendLayerTest, ARefusedInvitationIsOnlyLoggedAndTheCloseButtonGoesHome) {
  InviteResponse refused;
  refused.set_result(false);
  answer("invite", refused);
  InviteFriendLayer* layer = openInvitations();
  pressInvite(layer, indexOf("99"));
  ASSERT_TRUE(waitForRequest("invite"));
  // Time for the refusal to be handled. A dialog opened by it would be counted below.
  host.advance(0.5f);
  EXPECT_EQ(DialogController::shareData()->getDialogCount(), 0u);

  press(find(layer->getWidgets(), "ui_close_btn"));
  EXPECT_EQ(MenuController::shareData()->getCurrentLayer()->typeName, "GameRankLayer");
}

}  // namespace
