/*
 * Copies one opponent from the server's message; pet ids are appended, so init() expects a new
 * object.
 */
#include "account/PKUser.h"

#include "Protocol.pb.h"
#include "account/WireInt.h"

bool PKUser::init(const PKPlayerInfo& info) {
  userId = WireInt::low32(info.userid());
  platformId = info.platformid();
  rank = WireInt::low32(info.rank());
  canPK = info.canpk();
  for (const PetInfo& pet : info.pets()) petIds.push_back(pet.petid());
  return true;
}
