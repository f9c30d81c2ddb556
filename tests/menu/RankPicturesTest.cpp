// The ranking screens at 720 × 1280: every visible widget stays on the
// screen and every row's texts stay inside their row. With RANK_PICTURES_DIR
// set the screens are also drawn off-screen and written there as PNG files
// (drawing is left out otherwise: the software renderer is slow under the
// sanitizers).
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "RankFixture.h"
#include "engine/host/SdlHost.h"
#include "engine/ui/TextLabel.h"
#include "menu/GameRankItem.h"
#include "menu/GameRankTop10Item.h"
#include "menu/InviteFriendLayer.h"
#include "menu/Top10RankLayer.h"
#include "menu/UserInfoDialogLayer.h"
#include "tests/support/NodeOnScreen.h"

namespace {

// Fills the player's data with fixed rankings so the screens have rows to show; sdl, null unless
// the directory is set, decides in picture() between a drawn frame and a plain step.
class RankPicturesTest : public RankScreenTest {
 protected:
  void SetUp() override {
    // Has to come first: it initialises UserData, which would undo the values set below.
    RankScreenTest::SetUp();
    if (const char* dir = std::getenv("RANK_PICTURES_DIR")) {
      pictureDir = dir;
      sdl = engine::SdlHost::openOffscreen();
      ASSERT_NE(sdl, nullptr);
    }
    UserData* user = UserData::shareUserData();
    // The same id as the third ranking entry below, so the list holds an entry for the player too.
    user->userId = 7;
    user->Nickname = "Me myself";
    user->NextRankCleanTime = 2 * 86400000 + 5000;
    user->mission->Content = "Defeat 20 monsters this week";
    user->mission->Percent = 65;
    user->SystemMessage = 3;
    user->BCheckInAward = true;
    WorldRankResponse week;
    const char* names[] = {"Amber", "Basil", "Me",   "Dorothea Longname-Smithson",
                           "Emil",  "Fay",   "Gus",  "Hana",
                           "Ivo",   "Jun",   "Kira", "Lev"};
    // Entry i = 3 gets id 303, rank 4 and score 987654 - 162963 = 824691, with the long name that
    // strains the row's width. Each fourth entry has pet id 0, hence no pet or monster; the others
    // have pet ids up to 11 and between them 1 to 6 stars.
    for (int i = 0; i < 12; ++i)
      addRankUser(week.mutable_rankusers(), i == 2 ? 7 : 300 + i, i + 1, names[i], 987654 - i * 54321,
                  i % 4 == 3 ? 0 : 1 + i % 12, 1 + i % 6);
    for (const auto& entry : week.rankusers()) user->addRankPlayerInfo(entry, user->weekRanking);
    // The first ten entries are reused as copies, so week keeps its own scores; the new ones run
    // from 9999999 down to 8888895, seven digits throughout against six in the weekly list.
    for (int i = 0; i < 10; ++i) {
      RankPlayerInfo entry = week.rankusers(i);
      entry.set_score(9999999 - i * 123456);
      user->addRankPlayerInfo(entry, user->top10Ranking);
    }
  }
  void TearDown() override {
    sdl.reset();
    RankScreenTest::TearDown();
  }

