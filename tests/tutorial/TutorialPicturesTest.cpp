/*
 * Plays both tutorial games and saves one PNG per lesson, checking image size and successful
 * saving but not what the pictures show. SetUp loads the sprite sheets and effects, then makes a
 * software renderer that draws into a memory surface. For each lesson, shootLessons lets the
 * player advance the game, waits until ready() holds, and has shoot() render one frame and read it
 * back. The director holds a renderer only during that frame, so the other steps run without one.
 */
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/Utils.h"
#include "board/BlockPan.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/render/sdl/PngFile.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "tests/tutorial/TutorialFixture.h"

namespace {

// Every lesson of the two tutorial games drawn off-screen at 720 x 1280 into
// out/pictures/tutorial/ (or TUTORIAL_PICTURES_DIR) once its dialog has typed
// its text and its hand is up, to be looked at.
class TutorialPicturesTest : public TutorialTest {
 protected:
  void SetUp() override {
    TutorialTest::SetUp();
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    frames->addSpriteFramesWithFile("crystrals/crystrals.plist", "crystrals/crystrals.pvr.ccz");
    frames->addSpriteFramesWithFile("crystrals/game_rainbow_sugar_pad.plist",
                                    "crystrals/game_rainbow_sugar_pad.pvr.ccz");
    frames->addSpriteFramesWithFile("enemys/pethead.plist", "enemys/pethead.pvr.ccz");
    Utils::loadArmature("gameeffect/game_remove_effect0.png", "gameeffect/game_remove_effect0.plist",
                        "gameeffect/game_remove_effect.ExportJson");
    BlockPan::loadGameEffect();
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface_, nullptr) << SDL_GetError();
    sdl_ = SDL_CreateSoftwareRenderer(surface_);
    ASSERT_NE(sdl_, nullptr) << SDL_GetError();
    const char* dir = std::getenv("TUTORIAL_PICTURES_DIR");
    folder_ = dir && *dir ? dir : "out/pictures/tutorial";
  }
  void TearDown() override {
    // Order matters: the director lets go of its renderer first, then the SDL renderer is
    // destroyed, and last the surface it draws into.
    engine::Director::getInstance()->setRenderer(nullptr);
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (surface_) SDL_FreeSurface(surface_);
    TutorialTest::TearDown();
  }

  void shoot(const std::string& name) {
    auto renderer = std::make_unique<engine::SdlRenderer>(sdl_);
    // Ownership moves to the director below, so this raw pointer is good only until
    // setRenderer(nullptr); the pixels are read before that.
    engine::SdlRenderer* drawing = renderer.get();
    engine::Director::getInstance()->setRenderer(std::move(renderer));
    host.step();
    int w = 0, h = 0;
    std::vector<uint8_t> rgba;
    const bool read = drawing->readPixels(w, h, rgba);
    engine::Director::getInstance()->setRenderer(nullptr);
    ASSERT_TRUE(read);
    EXPECT_EQ(w, 720);
    EXPECT_EQ(h, 1280);
    EXPECT_TRUE(engine::savePng(folder_ + "/" + name + ".png", w, h, rgba)) << name;
  }

  // The lesson is on the screen: its text typed, its hand (if any) touring.
  bool ready(int index) {
    const Tutorial* tutorial = game->getTutorial();
    if (lesson() != index || !tutorial->isDialogShown() || tutorial->getFullText().empty() ||
        tutorial->getShownText() != tutorial->getFullText())
      return false;
    // Tap lessons have no hand, so waiting for one would run into the step limit.
    const bool tapLesson = game->getTutorial()->isWaitTap() || game->getTutorialPath().empty();
    return tapLesson || handShown();
  }

  void shootLessons(const std::vector<int>& lessons, TutorialPlayer& player) {
    for (int index : lessons) {
      SCOPED_TRACE(index);
      // Zero passes because the lesson may already be current, as lesson 1 is right after the
      // start.
      ASSERT_GT(player.playUntil([&] { return lesson() == index; }, 60L * 60 * 5), -1);
      // The last lesson of the first game comes once the player has beaten the enemy alone.
      if (index == TutorialLessons::kFirstGameOver) {
        ASSERT_GT(player.playUntil([&] { return ready(index); }, 60L * 60 * 5), -1);
      } else {
        // Only frames are stepped here: the player's input could finish the lesson before its
        // picture is taken.
        ASSERT_GT(stepUntil([&] { return ready(index); }, 60 * 10), 0);
      }
      host.step(20);  // the hand a little way along its tour
      char name[32];
      // Lesson 3 becomes "lesson_03", which shoot() saves as lesson_03.png in the folder.
      std::snprintf(name, sizeof name, "lesson_%02d", index);
      shoot(name);
    }
  }

  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  std::string folder_;
};

}  // namespace

TEST_F(TutorialPicturesTest, EveryLessonOfTheTwoGames) {
  startFirstTutorialGame();
  TutorialPlayer player(host);
  shootLessons({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, player);

  // Removes the first game's enemy, which startFirstTutorialGame added, so that actor 7 is the
  // only one.
  GameData::shareData()->getEnemyPets().clear();
  PlayerInfo* enemy = PlayerLoader::sharePlayerLoader()->getActorAt(7);
  enemy->isEnemy = true;
  GameData::shareData()->getEnemyPets().emplace_back(enemy);
  GameData::shareData()->getMyPets().emplace_back(PlayerLoader::sharePlayerLoader()->getActorAt(3));
  // The hero lessons begin at 14; a game started at 15 or 16 goes back to it.
  LocalSettings::setTutorialIndex(14);
  startGame();
  keep = game;
  shootLessons({14, 15, 16}, player);
}
