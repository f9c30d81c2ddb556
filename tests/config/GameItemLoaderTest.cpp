/*
 * Checks the item table of the file and the numbered online lists that are kept beside it. Server
 * items enter a list through loadGameItem, which adds a record or updates the one with the same
 * type. They carry no picture, so fixOnlineData has to run afterwards and take it from the file's
 * record of that type. Both steps name a list by its index, and an unknown index or type must end
 * in a log line and not in a crash.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "Protocol.pb.h"
#include "config/GameItem.h"
#include "config/GameItemLoader.h"
#include "config/XmlArray.h"
#include "engine/base/Log.h"
#include "tests/support/ScratchFolder.h"

namespace {

// The loader reads the message in its own way: itemid becomes the type used for lookups, and
// itemtype becomes priceType, the currency. Mixing up the two would file the item under its
// currency.
Item catalogueItem(int id, const std::string& name, int price, int currency, const std::string& desc) {
  Item item;
  item.set_itemid(id);
  item.set_itemname(name);
  item.set_itemprice(price);
  item.set_itemtype(currency);
  item.set_itemdesc(desc);
  return item;
}

}  // namespace

TEST(GameItemLoader, ShippedTableHasOnePictureForEachItemType) {
  GameItemLoader* loader = GameItemLoader::shareGameItemLoader();
  ASSERT_EQ(loader->getGameItemList()->size(), 13u);
  for (int type = 1; type <= 13; ++type) {
    GameItem* item = loader->getGameItemByType(type);
    ASSERT_NE(item, nullptr) << type;
    char picture[32];
    // The type itself is the picture number, without a shift: type 3 needs item_03.png.
    std::snprintf(picture, sizeof picture, "item_%02d.png", type);
    EXPECT_EQ(item->png, picture);
    EXPECT_FALSE(item->name.empty()) << type;
    EXPECT_FALSE(item->desc.empty()) << type;
    EXPECT_GT(item->price, 0) << type;
    EXPECT_GE(item->priceType, 0) << type;
    EXPECT_LE(item->priceType, 2) << type;
  }
  // The shop checks only gold before it sells the pack.
  EXPECT_EQ(loader->getGameItemByType(5)->priceType, 0);
  EXPECT_EQ(loader->getGameItemByType(0), nullptr);
  EXPECT_EQ(loader->getGameItemByType(14), nullptr);
}

TEST(GameItemLoader, TheCatalogueUpdatesItsRecordsAndTakesThePicturesOfTheFile) {
  GameItemLoader loader("gameItems.xml");
  // The online lists exist as soon as the loader is built, empty but not null, so they can be read
  // before the server has answered.
  ASSERT_NE(loader.getGameItemList(0), nullptr);
  EXPECT_TRUE(loader.getGameItemList(0)->empty());
  loader.loadGameItem(0, catalogueItem(3, "More Time", 900, 0, "Five seconds more."));
  loader.loadGameItem(0, catalogueItem(12, "Continue", 2, 1, "Ten seconds more."));
  // Type 3 is already in list 0, so its price goes from 900 to 700 and its currency from 0 to 1,
  // and the list stays at two records.
  loader.loadGameItem(0, catalogueItem(3, "More Time!", 700, 1, "Now cheaper."));
  loader.loadGameItem(1, catalogueItem(3, "PvP Time", 50, 2, "Elsewhere."));
  ASSERT_EQ(loader.getGameItemList(0)->size(), 2u);  // the second 3 updated the first
  GameItem* time = loader.getGameItemByType(0, 3);
  ASSERT_NE(time, nullptr);
  EXPECT_EQ(time->name, "More Time!");
  EXPECT_EQ(time->price, 700);
  EXPECT_EQ(time->priceType, 1);
  EXPECT_EQ(time->desc, "Now cheaper.");
  EXPECT_EQ(time->png, "");  // until the pictures are fixed up
  // The pointer taken before this call must show the picture afterwards, so the record is changed
  // in place and not replaced. Just list 0 is fixed up here, which is why the type 3 of list 1
  // still has no picture below.
  loader.fixOnlineData(0);
  EXPECT_EQ(time->png, "item_03.png");
  EXPECT_EQ(loader.getGameItemByType(0, 12)->png, "item_12.png");
  // The file's record keeps its own values; the other list is apart.
  EXPECT_EQ(loader.getGameItemByType(3)->price, 600);
  EXPECT_EQ(loader.getGameItemByType(1, 3)->name, "PvP Time");
  EXPECT_EQ(loader.getGameItemByType(1, 3)->png, "");
  EXPECT_EQ(loader.getGameItemByType(1, 12), nullptr);
  // Reading the file again starts with empty catalogues.
  loader.init();
  EXPECT_TRUE(loader.getGameItemList(0)->empty());
  EXPECT_EQ(loader.getGameItemByType(0, 3), nullptr);
}

TEST(GameItemLoader, UnknownListsAndItemsAreLoggedNotFatal) {
  GameItemLoader loader("gameItems.xml");
  // Capturing starts after the loader is built, so messages from reading the file cannot satisfy
  // the checks below.
  engine::LogCapture log;
  EXPECT_EQ(loader.getGameItemList(2), nullptr);
  EXPECT_EQ(loader.getGameItemByType(-1, 3), nullptr);
  loader.loadGameItem(5, catalogueItem(3, "Nowhere", 1, 0, ""));
  loader.fixOnlineData(5);
  EXPECT_TRUE(log.contains("no online item list 5"));
  // The shipped table ends at type 13, so type 40 finds no picture. The record must stay in the
  // list all the same, with an empty png.
  loader.loadGameItem(0, catalogueItem(40, "New Item", 10, 0, "Not in this package yet."));
  loader.fixOnlineData(0);
  EXPECT_TRUE(log.contains("item 40"));
  EXPECT_EQ(loader.getGameItemByType(0, 40)->png, "");
}

TEST(GameItemLoader, ABrokenFileIsLoggedAndGivesAnEmptyTable) {
  ScratchFolder folder;
  const struct {
    const char* name;
    const char* text;
  } cases[] = {{"absent.xml", nullptr},
               {"broken.xml", "<items><gameitems type=\"array\"><GameItem type=\"class\"></items>"},
               {"no_list.xml", "<items><other type=\"array\"/></items>"}};
  for (const auto& c : cases) {
    const std::string path = c.text ? folder.write(c.name, c.text) : folder.path() + c.name;
    engine::LogCapture log;
    GameItemLoader loader(path.c_str());
    EXPECT_TRUE(log.contains(c.name)) << c.name;
    ASSERT_NE(loader.getGameItemList(), nullptr) << c.name;
    EXPECT_TRUE(loader.getGameItemList()->empty()) << c.name;
    EXPECT_EQ(loader.getGameItemByType(1), nullptr) << c.name;
    // The server's catalogue still works; its items only lack pictures.
    loader.loadGameItem(0, catalogueItem(1, "Rainbow", 500, 0, ""));
    loader.fixOnlineData(0);
    ASSERT_NE(loader.getGameItemByType(0, 1), nullptr) << c.name;
    EXPECT_EQ(loader.getGameItemByType(0, 1)->png, "") << c.name;
  }
}
