#pragma once

#include <vector>

#include "Catalogue.h"

// The opponents of a normal game: the world's pets in order of strength,
// a window of them that moves up with the player's level, each with a share
// of its life so that a game of a minute or two can beat the line-up, and a
// board skill drawn from its defence.
class EnemyLineUp {
 public:
  static constexpr int kEnemiesPerGame = 7;
  // A pet defends with a third of the life it fights with as a hero.
  static constexpr int kLifeShare = 3;
  // Score the player earns for each enemy brought down.
  static constexpr int kScorePerEnemy = 500;

  // The line-up for a player of `level` (1 or more), weakest first; fewer
  // than kEnemiesPerGame when the catalogue is smaller.
  static std::vector<Catalogue::Pet> forLevel(std::vector<Catalogue::Pet> pets, int level);
  // The same line-up read from the catalogue, which hands over only the
  // window rather than every pet.
  static std::vector<Catalogue::Pet> forLevel(Catalogue& catalogue, int level);
  static void fillEnemyInfo(const Catalogue::Pet& pet, PetInfo& info);
  // The board skill of a defence code 1–3: frozen (14), mud (15) or metal (16).
  static int boardSkillOf(int specialDef);

 private:
  // Where the window starts in the list by strength, before it is held below
  // the strongest window.
  static int firstOfWindow(int level);
};
