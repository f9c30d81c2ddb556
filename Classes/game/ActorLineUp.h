#pragma once

class BlockPan;
class Player;
class PlayerInfo;

// Lines the actors of a game up and brings them beside the board one at a
// time: the enemies in the order they fight, the heroes with the one in
// front first. The lists live in the board controller, the actors in front
// in the game scene.
class ActorLineUp {
 public:
  // An actor for the record, its armature files registered from "enemys/"
  // first; none without a record.
  static Player* createActor(PlayerInfo* info);

  // The enemies of this game (normal game).
  static void loadEnemys();
  // The heroes of this game; in the special game the first three actors.
  static void loadHeros();
  // A friend's pet joins as an extra hero.
  static void addHeroPet(PlayerInfo* info);
  // The waiting heroes as icons above the board, the one in front rightmost
  // (and last in the board controller's icon list).
  static void dealHeroIcons(BlockPan* pan);
  // The next enemy walks in; with none left the front stays empty.
  static void createNewEnemy();
  // The next hero walks in; unless `first`, its icon then jumps onto the board.
  static void createNewHero(bool first);
  static void createNewHero() { createNewHero(false); }

  // Where the actors stand and walk in from.
  static constexpr float kStageY = 880;
  static constexpr float kEnemyEntryX = 720;
  static constexpr float kEnemyX = 540;
  static constexpr float kHeroEntryX = -100;
  static constexpr float kHeroX = 180;
  static constexpr float kWalkTime = 0.3f;
  static constexpr int kHeroZ = 100;
  static constexpr int kHeroTag = 10;
  static constexpr float kHeroIconY = 1070;
};