  // Draws a frame, writes it when asked, and checks that nothing hangs off the screen.
  void picture(const std::string& name, engine::Node* screen) {
    if (sdl) {
      sdl->runFrame(1.0f / 60);
      EXPECT_TRUE(sdl->saveFrame((std::filesystem::path(pictureDir) / (name + ".png")).string()));
    } else {
      host.step();
    }
    const engine::Rect window(0, 0, 720, 1280);
    checkInside(screen, window, name);
  }
  // Children are visited even when the node itself is not checked, as with plain nodes and unnamed
  // widgets.
  void checkInside(engine::Node* node, const engine::Rect& window, const std::string& where) {
    auto* widget = dynamic_cast<engine::ui::Widget*>(node);
    // Content of a scroll view may lie beyond the window until it is scrolled to, so it is exempt.
    if (widget && !widget->getName().empty() && shownOnScreen(widget) && !isInScrollView(widget)) {
      const engine::Rect box = worldBox(widget);
      // One unit of slack on each side: a box from -1 to 721 across still passes.
      EXPECT_TRUE(box.getMinX() >= window.getMinX() - 1 && box.getMaxX() <= window.getMaxX() + 1 &&
                  box.getMinY() >= window.getMinY() - 1 && box.getMaxY() <= window.getMaxY() + 1)
          << where << ": " << widget->getName() << " at " << box.getMinX() << "," << box.getMinY() << " "
          << box.size.width << "x" << box.size.height;
    }
    for (engine::Node* child : node->getChildren()) checkInside(child, window, where);
  }
  static bool isInScrollView(engine::Node* node) {
    // Starts at the parent, so a scroll view that is not nested in another is itself still
    // checked.
    for (engine::Node* n = node->getParent(); n; n = n->getParent())
      if (dynamic_cast<engine::ui::ScrollView*>(n)) return true;
    return false;
  }
  // Every text of a row ends inside the row.
  static void checkRowTexts(BaseListItem* row, const std::string& where) {
    const engine::Rect rowBox = worldBox(row);
    for (const char* name : {"ui_item_name", "ui_item_score", "ui_friend_name"}) {
      engine::Node* label = row->getContent()->findByName(name);
      // The names belong to different kinds of row; one that this row lacks or hides is skipped.
      if (!label || !label->isVisible()) continue;
      const engine::Rect box = worldBox(label);
      // The last 80 units of the row are kept for its buttons: in a row from 0 to 700 a text may
      // reach 620.
      EXPECT_LE(box.getMaxX(), rowBox.getMaxX() - 80) << where << ": " << name << " runs into the buttons";
      EXPECT_GE(box.getMinX(), rowBox.getMinX()) << where << ": " << name;
    }
  }

  std::string pictureDir;
  std::unique_ptr<engine::SdlHost> sdl;
};

TEST_F(RankPicturesTest, RankingTop10InvitationsAndPlayerCard) {
  GameRankLayer* home = enterHome();
  host.advance(1.2f);
  picture("ranking", home);
  for (int i = 1; i < home->getRankAdapter()->getCount(); ++i)
    checkRowTexts(home->getRankAdapter()->getItem(i), "ranking row " + std::to_string(i));

  // The player card of the second friend, over the ranking.
  UserInfoDialogLayer* card = UserInfoDialogLayer::create();
  // Id 301 is entry i = 1 of the weekly list: Basil, rank 2, score 933333, with Pet 2 at two
  // stars.
  card->setUser(301, &UserData::shareUserData()->weekRanking);
  card->refreshLayer();
  DialogController::shareData()->pushDialog(card);
  host.advance(0.5f);
  picture("player_info", card);
  dismissDialog();

  auto* top10 = Top10RankLayer::create();
  top10->setList(&UserData::shareUserData()->top10Ranking);
  MenuController::shareData()->push(top10);
  host.advance(0.7f);
  picture("top10", top10);
  for (int i = 0; i < top10->getAdapter()->getCount(); ++i)
    checkRowTexts(top10->getAdapter()->getItem(i), "top 10 row " + std::to_string(i));
  // The wait after the pop gives the top ten time to leave before the next screen is pushed.
  MenuController::shareData()->pop();
  host.advance(0.7f);

  auto* invite = InviteFriendLayer::create();
  MenuController::shareData()->push(invite);
  host.advance(0.7f);
  picture("invitations", invite);
  for (int i = 0; i < invite->getAdapter()->getCount(); ++i)
    checkRowTexts(invite->getAdapter()->getItem(i), "invitation row " + std::to_string(i));
}

}  // namespace
