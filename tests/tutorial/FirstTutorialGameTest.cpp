#include <gtest/gtest.h>

#include "app/MainScene.h"
#include "engine/2d/LabelTTF.h"
#include "engine/2d/Scene.h"
#include "engine/base/Director.h"
#include "menu/MainMenuScene.h"
#include "tests/tutorial/TutorialFixture.h"

namespace {

engine::Scene* running() { return engine::Director::getInstance()->getRunningScene(); }

}  // namespace

TEST_F(TutorialTest, ANewPlayerFollowsTheHandsThroughTheFirstGameBackToTheTitle) {
  startFirstTutorialGame();
  engine::Scene* gameScene = game->getOwnerScene();
  ASSERT_NE(game->getTutorialCurtain(), nullptr) << "the board starts behind the curtain";
  EXPECT_FALSE(game->isPaused());

  TutorialPlayer player(host);
  const long frames = player.playUntil([&] { return running() != gameScene; }, 60L * 60 * 10);
  ASSERT_GT(frames, 0) << "lesson " << lesson();
  EXPECT_EQ(lesson(), 11);
  // Lessons 3 to 8 each have a hand to follow; 1, 2, 9 and 10 wait for a tap.
  EXPECT_EQ(player.getHandsFollowed(), 6);
  EXPECT_GE(player.getDialogsTapped(), 4);
  // Between lessons 9 and 10 the player beats the enemy alone.
  EXPECT_GT(player.getFreeChains(), 0);
  // The first game has no game on the server: it never asks for a result.
  EXPECT_FALSE(keep->isResultRequested());
  host.step(2);
  EXPECT_NE(MainMenuScene::shareMainMenuScene(), nullptr) << "the title is back";
  MainMenuScene::cleanMainMenuScene();
}
