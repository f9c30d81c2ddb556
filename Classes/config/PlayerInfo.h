#pragma once

#include <string>

#include "engine/base/Ref.h"

class XmlTable;

// One actor: a hero, a pet or an enemy, with its artwork and fighting values.
// The "PlayerInfo" records of "players.xml" give the artwork and the enemy
// timing; the server later fills in the pet values (name, stars, attack,
// life, skills, count), and the game data builds further records for the
// pets of a game.
class PlayerInfo : public engine::Ref {
 public:
  // A record with the defaults of an actor the file says nothing about.
  static PlayerInfo* create() { return create(nullptr); }
  // The record form; keys absent or empty keep the defaults.
  static PlayerInfo* create(XmlTable* table);
  // Lets configuration loaders build "PlayerInfo" records.
  static bool registerRecordClass();

  bool init(XmlTable* table);

  int id = 0;
  std::string name;
  int star = 0;
  std::string desc;
  int attackPower = -1;
  int maxLife = 0;
  int specialAtk = 0;
  int specialDef = 0;
  int count = 0;
  int score = 0;
  int enemyIndex = 0;
  // Armature files in "enemys/".
  std::string png;
  std::string plist;
  std::string json;
  std::string armatureName;
  float attackInterval = 0;
  int attackChance = 0;
  // A type id: -100 recolour, -13 metal, -11 mud, -10 frozen.
  int ability = 0;
  // Sprite frame of the head, looked up with "enemys/".
  std::string iconPng;
  // 0: drawn facing left.
  int orientation = 0;
  bool isEnemy = false;
  float deadAngleForCard = 60;
  // Negative: the type id of the special block a hero leaves on the board.
  int ultraAbility = 0;
  int ultraAbilityParam = 0;
};
