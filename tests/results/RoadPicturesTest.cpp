// Every screen of one game's road at 720 × 1280: every shown widget stays on
// the screen. With RESULTS_PICTURES_DIR set the screens are also drawn
// off-screen and written there as PNG files (left out otherwise: the
// software renderer is slow under the sanitizers).
#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "RoadFixture.h"
#include "config/PlayerInfo.h"
#include "config/PlayerLoader.h"
#include "engine/host/SdlHost.h"
#include "engine/ui/ScrollView.h"
#include "game/ActorLineUp.h"
#include "game/Player.h"
#include "menu/GameResultEnemyCardLayer.h"
#include "shop/BulletUpdateDialog.h"
#include "tests/support/NodeOnScreen.h"

namespace {

// Whether sdl is set decides how picture() works: with it frames are drawn and saved, without it
// they are only stepped. The position checks run in both cases.
class RoadPicturesTest : public RoadTest {
 protected:
  void SetUp() override {
    RoadTest::SetUp();
    if (const char* dir = std::getenv("RESULTS_PICTURES_DIR")) {
      pictureDir = dir;
      sdl = engine::SdlHost::openOffscreen();
      ASSERT_NE(sdl, nullptr);
    }
  }
  void TearDown() override {
    // Opened after the base set-up and therefore released before the base tears down.
    sdl.reset();
    RoadTest::TearDown();
  }

  // Draws a frame, writes it when asked, and checks that nothing hangs off the screen.
  void picture(const std::string& name, engine::Node* screen) {
    if (sdl) {
      sdl->runFrame(1.0f / 60);
      EXPECT_TRUE(sdl->saveFrame((std::filesystem::path(pictureDir) / (name + ".png")).string()));
    } else {
      host.step();
    }
    // Comes after the frame, so that movements and layout of this frame are already in the
    // positions.
    checkInside(screen, engine::Rect(0, 0, 720, 1280), name);
  }
  // Walks the whole tree below the node. Children are visited even if their parent is not checked
  // itself, since an unnamed or plain node can hold named widgets.
  void checkInside(engine::Node* node, const engine::Rect& window, const std::string& where) {
    auto* widget = dynamic_cast<engine::ui::Widget*>(node);
    // Unnamed, hidden and non-widget nodes are passed over, and so is any widget named Panel.
    if (widget && !widget->getName().empty() && shownOnScreen(widget) && widget->getName() != "Panel") {
      const engine::Rect box = worldBox(widget);
      // One unit of slack on each side: for this window x may run from -1 to 721 and y from -1 to
      // 1281.
      EXPECT_TRUE(box.getMinX() >= window.getMinX() - 1 && box.getMaxX() <= window.getMaxX() + 1 &&
                  box.getMinY() >= window.getMinY() - 1 && box.getMaxY() <= window.getMaxY() + 1)
          << where << ": " << widget->getName() << " at " << box.getMinX() << "," << box.getMinY() << " "
          << box.size.width << "x" << box.size.height;
    }
    for (engine::Node* child : node->getChildren()) checkInside(child, window, where);
  }

  std::string pictureDir;
  std::unique_ptr<engine::SdlHost> sdl;
};

TEST_F(RoadPicturesTest, EveryScreenOfOneGamesRoad) {
  // The experience is set high enough for this one game to bring a new level; the level-up dialog
  // asserted further down depends on it.
  server->execute("UPDATE accounts SET experience = 99, equip1 = 1 WHERE id = ?", {server->userId()});
  ASSERT_TRUE(server->login());
  GameRankLayer* home = enterHome();
  ASSERT_NE(home, nullptr);
  host.advance(0.5f);
  picture("01_ranking", home);

  MenuShopLayer* shop = openShop(home);
  ASSERT_NE(shop, nullptr);
  pressSlot(shop, 3);
  pressSlot(shop, 7);
  host.advance(1.0f);
  picture("02_item_shop", shop);

  press(shop->widget("ui_bullet_upgrade_btn"));
  host.advance(0.5f);
  auto* upgrade = dynamic_cast<BulletUpdateDialog*>(DialogController::shareData()->getCurrentDialog());
  ASSERT_NE(upgrade, nullptr);
  picture("03_bullet_upgrade", upgrade);
  // Closed without buying, so the upgrade takes no money and sends no confirmation over the shop.
  pressInDialog("close_btn");

  press(shop->widget("ui_shop_start_btn"));
  ASSERT_TRUE(waitForAnswer());
  ASSERT_TRUE(stepUntil([this] { return inGame(); }));
  // This bot plays 60 × 20 = 1200 frames, so the picture shows a game under way. playGame() then
  // makes its own bot, with its own frame count, for the rest.
  DemoBot bot(host, 1.0f);
  while (bot.getFrames() < 60 * 20) bot.tick();
  picture("04_game", GameScene::shareGameScene());
  ASSERT_TRUE(playGame());
  ASSERT_TRUE(waitForResultAnswer());
  // The value serves as the number of cards below, where one less is multiplied by the interval,
  // so it has to be at least 1.
  ASSERT_GT(GameData::shareData()->getDefeatEnemyID(), 0) << "the server's enemies were fought";

  host.advance(0.5f);
  BaseDialogLayer* score = DialogController::shareData()->getCurrentDialog();
  ASSERT_NE(score, nullptr);
  picture("05_new_score", score);
  pressInDialog("ui_ok_btn");
  host.advance(0.5f);
  BaseDialogLayer* levelUp = DialogController::shareData()->getCurrentDialog();
  ASSERT_NE(levelUp, nullptr);
  picture("06_level_up", levelUp);
  pressInDialog("ui_ok_btn");

  // The result layer comes only after the last dialog has closed and the menu scene is back.
  ASSERT_TRUE(stepUntil([] {
    return dynamic_cast<GameResultLayer*>(MenuController::shareData()->getCurrentLayer()) != nullptr;
  }));
  auto* result = dynamic_cast<GameResultLayer*>(MenuController::shareData()->getCurrentLayer());
  // The cards fly in a quarter of a second apart, each for half a second.
  host.advance(0.25f * static_cast<float>(GameData::shareData()->getDefeatEnemyID() - 1) + 1.0f);
  // With four cards the wait above is 0.25 × 3 + 1 = 1.75 seconds: the last one starts after 0.75,
  // flies until 1.25, and the rest allows for the layer's own slide.
  picture("07_result_cards", result);
  host.advance(0.5f);
  host.tap(engine::Vec2(360, 500));  // the roll skipped to the total
  host.advance(0.3f);
  // The button pressed next does nothing until the total stands.
  ASSERT_TRUE(result->areButtonsEnabled());
  picture("08_result_total", result);

  press(result->widget("ui_yellow_button"));
  ASSERT_TRUE(waitForAnswer());
  host.advance(0.8f);
  picture("09_back_at_the_ranking", MenuController::shareData()->getCurrentLayer());
}

}  // namespace
