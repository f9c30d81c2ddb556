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
