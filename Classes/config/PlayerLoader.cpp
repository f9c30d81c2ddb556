/*
 * Holds the actor records of one file and lends their artwork to records built elsewhere. The
 * constructor and reload share readFile: it registers the record class and parses, then init takes
 * both lists. applyActorLook uses the lookup by id to find the actor it copies from.
 */
#include "config/PlayerLoader.h"

#include "config/PlayerInfo.h"
#include "config/XmlArray.h"
#include "engine/base/Log.h"
#include "engine/base/Singleton.h"

namespace {
const char* const kPlayersFile = "players.xml";
}

PlayerLoader* PlayerLoader::sharePlayerLoader() {
  return engine::Singleton<PlayerLoader>::get([] { return new PlayerLoader(kPlayersFile); });
}

void PlayerLoader::reload() {
  PlayerLoader* loader = sharePlayerLoader();
  loader->readFile();
}

PlayerLoader::PlayerLoader(const char* path) : path_(path ? path : "") { readFile(); }

void PlayerLoader::readFile() {
  // The factory has to know the record class whenever the file is read,
  // or every record of it would be skipped.
  PlayerInfo::registerRecordClass();
  loader_.parse(path_.c_str());
  init();
}

void PlayerLoader::init() {
  actors_ = takeList("actors");
  enemies_ = takeList("enemies");
}

engine::RefPtr<XmlArray> PlayerLoader::takeList(const char* key) const {
  XmlArray* list = loader_.getArrayValue(key);
  if (list) return list;
  engine::log("PlayerLoader: %s has no list \"%s\"; it stays empty", path_.c_str(), key);
  // An empty list instead of none, because the lookups use actors_ without a null check.
  return XmlArray::create();
}

PlayerInfo* PlayerLoader::getActorById(int id) const {
  for (const auto& value : actors_->values()) {
    auto* actor = dynamic_cast<PlayerInfo*>(value.get());
    if (actor && actor->id == id) return actor;
  }
  return nullptr;
}

PlayerInfo* PlayerLoader::getActorAt(std::size_t index) const {
  return actors_->getObject<PlayerInfo>(index);
}

void PlayerLoader::applyActorLook(PlayerInfo* info, bool isEnemy) const {
  if (!info) return;
  const PlayerInfo* actor = getActorById(info->id);
  if (!actor) {
    engine::log("PlayerLoader: pet %d has no actor in players.xml", info->id);
    return;
  }
  // Only look and timing are copied. Attack power, life, abilities, name and stars already on info
  // stay as they are.
  info->png = actor->png;
  info->plist = actor->plist;
  info->json = actor->json;
  info->armatureName = actor->armatureName;
  info->attackInterval = actor->attackInterval;
  info->attackChance = actor->attackChance;
  info->iconPng = actor->iconPng;
  info->deadAngleForCard = actor->deadAngleForCard;
  info->orientation = actor->orientation;
  // The side comes from the caller, since PlayerInfo::init does not read it from the file.
  info->isEnemy = isEnemy;
}
