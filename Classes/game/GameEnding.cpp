/*
 * Takes a game from time-up to its result in steps that the scene schedules and hands back here.
 * The end overlay goes up first, then comes bonus time if the board has specials to fire, then one
 * request for the result, whose answer picks the screen that follows. The flags and the overlay
 * live on the scene, so each step relies on what the earlier ones left there.
 */
#include "game/GameEnding.h"

#include <string>

#include "app/AudioPlayer.h"
#include "app/TutorialStage.h"
#include "board/BlockController.h"
#include "config/GameParam.h"
#include "config/TextLoader.h"
#include "engine/2d/Layer.h"
#include "engine/2d/Scene.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Director.h"
#include "game/GameData.h"
#include "game/GameLayers.h"
#include "game/GameResultHandoff.h"
#include "game/GameScene.h"
#include "game/HttpGameResultRequest.h"
#include "menu/ConfirmDialog.h"
#include "menu/DialogController.h"
#include "menu/GameLuckDrawLayer.h"
#include "menu/MenuScene.h"

void GameEnding::end() {
  // The flag goes up before either branch, so whatever the end calls already finds the game over.
  scene_.gameEnded_ = true;
  if (TutorialStage::isRunning()) {
    scene_.tutorialTakeOver();
  } else {
    scene_.showGameEnd();
    scene_.setTouchOn(false);
  }
  // Both timers stop on either path: a countTime left running could find the countdown still
  // finished and end the game again.
  scene_.unschedule(&GameScene::countTime);
  scene_.unschedule(&GameScene::playWarning);
}

void GameEnding::showEnd() {
  // Cleaning must come before the music stops, because cleanGamePan closes craze mode, and that
  // starts the normal tune again.
  scene_.cleanGamePan();
  scene_.endOverlay_ = GameLayers::buildEndOverlay(kOverlayTime);
  if (scene_.playLayer_) scene_.playLayer_->addChild(scene_.endOverlay_, GameScene::kEndOverlayZ);
  // The next step falls due as the time-up picture hides, since both use kOverlayTime.
  scene_.scheduleOnce(&GameScene::waitForcheckGameEndShow, kOverlayTime);
  AudioPlayer* audio = AudioPlayer::sharePlayer();
  if (audio->isBackgroundMusicPlaying()) audio->stopBackgroundMusic();
  scene_.running_ = false;
  scene_.playEffect("endgame.mp3");
}

void GameEnding::afterOverlay() {
  // The lessons take the end over while they run.
  if (TutorialStage::isRunning()) {
    scene_.tutorialTakeOver();
    return;
  }
  // A special game enters at step 1 and so gets no continue offer.
  scene_.checkGameEndShow(scene_.specialGame_ ? 1 : 0);
}

void GameEnding::checkBonusTime() {
  // On false there is no bonus run: the result follows after half a second, without picture or
  // sound.
  if (!BlockController::shareData()->autoRunSpecialBlock(true)) {
    scene_.scheduleOnce(&GameScene::showGameResult, 0.5f);
    return;
  }
  GameLayers::showBonusPicture(scene_.endOverlay_);
  scene_.playBounsTimeSound();
  scene_.scheduleOnce(&GameScene::startBonusTime, kOverlayTime);
}

void GameEnding::startBonusTime() {
  // The board must be seen while its specials go off.
  if (scene_.endOverlay_) scene_.endOverlay_->setVisible(false);
  scene_.runBonusTimeAction();
}

void GameEnding::runBonusTime() {
  scene_.scheduleOnce(&GameScene::updateBonusTime, GameParam::shareGameParam()->bonus_time_delay_time);
}

// Polls the board. While it moves, or when a special was just run, another look is booked after
// the configured delay; otherwise the result is booked 1.5 seconds ahead and the polling ends.
void GameEnding::updateBonusTime() {
  BlockController* controller = BlockController::shareData();
  const float delay = GameParam::shareGameParam()->bonus_time_delay_time;
  // The board settling hands the run back; until then the next look waits.
  if (controller->isAnimationState()) {
    scene_.scheduleOnce(&GameScene::updateBonusTime, delay);
    return;
  }
  if (controller->autoRunSpecialBlock(false)) {
    // Should the board never hand the run back, the next look still comes.
    scene_.scheduleOnce(&GameScene::updateBonusTime, delay);
    return;
  }
  scene_.scheduleOnce(&GameScene::showGameResult, kOverlayTime);
}

void GameEnding::showResult() {
  scene_.GameResultRequest(1);
  MenuScene::shareGameScene()->addWaitNet(TextLoader::shareTextLoader()->getString("waitting_net"));
}

void GameEnding::requestResult() {
  // One request per scene: a second call returns without sending, whether or not the answer has
  // come.
  if (scene_.resultRequested_) return;
  scene_.resultRequested_ = true;
  HttpGameResultRequest* request = HttpGameResultRequest::create();
  request->onHttpRequest(&scene_, HttpRequestBase::handler(&GameScene::onHttpGameResultResponse));
}

void GameEnding::onResultAnswer(engine::HttpClient* client, engine::HttpResponse* response) {
  scene_.resultAnswered_ = true;
  // A late answer for an earlier game: its scene is gone and another game may run.
  if (GameScene::shared_ != &scene_) return;
  // The game is over: its layers go, the handles with them.
  scene_.removeGameLayers();
  // The dialogs that follow sit over the game's own backdrop, not over black.
  if (engine::Sprite* backdrop = engine::Sprite::create("gamescene/background.jpg")) {
    backdrop->setAnchorPoint(engine::Vec2(0, 0));
    scene_.addChild(backdrop);
  }

  std::string error;
  const GameResultHandoff::Next next = GameResultHandoff::apply(client, response, &error);
  MenuScene::shareGameScene()->removeWaitNet();
  if (next == GameResultHandoff::Next::Error) {
    ConfirmDialog* message = ConfirmDialog::create(error);
    if (!message) {
      // With no dialog there is no button to lead the player out, so the scene goes to the menu by
      // itself.
      scene_.backToMainmenu(nullptr);
      return;
    }
    message->okCallback = engine::Callback<engine::Ref*>(&scene_, &GameScene::backToMainmenu);
    message->closeCallback = engine::Callback<engine::Ref*>(&scene_, &GameScene::backToMainmenu);
    engine::Scene* owner = scene_.ownerScene_;
    DialogController::shareData()->pushDialog(
        owner ? owner : engine::Director::getInstance()->getRunningScene(), message);
  } else if (next == GameResultHandoff::Next::LuckDraw) {
    GameLuckDrawLayer::showAfterSpecialGame(GameData::shareData()->getGold());
  } else {
    GameData::shareData()->checkGameResultShow(0);
  }
}
