/*
 * Stops a game while the player answers a dialog, then carries the answer out. The start offer
 * leads to building the game, the pause menu to resuming or leaving, and the continue offer to
 * more time or to bonus time. pause and resume act on the same things, namely the bar, the enemy,
 * the mud and the hint timer, so a change to one needs its match in the other. Where a dialog
 * cannot be built, the game goes on without it.
 */
#include "game/GameOffers.h"

#include "app/TutorialStage.h"
#include "engine/2d/Layer.h"
#include "engine/base/Log.h"
#include "game/GameData.h"
#include "game/GameScene.h"
#include "game/PauseMenuDialogLayer.h"
#include "game/ProgressBar.h"
#include "game/SpecialItemDialogLayer.h"
#include "menu/DialogController.h"

void GameOffers::checkStart(int step) {
  if (step == 0 || step == 1) {
    // Both answers of the start offer start the game.
    SpecialItemDialogLayer* offer = SpecialItemDialogLayer::create(false);
    if (!offer) {
      engine::log("GameScene: the start offer could not be built; starting");
      scene_.onOKResponseFromSpecialItem(nullptr);
      return;
    }
    offer->buyCallback = engine::Callback<engine::Ref*>(&scene_, &GameScene::onOKResponseFromSpecialItem);
    offer->closeCallback = offer->buyCallback;
    DialogController::shareData()->pushDialog(scene_.ownerScene_, offer);
  } else if (step == 2) {
    // The countdown bar comes before the board, because initGamePan can set the game running at
    // once.
    scene_.initProgressBar();
    scene_.initGamePan();
  }
}

void GameOffers::openPauseMenu() {
  if (!TutorialStage::isDone() || scene_.gameEnded_) return;
  // One pause menu at a time.
  if (scene_.paused_ && scene_.isDialogShowing()) return;
  // A game that is paused with no dialog showing also gets here; pauseGame then changes nothing
  // and the menu still opens.
  scene_.pauseGame();
  PauseMenuDialogLayer* menu = PauseMenuDialogLayer::create();
  if (!menu) {
    // Without its menu a pause could never end.
    engine::log("GameScene: the pause menu could not be built; going on");
    scene_.resumeGame();
    return;
  }
  menu->callback = engine::Callback<engine::Ref*>(&scene_, &GameScene::resumeSence);
  DialogController::shareData()->pushDialog(scene_.ownerScene_, menu);
}

void GameOffers::closePauseMenu(engine::Ref* dialog) {
  auto* menu = dynamic_cast<PauseMenuDialogLayer*>(dialog);
  // A null or a dialog of another type counts as not quitting, so the game goes on.
  scene_.resumeSence(dialog, menu && menu->quit);
}

void GameOffers::closePauseMenu(bool quit) {
  if (quit) {
    scene_.backToMainmenu(nullptr);
  } else {
    scene_.resumeGame();
  }
}

void GameOffers::onBackKey() {
  // running_ is set once the start show is over, so the key does nothing before that.
  if (!TutorialStage::isDone() || scene_.isDialogShowing() || !scene_.running_ || scene_.paused_) return;
  scene_.pauseSence(&scene_);
}

void GameOffers::onBackground() {
  if (scene_.running_ && !scene_.paused_) scene_.pauseSence(&scene_);
}

void GameOffers::pause() {
  if (scene_.paused_) return;
  scene_.paused_ = true;
  if (ProgressBar* bar = scene_.countdown_.getBar()) bar->pause();
  if (scene_.currentEnemy_) scene_.currentEnemy_->setPaused(true);
  scene_.pauseMudExpand();
  scene_.unschedule(&GameScene::updateThinkTimer);
}

void GameOffers::resume() {
  // Popped before the check, so the dialog closes even when the game was not paused, as can be the
  // case after the continue offer.
  DialogController::shareData()->popDialog();
  if (!scene_.paused_) return;
  scene_.paused_ = false;
  if (ProgressBar* bar = scene_.countdown_.getBar()) bar->resume();
  scene_.thinkCounter_ = 0;
  if (scene_.currentEnemy_) scene_.currentEnemy_->setPaused(false);
  scene_.resumeMudExpand();
  scene_.schedule(&GameScene::updateThinkTimer, 1.0f);
}

void GameOffers::checkContinue(int step) {
  if (step == 0) {
    if (GameData::shareData()->isHopeWinHighScore() && !scene_.continueUsed_) {
      if (SpecialItemDialogLayer* offer = SpecialItemDialogLayer::create(true)) {
        offer->buyCallback =
            engine::Callback<engine::Ref*>(&scene_, &GameScene::onOKResponseFromSpecialItemEnd);
        offer->closeCallback =
            engine::Callback<engine::Ref*>(&scene_, &GameScene::onCloseResponseFromSpecialItemEnd);
        DialogController::shareData()->pushDialog(scene_.ownerScene_, offer);
        // The end waits here until one of the two callbacks carries it on.
        return;
      }
      // Declining is what the game does without the offer.
      engine::log("GameScene: the continue offer could not be built; going on");
    }
    step = 1;
  }
  if (step == 1) scene_.checkUpdateBonusTime();
}

void GameOffers::acceptContinue() {
  scene_.continueUsed_ = true;
  scene_.gameEnded_ = false;
  // The game goes on: the end's next step is void.
  scene_.unschedule(&GameScene::waitForcheckGameEndShow);
  // addTime turns away a finished countdown, so this mark must come off before the seconds are
  // added.
  if (ProgressBar* bar = scene_.countdown_.getBar()) bar->setFinish(false);
  scene_.addTime(GameScene::kContinueSeconds);
  scene_.countdown_.showSecondsLeft();
  scene_.scheduleOnce(&GameScene::progressBarRevive, 0.5f);
}

void GameOffers::revive() {
  if (engine::LayerColor* overlay = scene_.endOverlay_) {
    overlay->setTouchEnabled(false);
    overlay->removeFromParentAndCleanup(true);
    // The parent held the overlay, so the handle goes with it; the bonus steps test it for null.
    scene_.endOverlay_ = nullptr;
  }
  scene_.running_ = true;
  scene_.countdown_.runDownAgain();
  // The end unscheduled countTime, so it is booked anew.
  scene_.startTimer();
  scene_.resumeGame();
  scene_.setTouchOn(true);
  // A touch cut off by the end may have left this set, and ccTouchBegan would then refuse new
  // ones.
  scene_.touchActive_ = false;
}

void GameOffers::declineContinue() {
  checkContinue(1);
  scene_.resumeGame();
}
