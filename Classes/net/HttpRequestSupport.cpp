/*
 * Connects the request classes to the shared account: ids are read out of UserData, and user info
 * and equipped pets from answers are passed into it. The pet list goes elsewhere, to the owned
 * pets in PetParam and the actor records held by PlayerLoader.
 */
#include "net/HttpRequestSupport.h"

#include "Protocol.pb.h"
#include "account/UserData.h"
#include "app/LocalSettings.h"
#include "config/PetParam.h"
#include "config/PlayerInfo.h"
#include "config/PlayerLoader.h"

int64_t HttpRequestSupport::userId() { return UserData::shareUserData()->getUserId32(); }

std::string HttpRequestSupport::platformId() { return UserData::shareUserData()->platformId; }

void HttpRequestSupport::applyUserInfo(const UserInfo& info) {
  UserData::shareUserData()->notifyChanged(info);
}

void HttpRequestSupport::applyEquippedPets(const Equip& slots) {
  UserData::shareUserData()->setEquippedPets(slots);
}

void HttpRequestSupport::readPetList(const google::protobuf::RepeatedPtrField<UserPet>& pets) {
  PetParam* param = PetParam::shareGameParam();
  // Emptied first, so pets missing from the new list drop out and an empty list leaves none.
  param->userPets.clear();
  for (const UserPet& pet : pets) {
    const PetInfo& info = pet.petinfo();
    param->userPets.emplace_back(UserPetInfo::create(info.petid(), pet.count()));
    PlayerInfo* actor = PlayerLoader::sharePlayerLoader()->getActorById(info.petid());
    // The pet is already in the owned list by now; without an actor record only the copying of
    // values is skipped.
    if (!actor) {
      engine::log("pet %d is not in the actor table", info.petid());
      continue;
    }
    actor->name = info.name();
    actor->star = info.petstar();
    actor->desc = info.petdesc();
    actor->attackPower = info.petatk();
    actor->maxLife = info.hp();
    actor->specialAtk = info.specialatk();
    actor->specialDef = info.specialdef();
    actor->count = pet.count();
  }
}
