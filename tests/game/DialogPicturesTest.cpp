// The dialogs of a game over its board at 720 x 1280: every shown widget
// stays on the screen. With DIALOG_PICTURES_DIR set the frames are also
// drawn off-screen and written there as PNG files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/2d/SpriteFrameCache.h"
#include "engine/host/SdlHost.h"
#include "tests/game/GameDialogsFixture.h"

using game_dialogs::sell;

namespace {

class DialogPicturesTest : public GameDialogsTest {
 protected:
  // Every named widget shown stays inside the 720 x 1280 screen.
  static void checkInside(engine::Node* node, const std::string& where) {
    // Unnamed nodes are not judged themselves, but their children are still walked, so a named
    // widget deeper down is found.
    auto* widget = dynamic_cast<engine::ui::Widget*>(node);
    if (widget && !widget->getName().empty() && shownOnScreen(widget)) {
      const engine::Size size = widget->getContentSize();
      // Two opposite corners go through the node's whole transform and are sorted by min and max
      // below, so a mirrored widget is measured correctly too. The limits leave one pixel for
      // rounding: a right edge at 720.4 passes, one at 722 fails.
      const engine::Vec2 a = widget->convertToWorldSpace(engine::Vec2(0, 0));
      const engine::Vec2 b = widget->convertToWorldSpace(engine::Vec2(size.width, size.height));
      EXPECT_TRUE(std::min(a.x, b.x) >= -1 && std::max(a.x, b.x) <= 721 && std::min(a.y, b.y) >= -1 &&
                  std::max(a.y, b.y) <= 1281)
          << where << ": " << widget->getName();
    }
    for (engine::Node* child : node->getChildren()) checkInside(child, where);
  }
  // A node's own flag can stay true under a hidden parent, so the walk goes up to the root and one
  // hidden ancestor is enough to say no.
  static bool shownOnScreen(engine::Node* node) {
    for (engine::Node* n = node; n; n = n->getParent())
      if (!n->isVisible()) return false;
    return true;
  }
};

}  // namespace

TEST_F(DialogPicturesTest, PauseMenuAndOffersOverTheBoard) {
  std::unique_ptr<engine::SdlHost> sdl;
  std::string dir;
  if (const char* wanted = std::getenv("DIALOG_PICTURES_DIR")) {
    dir = wanted;
    sdl = engine::SdlHost::openOffscreen();
    ASSERT_NE(sdl, nullptr);
    // The real blocks, for a picture a player would see.
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("crystrals/crystrals.plist",
                                                                     "crystrals/crystrals.pvr.ccz");
  }
  auto picture = [&](const std::string& name, BaseDialogLayer* dialog) {
    if (sdl) {
      sdl->runFrame(1.0f / 60);
      EXPECT_TRUE(sdl->saveFrame((std::filesystem::path(dir) / (name + ".png")).string()));
    }
    checkInside(dialog, name);
  };
  // The start offer may draw 9, 10 or 11, so all three are priced, each in its own currency: 9
  // gets 0, 10 gets 1 and 11 gets 2.
  for (int item : {9, 10, 11}) sell(item, 400, item - 9);
  sell(12, 3, 1);
  for (int item = 9; item <= 12; ++item) {
    GameItem* record = GameItemLoader::shareGameItemLoader()->getGameItemByType(0, item);
    record->desc =
        item == 12 ? "10 more seconds when the time runs out." : "A head start for the coming game.";
  }
  startOffer();
  auto* offer = current<SpecialItemDialogLayer>();
  ASSERT_NE(offer, nullptr);
  // A dialog still sliding in may lie partly off the screen, so the check waits half a second.
  host.advance(0.5f);
  picture("start_offer", offer);
  press(offer, offer->getWidgets(), "close_btn");
  playToFirstTick();
  host.advance(2);

  PauseMenuDialogLayer* menu = pauseWithTheButton();
  ASSERT_NE(menu, nullptr);
  host.advance(0.5f);
  press(menu, menu->getWidgets(), "wav_off");
  picture("pause_menu", menu);
  press(menu, menu->getWidgets(), "ui_back_btn");

  // The fixture sets the week's score to 0, so 100 points are enough for the end of the game to
  // offer the continue.
  GameData::shareData()->addBaseScore(100);
  ASSERT_GT(stepUntil([this] { return current<SpecialItemDialogLayer>() != nullptr; }), 0);
  offer = current<SpecialItemDialogLayer>();
  host.advance(0.5f);
  picture("continue_offer", offer);
  // Item 12 costs 3 diamonds, so an empty balance makes the buy button open the message instead.
  // The fixture puts the old balance back.
  UserData::shareUserData()->Diamond = 0;
  press(offer, offer->getWidgets(), "buy_btn");
  auto* message = current<ConfirmDialog>();
  ASSERT_NE(message, nullptr);
  host.advance(0.5f);
  picture("continue_offer_no_diamonds", message);
}
