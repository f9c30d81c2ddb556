/*
 * Keeps the item records of one file beside the lists filled from the server's catalogue. The
 * constructor and reload both go through readFile, which parses and then rebuilds the lists in
 * init. For an online list the order is loadGameItem for each item, then fixOnlineData, which
 * looks up the picture by type among the file's records.
 */
#include "config/GameItemLoader.h"

#include "Protocol.pb.h"
#include "config/GameItem.h"
#include "config/XmlArray.h"
#include "engine/base/Log.h"
#include "engine/base/Singleton.h"

namespace {

const char* const kGameItemsFile = "gameItems.xml";

// Entries of another class are skipped, and with two records of one type the first in the list is
// returned.
GameItem* findByType(XmlArray* list, int type) {
  if (!list) return nullptr;
  for (const auto& value : list->values()) {
    auto* item = dynamic_cast<GameItem*>(value.get());
    if (item && item->type == type) return item;
  }
  return nullptr;
}

}  // namespace

GameItemLoader* GameItemLoader::shareGameItemLoader() {
  return engine::Singleton<GameItemLoader>::get([] { return new GameItemLoader(kGameItemsFile); });
}

void GameItemLoader::reload() {
  GameItemLoader* loader = shareGameItemLoader();
  loader->readFile();
}

GameItemLoader::GameItemLoader(const char* path) : path_(path ? path : "") { readFile(); }

void GameItemLoader::readFile() {
  // The factory has to know the record class whenever the file is read,
  // or every record of it would be skipped.
  GameItem::registerRecordClass();
  loader_.parse(path_.c_str());
  init();
}

void GameItemLoader::init() {
  fileItems_ = loader_.getArrayValue("gameitems");
  if (!fileItems_) {
    engine::log("GameItemLoader: %s has no list \"gameitems\"; it stays empty", path_.c_str());
    fileItems_ = XmlArray::create();
  }
  // loadGameItem and fixOnlineData return without doing anything when a slot holds none, so every
  // slot gets a list here.
  for (auto& list : onlineItems_) list = XmlArray::create();
}

GameItem* GameItemLoader::getGameItemByType(int type) const { return findByType(fileItems_.get(), type); }

XmlArray* GameItemLoader::onlineList(int selector) const {
  if (selector < 0 || selector >= kOnlineListCount) {
    engine::log("GameItemLoader: no online item list %d", selector);
    return nullptr;
  }
  return onlineItems_[selector].get();
}

XmlArray* GameItemLoader::getGameItemList(int selector) const { return onlineList(selector); }

GameItem* GameItemLoader::getGameItemByType(int selector, int type) const {
  return findByType(onlineList(selector), type);
}

void GameItemLoader::loadGameItem(int selector, const Item& item) {
  XmlArray* list = onlineList(selector);
  if (!list) return;
  // A known id is updated in place, so sending it twice does not lengthen the list. The picture is
  // not touched here: a new record has none until fixOnlineData.
  GameItem* record = findByType(list, item.itemid());
  if (!record) {
    record = GameItem::create();
    list->add(record);
  }
  record->type = item.itemid();
  record->name = item.itemname();
  record->price = item.itemprice();
  record->desc = item.itemdesc();
  record->priceType = item.itemtype();
}

void GameItemLoader::fixOnlineData(int selector) {
  XmlArray* list = onlineList(selector);
  if (!list) return;
  for (const auto& value : list->values()) {
    auto* item = dynamic_cast<GameItem*>(value.get());
    if (!item) continue;
    if (GameItem* local = getGameItemByType(item->type)) {
      item->png = local->png;
    } else {
      // The record stays in the list with whatever picture it had, empty for a new one.
      engine::log("GameItemLoader: item %d of the server's catalogue has no picture in %s", item->type,
                  path_.c_str());
    }
  }
}
