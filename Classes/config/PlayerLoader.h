#pragma once

#include <cstddef>
#include <string>

#include "config/XmlLoader.h"
#include "engine/base/Ref.h"

class PlayerInfo;
class XmlArray;

// "players.xml": every actor of the game ("actors", looked up by id or by
// position) and a list "enemies" that is kept but not fought. Positions in
// "actors" matter: the first three are the heroes of the special game, the
// first is the tutorial's enemy and the sixth the actor of its introduction.
// A broken file is logged and leaves both lists empty.
class PlayerLoader {
 public:
  static PlayerLoader* sharePlayerLoader();
  // Reads "players.xml" again; the values the server merged in are lost.
  static void reload();

  explicit PlayerLoader(const char* path);
  PlayerLoader(const PlayerLoader&) = delete;
  PlayerLoader& operator=(const PlayerLoader&) = delete;

  // Takes the lists from the parsed file.
  void init();

  // The first actor with that id, or none.
  PlayerInfo* getActorById(int id) const;
  // Copies the pictures, armature, attack rhythm and facing of the actor
  // with `info`'s id onto `info` and marks its side; nothing when there is
  // no such actor (logged).
  void applyActorLook(PlayerInfo* info, bool isEnemy) const;
  // The actor at a position of "actors", or none past its end.
  PlayerInfo* getActorAt(std::size_t index) const;
  // Never none: empty when the file has no such list.
  XmlArray* getActorList() const { return actors_.get(); }
  XmlArray* getEnemyList() const { return enemies_.get(); }

 private:
  void readFile();
  engine::RefPtr<XmlArray> takeList(const char* key) const;

  std::string path_;
  XmlLoader loader_;
  engine::RefPtr<XmlArray> actors_;
  engine::RefPtr<XmlArray> enemies_;
};
