/*
 * Fills a ranking entry from the server's message in one pass; user id, rank and score go through
 * WireInt::low32, the monster and pet fields are copied directly.
 */
#include "account/RankPlayer.h"

#include "Protocol.pb.h"
#include "account/WireInt.h"

bool RankPlayer::init(const RankPlayerInfo& info) {
  UserId = WireInt::low32(info.userid());
  RankNumber = WireInt::low32(info.ranknumber());
  Nickname = info.nickname();
  Score = WireInt::low32(info.score());
  MonsterLevel = info.monsterlevel();
  MonsterId = info.monsterid();
  MonsterName = info.monstername();
  AtkMaxPetId = info.atkmaxpetid();
  AtkMaxPetName = info.atkmaxpetname();
  AtkMaxPetStar = info.atkmaxpetstar();
  return true;
}
