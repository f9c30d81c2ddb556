#include <gtest/gtest.h>

#include "app/MainScene.h"
#include "board/Block.h"
#include "engine/2d/LabelTTF.h"
#include "engine/2d/Scene.h"
#include "engine/base/Director.h"
#include "menu/MainMenuScene.h"
#include "tests/tutorial/TutorialFixture.h"

namespace {

engine::Scene* running() { return engine::Director::getInstance()->getRunningScene(); }

}  // namespace

TEST_F(TutorialTest, ATapInTheIntroductionMovesOnBeforeItsTextIsTyped) {
  startFirstTutorialGame();
  // The dialog opens a second and a half in and starts typing.
  ASSERT_GT(stepUntil([&] { return game->getTutorial()->isTyping(); }, 60 * 5), 0);
  EXPECT_LT(game->getTutorial()->getShownText().size(), game->getTutorial()->getFullText().size());
  host.tap(engine::Vec2(360, 640));
  EXPECT_EQ(lesson(), 2);
  // Lesson 2 types its own text in the same dialog; a tap lifts the curtain.
  ASSERT_TRUE(reachLesson(2));
  EXPECT_EQ(game->getTutorial()->getTextLabel()->getString(), game->getTutorial()->getFullText());
  host.tap(engine::Vec2(360, 640));
  EXPECT_EQ(lesson(), 2) << "the next lesson waits for the curtain";
  ASSERT_GT(stepUntil([&] { return lesson() == 3; }, 60 * 3), 0);
  EXPECT_EQ(game->getTutorialCurtain(), nullptr);
}

TEST_F(TutorialTest, OnlyTheCellsOfTheHandJoinAChainAndOnlyAWholeOneIsTaken) {
  startFirstTutorialGame();
  TutorialPlayer player(host);
  ASSERT_GT(player.playUntil([&] { return lesson() == 4 && handShown(); }, 60 * 60), 0);
  // Lesson 4 shows column 1 from the top and then cell 2: seven blocks.
  EXPECT_EQ(game->getTutorialPath(), (std::vector<int>{36, 29, 22, 15, 8, 1, 2}));
  auto cell = [&](int index) { return screenOf(index % 7, index / 7); };
  const Block* top = controller->getBlockByIndex(36);

  // Column 2 has the same colour, but it is not the lesson's: nothing happens.
  host.drag(cell(37), {cell(30), cell(23)});
  // Part of the path is not the chain asked for.
  host.drag(cell(36), {cell(29), cell(22)});
  // Off the path the finger draws nothing: column 2's cells are skipped.
  host.drag(cell(36), {cell(37), cell(29), cell(30)});
  host.step(60);
  EXPECT_EQ(controller->getBlockByIndex(36), top);
  EXPECT_FALSE(controller->isAnimationState());
  EXPECT_EQ(lesson(), 4);
  EXPECT_TRUE(handShown());

  // The whole path, passing over column 2 on the way, is taken.
  host.drag(cell(36), {cell(29), cell(30), cell(22), cell(15), cell(8), cell(1), cell(2)});
  ASSERT_TRUE(reachLesson(5));
  ASSERT_EQ(game->getTutorialPath().size(), 1u);
  EXPECT_EQ(controller->getBlockByIndex(game->getTutorialPath().front())->getType(), Block::kNormalBomb);
}

TEST_F(TutorialTest, TheTypewriterTypesWholeCharactersOnly) {
  startFirstTutorialGame();
  Tutorial* tutorial = game->getTutorial();
  const std::string text =
      "Zu\xCC\x88rich \xE6\x9D\xB1\xE4\xBA\xAC \xF0\x9F\x98\x80!";  // 2-, 3- and 4-byte characters
  tutorial->setText(text);
  tutorial->continueText();
  std::vector<std::size_t> lengths;
  for (int i = 0; i < 40 && tutorial->isTyping(); ++i) {
    tutorial->updateTutorialText(Tutorial::kTypeInterval);
    lengths.push_back(tutorial->getShownText().size());
    EXPECT_EQ(text.compare(0, lengths.back(), tutorial->getShownText()), 0);
  }
  EXPECT_EQ(tutorial->getShownText(), text);
  EXPECT_EQ(tutorial->getTextLabel()->getString(), text);
  // One character a step: "Z", "u", the combining mark (2 bytes), ..., each ideograph (3), the emoji (4),
  // "!".
  EXPECT_EQ(lengths, (std::vector<std::size_t>{1, 2, 4, 5, 6, 7, 8, 9, 12, 15, 16, 20, 21}));
  EXPECT_TRUE(tutorial->getDialogNode()->getChildByTag(Tutorial::kIndicatorTag)->isVisible());

  EXPECT_EQ(Tutorial::utf8Length(0x41), 1);
  EXPECT_EQ(Tutorial::utf8Length(0xC3), 2);
  EXPECT_EQ(Tutorial::utf8Length(0xE6), 3);
  EXPECT_EQ(Tutorial::utf8Length(0xF0), 4);
  EXPECT_EQ(Tutorial::utf8Length(0xF8), 5);
  EXPECT_EQ(Tutorial::utf8Length(0xFC), 6);
  // A text longer than the typed buffer ends at the last whole character that fits.
  std::string longText(Tutorial::kTextCapacity - 2, 'a');
  tutorial->setText(longText + "\xE6\x9D\xB1");
  EXPECT_EQ(tutorial->getFullText(), longText);
}

TEST_F(TutorialTest, LeavingTheAppOrTheBackKeyDoesNotPauseALesson) {
  startFirstTutorialGame();
  host.step(10);
  host.enterBackground();
  host.enterForeground();
  host.pressBack();
  host.step();
  EXPECT_FALSE(game->isPaused());
  EXPECT_TRUE(game->isTutorialActive());
}

TEST_F(TutorialTest, AFirstGameLeftHalfWayStartsAgainFromTheFirstLessonOnTheTitle) {
  startFirstTutorialGame();
  TutorialPlayer player(host);
  ASSERT_GT(player.playUntil([&] { return lesson() == 6; }, 60 * 60), 0);
  // The player quits: the next start of the app shows the title first.
  engine::Director::getInstance()->replaceScene(MainScene::scene());
  host.step();
  EXPECT_EQ(lesson(), 1);
  ASSERT_GT(stepUntil([&] { return GameScene::shareGameScene()->getOwnerScene() == running(); }, 60), 0);
  game = GameScene::shareGameScene();
  EXPECT_TRUE(game->isTutorialActive());
  EXPECT_NE(game->getTutorialCurtain(), nullptr) << "the introduction again";
  MainMenuScene::cleanMainMenuScene();
}

TEST_F(TutorialTest, AHeroGameLeftDuringItsLessonsStartsAgainAtTheHeroBlock) {
  for (int left : {15, 16}) {
    SCOPED_TRACE(left);
    GameData::shareData()->getMyPets().clear();
    PlayerInfo* pet = PlayerLoader::sharePlayerLoader()->getActorAt(3);
    GameData::shareData()->getMyPets().emplace_back(pet);
    LocalSettings::setTutorialIndex(left);
    startGame();
    EXPECT_EQ(lesson(), 14);
    ASSERT_TRUE(reachLesson(14));
    ASSERT_EQ(game->getTutorialPath().size(), 1u);
    const Block* hero = controller->getBlockByIndex(game->getTutorialPath().front());
    EXPECT_EQ(hero->getType(), Block::kHero);
    EXPECT_EQ(hero->getIndexInArray(), 3 + 5 * 7);
    EXPECT_FALSE(hero->hasMask());
    EXPECT_FALSE(handShown()) << "a tap lesson shows no hand";
  }
}
