#pragma once

#include <string>

#include "app/LocalSettings.h"
#include "config/PlayerInfo.h"
#include "config/PlayerLoader.h"
#include "engine/2d/Layer.h"
#include "engine/2d/Sprite.h"
#include "game/GameData.h"
#include "game/Tutorial.h"
#include "game/TutorialPlayer.h"
#include "tests/game/GameFixture.h"

// A tutorial game on fresh stored settings: the first one as the title
// starts it (the first actor of the table is its enemy), or the second with
// the heroes of a new-game answer.
class TutorialTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    GameData::shareData()->getEnemyPets().clear();
    GameData::shareData()->getMyPets().clear();
  }

  // As the title does for a new player.
  void startFirstTutorialGame() {
    LocalSettings::setTutorialIndex(1);
    if (PlayerInfo* first = PlayerLoader::sharePlayerLoader()->getActorAt(0)) {
      first->isEnemy = true;
      GameData::shareData()->getEnemyPets().emplace_back(first);
    }
    startGame();
    keep = game;
  }

  int lesson() const { return LocalSettings::getTutorialIndex(); }

  // Steps until the lesson is `index` and the tutorial has shown it.
  bool reachLesson(int index, int limit = 60 * 30) {
    return stepUntil(
               [&] {
                 const Tutorial* tutorial = game->getTutorial();
                 return lesson() == index && tutorial->isDialogShown() && !tutorial->getFullText().empty() &&
                        tutorial->getShownText() == tutorial->getFullText();
               },
               limit) > 0;
  }

  bool handShown() const {
    engine::Sprite* hand = game->getTutorialHand();
    return hand && hand->isVisible();
  }

  engine::RefPtr<GameScene> keep;  // the game outlives its scene for the checks
};
