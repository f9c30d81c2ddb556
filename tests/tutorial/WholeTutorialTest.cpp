// The whole tutorial of a new player against the development server: the
// first game from the title, the pet lessons in the item and pet shops, the
// hero game and its result, and the bullet lesson, through real touches.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <typeinfo>

#include "../results/RoadFixture.h"
#include "account/UserPetInfo.h"
#include "app/MainScene.h"
#include "config/PetParam.h"
#include "config/PlayerInfo.h"
#include "engine/render/sdl/PngFile.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/ui/ScrollView.h"
#include "game/ProgressBar.h"
#include "game/Tutorial.h"
#include "game/TutorialPlayer.h"
#include "menu/MainMenuScene.h"
#include "shop/PetShopLayer.h"

namespace {

class WholeTutorialTest : public RoadTest {
 protected:
  void SetUp() override {
    RoadTest::SetUp();
    // A player who has never played, on a fresh settings folder: the title
    // starts with the lessons, and no pet of an earlier test fights in them.
    engine::UserDefault::destroyInstance();
    scratch.reset();
    scratch = std::make_unique<ScratchFolder>();
    ASSERT_EQ(LocalSettings::getTutorialIndex(), 0);
    ASSERT_TRUE(LocalSettings::getPlatformId().empty());
    UserData::shareUserData()->init();
    GameData::shareData()->getMyPets().clear();
    GameData::shareData()->getEnemyPets().clear();
  }
  void TearDown() override {
    engine::Director::getInstance()->setRenderer(nullptr);
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (surface_) SDL_FreeSurface(surface_);
    MainMenuScene::cleanMainMenuScene();
    RoadTest::TearDown();
  }

  // A menu lesson, once its dialog has typed its text, drawn off-screen at
  // 720 x 1280 beside the game's lessons in out/pictures/tutorial/ (or
  // TUTORIAL_PICTURES_DIR), to be looked at.
  void shootLesson(const Tutorial* tutorial) {
    ASSERT_TRUE(stepUntil([&] { return tutorial->getShownText() == tutorial->getFullText(); }));
    if (!surface_) surface_ = SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_RGBA32);
    if (!sdl_) sdl_ = SDL_CreateSoftwareRenderer(surface_);
    ASSERT_NE(sdl_, nullptr) << SDL_GetError();
    auto renderer = std::make_unique<engine::SdlRenderer>(sdl_);
    engine::SdlRenderer* drawing = renderer.get();
    engine::Director::getInstance()->setRenderer(std::move(renderer));
    host.step();
    int w = 0, h = 0;
    std::vector<uint8_t> rgba;
    const bool read = drawing->readPixels(w, h, rgba);
    engine::Director::getInstance()->setRenderer(nullptr);
    ASSERT_TRUE(read);
    const char* dir = std::getenv("TUTORIAL_PICTURES_DIR");
    char name[32];
    std::snprintf(name, sizeof name, "/lesson_%02d.png", lesson());
    EXPECT_TRUE(engine::savePng(std::string(dir && *dir ? dir : "out/pictures/tutorial") + name, w, h, rgba));
  }

  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;

  static int lesson() { return LocalSettings::getTutorialIndex(); }
  static engine::Scene* running() { return engine::Director::getInstance()->getRunningScene(); }

  // Plays with the player, the server's clock keeping pace with the frames.
  bool play(TutorialPlayer& player, const std::function<bool()>& done, long maxFrames) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    long paced = 0;
    while (!done()) {
      if (player.getFrames() > maxFrames || std::chrono::steady_clock::now() > until) return false;
      player.tick();
      for (; paced + 60 <= player.getFrames(); paced += 60) server->clock().advanceSeconds(1);
      std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
    return true;
  }

  // The dialog of a menu lesson is up with that lesson's text.
  static bool tells(const Tutorial* tutorial, const char* key) {
    return tutorial && tutorial->isDialogShown() &&
           tutorial->getFullText() == TextLoader::shareTextLoader()->getString(key);
  }

  // The card of the pet the player holds, dragged into the list's view as a finger does.
  engine::Node* ownedCard(PetShopLayer* shop) {
    auto* list = dynamic_cast<engine::ui::ScrollView*>(shop->widget("ui_pet_list"));
    if (!list) return nullptr;
    engine::Node* card = nullptr;
    for (engine::Node* child : list->getChildren())
      for (const auto& pet : PetParam::shareGameParam()->userPets)
        if (pet && pet->count > 0 && pet->petId == child->getTag()) card = child;
    if (!card) return nullptr;
    const engine::Vec2 bottom = list->convertToWorldSpace(engine::Vec2(0, 0));
    const float height = list->getContentSize().height;
    const float margin = card->getContentSize().height / 2;
    for (int tries = 0; tries < 5; ++tries) {
      const float y = centreOf(card).y;
      if (y >= bottom.y + margin && y <= bottom.y + height - margin) return card;
      const engine::Vec2 from(bottom.x + list->getContentSize().width / 2, bottom.y + height / 2);
      const float by = bottom.y + height / 2 - y;
      std::vector<engine::Vec2> path;
      for (int k = 1; k <= 10; ++k) path.emplace_back(from.x, from.y + by * k / 10);
      host.drag(from, path);
      host.advance(1.0f);
    }
    return nullptr;
  }
};

}  // namespace

