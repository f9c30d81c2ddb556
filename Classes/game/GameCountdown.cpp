/*
 * Drives the time bar and reports when the last-seconds warning changes. build must come before
 * start, since it sets the length and creates the bar; tick then reads the bar and returns the
 * change for the caller to act on.
 */
#include "game/GameCountdown.h"

#include "app/AudioPlayer.h"
#include "app/Utils.h"
#include "game/GameLayers.h"
#include "game/ProgressBar.h"

ProgressBar* GameCountdown::build(int seconds) {
  gameTime_ = seconds;
  bar_ = GameLayers::buildTimeBar(seconds, &label_);
  return bar_;
}

void GameCountdown::forget() {
  bar_ = nullptr;
  label_ = nullptr;
}

bool GameCountdown::isFinished() const { return bar_ && bar_->isFinish(); }

void GameCountdown::start() {
  runDownAgain();
  warningOn_ = false;
}

void GameCountdown::runDownAgain() {
  if (bar_) bar_->autoDecreaseProgress(static_cast<float>(gameTime_), static_cast<float>(gameTime_));
}

GameCountdown::Warning GameCountdown::tick(bool showSeconds) {
  const int left = bar_ ? bar_->getAcualValue() : 0;
  if (showSeconds) Utils::setNumber(label_, left);
  Warning change = Warning::Unchanged;
  // Five seconds left already warns: going from 6 to 5 gives Started, 4 gives Unchanged, and a
  // refill to 60 gives Stopped.
  if (left > kWarningSeconds) {
    if (warningOn_) {
      // Cleared, so a later fall into the last seconds warns again.
      warningOn_ = false;
      change = Warning::Stopped;
    }
    if (bar_) bar_->stopWarning();
  } else {
    // Repeated on each tick of the last seconds, so music started meanwhile is silenced again.
    AudioPlayer::sharePlayer()->stopBackgroundMusic();
    if (!warningOn_) {
      warningOn_ = true;
      if (bar_) bar_->showWarning();
      change = Warning::Started;
    }
  }
  return change;
}

void GameCountdown::showSecondsLeft() {
  if (bar_) Utils::setNumber(label_, bar_->getAcualValue());
}
