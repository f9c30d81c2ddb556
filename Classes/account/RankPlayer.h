#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"

class RankPlayerInfo;

// One entry of a ranking list, with the server's 64-bit numbers cut to their low 32 bits.
class RankPlayer : public engine::Ref {
 public:
  static RankPlayer* create() { return engine::createAndInit<RankPlayer>(); }
  static RankPlayer* create(const RankPlayerInfo& info) { return engine::createAndInit<RankPlayer>(info); }
  bool init() { return true; }
  bool init(const RankPlayerInfo& info);

  int UserId = 0;
  int RankNumber = 0;
  std::string Nickname;
  int Score = 0;
  int MonsterLevel = 0;
  int MonsterId = 0;
  std::string MonsterName;
  int AtkMaxPetId = 0;
  std::string AtkMaxPetName;
  int AtkMaxPetStar = 0;
};

using RankList = std::vector<engine::RefPtr<RankPlayer>>;