TEST_F(WholeTutorialTest, ANewPlayerGoesThroughEveryLessonToTheNormalMenu) {
  // ---- the first game, from the title ----
  engine::Director::getInstance()->replaceScene(MainScene::scene());
  host.step();
  ASSERT_TRUE(stepUntil([&] { return inGame(); }));
  EXPECT_EQ(lesson(), 1);
  engine::RefPtr<GameScene> firstGame(GameScene::shareGameScene());
  TutorialPlayer player(host);
  // The last tap of the first game goes back to the title.
  ASSERT_TRUE(play(
      player, [&] { return running() != firstGame->getOwnerScene(); }, 60L * 60 * 10))
      << "lesson " << lesson();
  EXPECT_EQ(lesson(), 11);
  EXPECT_EQ(player.getHandsFollowed(), 6);
  EXPECT_FALSE(firstGame->isResultRequested()) << "the first game has no game on the server";
  const int64_t games = server->value("SELECT COUNT(*) FROM games");

  // ---- the pet lessons in the menus ----
  // Back on the title the new player logs in as a guest and enters the ranking home.
  pressInDialog("tourist_button");
  pressInDialog("ok_btn");
  ASSERT_TRUE(stepUntil([] {
    return engine::Director::getInstance()->getRunningScene() == MenuScene::scene() &&
           dynamic_cast<GameRankLayer*>(MenuController::shareData()->getCurrentLayer()) &&
           !MenuScene::shareGameScene()->isWaitNetLayer() &&
           engine::HttpClient::getInstance()->pendingCount() == 0;
  }));
  const int64_t player32 = UserData::shareUserData()->getUserId32();
  EXPECT_FALSE(LocalSettings::getPlatformId().empty()) << "the guest is registered and stored";
  GameRankLayer* home = enterHome();
  ASSERT_NE(home, nullptr);
  MenuShopLayer* shop = openShop(home);
  ASSERT_NE(shop, nullptr);
  EXPECT_TRUE(tells(shop->getTutorial(), "tutorial_petentry"));
  EXPECT_TRUE(shop->widget("mask")->isVisible());
  shootLesson(shop->getTutorial());
  press(shop->widget("ui_shop_start_btn"));
  EXPECT_FALSE(MenuScene::shareGameScene()->isWaitNetLayer()) << "only the pet shop button answers";
  press(shop->widget("ui_pet_shop_btn"));
  ASSERT_TRUE(waitForAnswer());
  host.advance(0.7f);
  auto* pets = dynamic_cast<PetShopLayer*>(MenuController::shareData()->getCurrentLayer());
  ASSERT_NE(pets, nullptr);
  EXPECT_EQ(lesson(), 12);
  ASSERT_TRUE(stepUntil([&] { return tells(pets->getTutorial(), "tutorial_petlottery"); }));
  shootLesson(pets->getTutorial());
  EXPECT_FALSE(shop->getTutorial()->isDialogShown());

  press(pets->widget("ui_lottery_btn"));
  EXPECT_EQ(lesson(), 13);
  host.advance(2.2f);
  ASSERT_TRUE(waitForAnswer());
  host.advance(1.0f);
  pressInDialog("ui_ok_btn");
  ASSERT_TRUE(stepUntil([&] { return tells(pets->getTutorial(), "tutorial_petequipt"); }));
  shootLesson(pets->getTutorial());
  engine::Node* card = ownedCard(pets);
  ASSERT_NE(card, nullptr) << "the drawn pet is in the list";
  press(card);
  host.advance(0.7f);
  pressInDialog("ui_use_pet");
  ASSERT_TRUE(waitForAnswer());
  host.advance(0.7f);
  EXPECT_EQ(lesson(), 14);
  EXPECT_EQ(UserData::shareUserData()->equippedCount, 1);
  EXPECT_FALSE(pets->getTutorial()->isDialogShown());
  press(pets->widget("ui_close_btn"));
  host.advance(0.7f);
  ASSERT_EQ(MenuController::shareData()->getCurrentLayer(), shop)
      << typeid(*MenuController::shareData()->getCurrentLayer()).name() << " dialog "
      << (DialogController::shareData()->getCurrentDialog()
              ? typeid(*DialogController::shareData()->getCurrentDialog()).name()
              : "none");
  EXPECT_FALSE(shop->widget("mask")->isVisible());

  // ---- the hero game: its lessons, then free play to a result the server takes ----
  press(shop->widget("ui_shop_start_btn"));
  ASSERT_TRUE(waitForAnswer());
  ASSERT_TRUE(stepUntil([&] { return inGame(); }));
  ASSERT_TRUE(play(
      player, [&] { return lesson() == 17; }, player.getFrames() + 60L * 60))
      << lesson();
  ASSERT_TRUE(play(
      player, [&] { return GameScene::shareGameScene()->isResultRequested(); },
      player.getFrames() + 60L * 60 * 6))
      << "time left " << GameScene::shareGameScene()->getTimeBar()->getAcualValue() << " elapsed "
      << GameScene::shareGameScene()->getElapsed() << " ended " << GameScene::shareGameScene()->isGameEnded()
      << " lesson " << lesson() << " frames " << player.getFrames();
  ASSERT_TRUE(waitForResultAnswer());
  EXPECT_EQ(server->value("SELECT COUNT(*) FROM games"), games + 1);
  EXPECT_EQ(server->value("SELECT COUNT(*) FROM games WHERE user_id = ? AND finished > 0", {player32}), 1)
      << "the server took the hero game's result";

  // ---- through the result screens to the shop: the bullet lesson ----
  while (auto* dialog = DialogController::shareData()->getCurrentDialog()) {
    (void)dialog;
    pressInDialog("ui_ok_btn");
  }
  ASSERT_TRUE(stepUntil([] {
    return dynamic_cast<GameResultLayer*>(MenuController::shareData()->getCurrentLayer()) != nullptr;
  }));
  auto* result = dynamic_cast<GameResultLayer*>(MenuController::shareData()->getCurrentLayer());
  ASSERT_TRUE(stepUntil([&] {
    host.tap(engine::Vec2(360, 500));
    return result->areButtonsEnabled();
  }));
  press(result->widget("ui_green_button"));
  ASSERT_TRUE(waitForAnswer());
  host.advance(0.7f);
  shop = dynamic_cast<MenuShopLayer*>(MenuController::shareData()->getCurrentLayer());
  ASSERT_NE(shop, nullptr);
  UserData* user = UserData::shareUserData();
  ASSERT_GE(user->Gold, user->BulletUpgradeMoney) << "a new player can pay the first upgrade";
  EXPECT_EQ(lesson(), 17);
  EXPECT_TRUE(tells(shop->getTutorial(), "tutorial_bulletupdate"));
  shootLesson(shop->getTutorial());
  press(shop->widget("ui_bullet_upgrade_btn"));
  EXPECT_EQ(lesson(), 18);
  EXPECT_FALSE(shop->getTutorial()->isDialogShown());
  pressInDialog("ok_btn");
  ASSERT_TRUE(waitForAnswer());
  host.advance(0.5f);
  // Past the lessons: the shop is the normal one.
  EXPECT_FALSE(shop->widget("mask")->isVisible());
  EXPECT_EQ(LocalSettings::getTutorialIndex(), 18);
}

