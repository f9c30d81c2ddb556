#pragma once

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "account/UserData.h"
#include "app/AudioPlayer.h"
#include "app/LocalSettings.h"
#include "app/TutorialStage.h"
#include "board/BlockController.h"
#include "board/BlockPan.h"
#include "engine/audio/NullSoundEngine.h"
#include "engine/audio/SoundEngine.h"
#include "engine/base/Director.h"
#include "engine/network/HttpClient.h"
#include "engine/platform/UserDefault.h"
#include "game/GameData.h"
#include "game/GameScene.h"
#include "game/ProgressBar.h"
#include "game/SpecialItemDialogLayer.h"
#include "game/UserGameItem.h"
#include "menu/DialogController.h"
#include "menu/MenuScene.h"
#include "tests/support/ColourFrames.h"
#include "tests/support/EngineTest.h"
#include "tests/support/ScratchFolder.h"

// A whole game scene started as the menu starts it, on empty stored settings
// of a player past the lessons, silent sound, a fixed seed, and colour frames
// made here so no atlas is needed.
class GameTest : public testing_support::EngineTest {
 protected:
  static constexpr long kSeed = 20240601;

  void SetUp() override {
    EngineTest::SetUp();
    engine::UserDefault::destroyInstance();
    scratch = std::make_unique<ScratchFolder>();
    LocalSettings::setTutorialIndex(17);
    engine::SoundEngine::setInstance(std::make_unique<engine::NullSoundEngine>());
    sound = static_cast<engine::NullSoundEngine*>(engine::SoundEngine::getInstance());
    AudioPlayer::sharePlayer()->init();
    testing_support::addColourFrames();
    UserGameItem::shareUserGameItem()->clearUserGameItem();
    GameData::shareData()->init();
    // Any score beats the week's, so every end of game offers the continue.
    savedWeekScore = UserData::shareUserData()->WeekScore;
    UserData::shareUserData()->WeekScore = 0;
    controller = BlockController::shareData();
    MenuScene::purge();
  }

  void TearDown() override {
    // A result still on its way must not reach the next test's game.
    engine::HttpClient::destroyInstance();
    held.reset();
    EngineTest::TearDown();
    MenuScene::purge();
    UserData::shareUserData()->WeekScore = savedWeekScore;
    engine::SoundEngine::setInstance(nullptr);
    scratch.reset();
    engine::UserDefault::destroyInstance();
  }

  // The menu's start: a new game scene replaces the running one. Unless
  // `keepOffer`, the start offer is answered as soon as it opens, and the
  // draws start again from `seed`, so the board is the seed's own.
  void startGame(bool special = false, long seed = kSeed, bool keepOffer = false) {
    srand48(seed);
    engine::Director::getInstance()->replaceScene(GameScene::scene(special));
    host.step();
    game = GameScene::shareGameScene();
    // Held for the test: a failed result leaves for the menu and lets the scene go.
    held = game;
    if (keepOffer || special || !TutorialStage::isDone()) return;
    DialogController* dialogs = DialogController::shareData();
    ASSERT_GT(
        stepUntil([dialogs] { return dynamic_cast<SpecialItemDialogLayer*>(dialogs->getCurrentDialog()); },
                  30),
        0);
    dialogs->removeDialog();
    srand48(seed);
    game->onOKResponseFromSpecialItem(nullptr);
  }

  // Steps until `done` holds; the frames it took, or -1 after `limit`.
  template <class Done>
  int stepUntil(Done done, int limit = 60 * 120) {
    for (int frame = 1; frame <= limit; ++frame) {
      host.step();
      if (done()) return frame;
    }
    return -1;
  }

  // Through the start show to the first countdown tick.
  void playToFirstTick() {
    ASSERT_GT(stepUntil([this] { return game->isRunning(); }), 0);
    ASSERT_GT(stepUntil([this] { return game->getElapsed() >= 0; }), 0);
  }

  engine::Vec2 screenOf(int col, int row) const {
    return game->getBlockPan()->getBlockLayer()->convertToWorldSpace(controller->tileToScreen(col, row));
  }

  // Replaces the board. `rows` lists the top row (5) first; each character is
  // a colour 0-4 of its column.
  void deal(const std::vector<std::string>& rows) {
    BlockPan* pan = game->getBlockPan();
    pan->getBlockLayer()->removeAllChildren();
    controller->initTotalBlocks();
    for (int col = 0; col < 7; ++col) {
      for (int row = 0; row < 6; ++row)
        pan->getBlockLayer()->addChild(pan->createNewBlock(col, row, rows[5 - row][col] - '0'));
    }
  }

  int soundsPlayed(const std::string& path) const {
    int count = 0;
    for (const auto& call : sound->calls()) count += call.method == "playEffect" && call.path == path;
    return count;
  }

  std::unique_ptr<ScratchFolder> scratch;
  engine::NullSoundEngine* sound = nullptr;
  GameScene* game = nullptr;
  engine::RefPtr<GameScene> held;
  int savedWeekScore = 0;
  BlockController* controller = nullptr;
};
