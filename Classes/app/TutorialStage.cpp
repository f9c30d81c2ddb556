/*
 * Compares the stored tutorial index with fixed bounds, reading it afresh on each call so no
 * answer goes stale.
 */
#include "app/TutorialStage.h"

#include "app/LocalSettings.h"

bool TutorialStage::isRunning() {
  const int index = LocalSettings::getTutorialIndex();
  return index >= kFirstBoard && index <= kLastRunning;
}

bool TutorialStage::isLessonBoard() {
  const int index = LocalSettings::getTutorialIndex();
  // At index 14 this holds although isRunning is already false.
  return index == kFirstBoard || index == kLastBoard;
}

bool TutorialStage::isDone() { return LocalSettings::getTutorialIndex() >= kDone; }
