#pragma once

#include <array>
#include <string>

#include "config/XmlLoader.h"
#include "engine/base/Ref.h"

class GameItem;
class Item;
class XmlArray;

// "gameItems.xml" (the list "gameitems": a picture per item type) and the
// server's item catalogues, kept as online lists of the same records. List 0
// is the catalogue every screen sells from; list 1 is filled the same way and
// read by no screen. A broken file is logged and leaves the file's list empty.
class GameItemLoader {
 public:
  static constexpr int kOnlineListCount = 2;

  static GameItemLoader* shareGameItemLoader();
  // Reads "gameItems.xml" again; the online lists start empty again.
  static void reload();

  explicit GameItemLoader(const char* path);
  GameItemLoader(const GameItemLoader&) = delete;
  GameItemLoader& operator=(const GameItemLoader&) = delete;

  // Takes the file's list and empties the online lists.
  void init();

  // The file's list, never none.
  XmlArray* getGameItemList() const { return fileItems_.get(); }
  // The file's record of that type, or none.
  GameItem* getGameItemByType(int type) const;

  // An online list, or none (logged) for a selector other than 0 and 1.
  XmlArray* getGameItemList(int selector) const;
  GameItem* getGameItemByType(int selector, int type) const;
  // Updates the online record with the item's id, or appends one.
  void loadGameItem(int selector, const Item& item);
  // Gives every online record the picture of the file's record of its type.
  void fixOnlineData(int selector);

 private:
  void readFile();
  XmlArray* onlineList(int selector) const;

  std::string path_;
  XmlLoader loader_;
  engine::RefPtr<XmlArray> fileItems_;
  std::array<engine::RefPtr<XmlArray>, kOnlineListCount> onlineItems_;
};
