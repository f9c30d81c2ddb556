// The settings dialog opened by the ranking's settings button, at 720 x 1280:
// every shown widget stays on the screen. With DIALOG_PICTURES_DIR set the
// frame is also drawn off-screen and written there as a PNG file.
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "RankFixture.h"
#include "engine/host/SdlHost.h"
#include "game/GameSetLayer.h"

namespace {

using SettingsPictureTest = RankScreenTest;

// Walks the node and everything below it. A widget counts as shown only if it and all its
// ancestors are visible, so the contents of a hidden panel are not measured. Nameless widgets are
// passed over, but their children are still visited.
void checkInside(engine::Node* node) {
  auto* widget = dynamic_cast<engine::ui::Widget*>(node);
  bool shown = true;
  for (engine::Node* n = node; n; n = n->getParent()) shown = shown && n->isVisible();
  if (widget && !widget->getName().empty() && shown) {
    const engine::Size size = widget->getContentSize();
    // Two opposite corners are converted and then sorted with min and max, so a mirrored widget is
    // measured correctly too. One point of slack is allowed on each side: x may run from -1 to
    // 721.
    const engine::Vec2 a = widget->convertToWorldSpace(engine::Vec2(0, 0));
    const engine::Vec2 b = widget->convertToWorldSpace(engine::Vec2(size.width, size.height));
    EXPECT_TRUE(std::min(a.x, b.x) >= -1 && std::max(a.x, b.x) <= 721 && std::min(a.y, b.y) >= -1 &&
                std::max(a.y, b.y) <= 1281)
        << widget->getName();
  }
  for (engine::Node* child : node->getChildren()) checkInside(child);
}

}  // namespace

TEST_F(SettingsPictureTest, TheRankingsSettingsButtonOpensTheSettingsOverTheRanking) {
  std::unique_ptr<engine::SdlHost> sdl;
  const char* dir = std::getenv("DIALOG_PICTURES_DIR");
  // Without the variable sdl stays null and only the layout is checked; no SDL host is opened.
  if (dir) {
    sdl = engine::SdlHost::openOffscreen();
    ASSERT_NE(sdl, nullptr);
  }
  UserData* user = UserData::shareUserData();
  user->userId = 7;
  user->Nickname = "Me myself";
  WorldRankResponse week;
  const char* names[] = {"Amber", "Basil", "Me", "Dorothea", "Emil", "Fay"};
  // The third entry carries id 7, the user's own, and the others get 300 to 305 without 302, so
  // exactly one row belongs to the player.
  for (int i = 0; i < 6; ++i)
    addRankUser(week.mutable_rankusers(), i == 2 ? 7 : 300 + i, i + 1, names[i], 98765 - i * 5432, 1 + i,
                1 + i % 6);
  for (const auto& entry : week.rankusers()) user->addRankPlayerInfo(entry, user->weekRanking);
  // Both values are set before the dialog opens, because the last checks depend on them: this
  // platform shows sinabind, and effects switched off hide wav_on.
  LocalSettings::setPlatformType("sinaweibo");
  LocalSettings::setEffectOn(false);

  GameRankLayer* home = enterHome();
  host.advance(1.2f);
  press(find(home->getWidgets(), "ui_button_shezhi"));
  auto* settings = dynamic_cast<GameSetLayer*>(DialogController::shareData()->getCurrentDialog());
  ASSERT_NE(settings, nullptr);
  host.advance(0.5f);
  if (sdl) {
    sdl->runFrame(1.0f / 60);
    EXPECT_TRUE(sdl->saveFrame((std::filesystem::path(dir) / "settings.png").string()));
  }
  checkInside(settings);
  EXPECT_FALSE(settings->getWidgets()->getWidgetByName("wav_on")->isVisible());
  EXPECT_TRUE(settings->getWidgets()->getWidgetByName("sinabind")->isVisible());
  dismissDialog();
}
