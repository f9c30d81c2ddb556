/*
 * Checks that bullet levels are read from XML in file order and found by a level counted from 0.
 * The shipped table is tested through the shared loader, which must stay the same object after a
 * reload. The other tests build loaders of their own on files written to a scratch folder, so the
 * shared table is not touched. Bad input must leave an empty list, not a null one.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "config/BulletInfo.h"
#include "config/BulletLoader.h"
#include "config/XmlArray.h"
#include "engine/base/Log.h"
#include "tests/support/ScratchFolder.h"

TEST(BulletLoader, ShippedLevelsGrowInPowerAndNameTheirFrames) {
  BulletLoader* loader = BulletLoader::shareBullteLoader();
  XmlArray* bullets = loader->getBulletList();
  ASSERT_EQ(bullets->size(), 10u);
  int lastPower = 0;
  // Starting from -1 lets the first level be free (price 0), while lastPower = 0 demands a power
  // of at least 1 from it.
  int lastPrice = -1;
  for (int level = 0; level < 10; ++level) {
    BulletInfo* bullet = loader->getBulletByLevel(level);
    ASSERT_NE(bullet, nullptr) << level;
    EXPECT_EQ(bullet, bullets->getObject<BulletInfo>(level));
    char frame[32];
    // Levels count from 0 but pictures from 1: level 0 needs bullet_01.png and level 9
    // bullet_10.png.
    std::snprintf(frame, sizeof frame, "bullet_%02d.png", level + 1);
    EXPECT_EQ(bullet->png, frame);
    EXPECT_FALSE(bullet->name.empty()) << level;
    // The upgrade dialog shows the gain as "+%d": it must be a gain.
    EXPECT_GT(bullet->power, lastPower) << level;
    EXPECT_GT(bullet->price, lastPrice) << level;
    lastPower = bullet->power;
    lastPrice = bullet->price;
  }
  // Levels the table does not reach (the server names the level) give none.
  EXPECT_EQ(loader->getBulletByLevel(-1), nullptr);
  EXPECT_EQ(loader->getBulletByLevel(10), nullptr);
  BulletLoader::reload();
  EXPECT_EQ(BulletLoader::shareBullteLoader(), loader);
  EXPECT_EQ(loader->getBulletList()->size(), 10u);
}

TEST(BulletLoader, ReadsTheKeysOfEachLevel) {
  ScratchFolder folder;
  const std::string path = folder.write(
      "bullets.xml",
      "<bullets><bullets type=\"array\">"
      "<BulletInfo type=\"class\"><png type=\"value\">bullet_03.png</png><name type=\"value\">Hot</name>"
      "<powerValue type=\"value\">17.8</powerValue><priceValue type=\"value\">1000</priceValue></BulletInfo>"
      "<BulletInfo type=\"class\"/></bullets></bullets>");
  BulletLoader loader(path.c_str());
  ASSERT_EQ(loader.getBulletList()->size(), 2u);
  BulletInfo* hot = loader.getBulletByLevel(0);
  EXPECT_EQ(hot->png, "bullet_03.png");
  EXPECT_EQ(hot->name, "Hot");
  // The fraction is dropped, not rounded: 17.8 gives 17.
  EXPECT_EQ(hot->power, 17);
  EXPECT_EQ(hot->price, 1000);
  // A record without keys still takes its place in the list, so later levels do not move up.
  BulletInfo* bare = loader.getBulletByLevel(1);
  EXPECT_EQ(bare->png, "");
  EXPECT_EQ(bare->power, 0);
}

TEST(BulletLoader, ABrokenFileIsLoggedAndGivesAnEmptyList) {
  ScratchFolder folder;
  const struct {
    const char* name;
    const char* text;
  } cases[] = {{"absent.xml", nullptr},
               {"broken.xml", "<bullets><bullets type=\"array\">"},
               {"wrong_kind.xml", "<bullets><bullets type=\"value\">10</bullets></bullets>"}};
  for (const auto& c : cases) {
    const std::string path = c.text ? folder.write(c.name, c.text) : folder.path() + c.name;
    // The constructor reads the file, so the capture has to exist before the loader does.
    engine::LogCapture log;
    BulletLoader loader(path.c_str());
    EXPECT_TRUE(log.contains(c.name)) << c.name;
    ASSERT_NE(loader.getBulletList(), nullptr) << c.name;
    EXPECT_TRUE(loader.getBulletList()->empty()) << c.name;
    EXPECT_EQ(loader.getBulletByLevel(0), nullptr) << c.name;
  }
}