TEST_F(WholeTutorialTest, APlayerWhoQuitDuringThePetLessonsIsLedThroughThemAgain) {
  // Quit in the pet shop, before drawing: the next run's shop starts the pet lessons over.
  ASSERT_TRUE(server->loginAsNewGuest());
  LocalSettings::setTutorialIndex(PetShopLayer::kTutorialDrawStep);
  GameRankLayer* home = enterHome();
  ASSERT_NE(home, nullptr);
  MenuShopLayer* shop = openShop(home);
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(lesson(), MenuShopLayer::kTutorialPetStep);
  EXPECT_TRUE(shop->widget("mask")->isVisible());
  ASSERT_TRUE(stepUntil([&] { return tells(shop->getTutorial(), "tutorial_petentry"); }));
  press(shop->widget("ui_pet_shop_btn"));
  ASSERT_TRUE(waitForAnswer());
  host.advance(0.7f);
  auto* pets = dynamic_cast<PetShopLayer*>(MenuController::shareData()->getCurrentLayer());
  ASSERT_NE(pets, nullptr);
  EXPECT_EQ(lesson(), PetShopLayer::kTutorialDrawStep);
  EXPECT_TRUE(stepUntil([&] { return tells(pets->getTutorial(), "tutorial_petlottery"); }));
  // Only the draw answers in its lesson.
  press(pets->widget("ui_close_btn"));
  EXPECT_EQ(MenuController::shareData()->getCurrentLayer(), pets);
}
