#include <gtest/gtest.h>

#include <set>
#include <string>

#include "config/BulletInfo.h"
#include "config/BulletLoader.h"
#include "config/PlayerInfo.h"
#include "config/PlayerLoader.h"
#include "config/XmlArray.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "tests/support/ScratchFolder.h"

namespace {

bool shipped(const std::string& name) { return engine::FileUtils::getInstance()->isFileExist(name); }

}  // namespace

TEST(PlayerLoader, ShippedActorsCarryTheirArtAndThePositionsTheGameUses) {
  PlayerLoader* loader = PlayerLoader::sharePlayerLoader();
  XmlArray* actors = loader->getActorList();
  ASSERT_GE(actors->size(), 6u);
  ASSERT_NE(loader->getEnemyList(), nullptr);
  std::set<int> ids;
  for (std::size_t i = 0; i < actors->size(); ++i) {
    PlayerInfo* actor = loader->getActorAt(i);
    ASSERT_NE(actor, nullptr) << "position " << i;
    EXPECT_TRUE(ids.insert(actor->id).second) << "id " << actor->id << " twice";
    for (const std::string& file : {actor->png, actor->plist, actor->json, actor->iconPng})
      EXPECT_TRUE(shipped("enemys/" + file)) << actor->id << ": " << file;
    EXPECT_EQ(actor->armatureName + ".ExportJson", actor->json) << actor->id;
    EXPECT_EQ(actor->orientation, 0) << actor->id;  // all art is drawn facing left
    EXPECT_FALSE(actor->isEnemy) << actor->id;
    // Any actor may be met as an enemy: it must attack at a sane pace.
    EXPECT_GT(actor->maxLife, 0) << actor->id;
    EXPECT_GT(actor->attackPower, 0) << actor->id;
    EXPECT_GE(actor->attackInterval, 1.0f) << actor->id;
    EXPECT_GT(actor->attackChance, 0) << actor->id;
    EXPECT_LE(actor->attackChance, 100) << actor->id;
    EXPECT_TRUE(std::set<int>({-100, -13, -11, -10}).count(actor->ability)) << actor->id;
  }
  for (int pet = 1; pet <= 12; ++pet) EXPECT_NE(loader->getActorById(pet), nullptr) << "pet " << pet;
  // The hero block dealt by the hero-start item shows the head of actor -9.
  ASSERT_NE(loader->getActorById(-9), nullptr);
  EXPECT_FALSE(loader->getActorById(-9)->iconPng.empty());
  // The heroes of the special game leave specials on the board.
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_LT(loader->getActorAt(i)->ultraAbility, 0) << "position " << i;
    EXPECT_GT(loader->getActorAt(i)->ultraAbilityParam, 0) << "position " << i;
  }
  EXPECT_EQ(loader->getActorById(0), nullptr);
  EXPECT_EQ(loader->getActorById(999), nullptr);
  EXPECT_EQ(loader->getActorAt(actors->size()), nullptr);
}

TEST(PlayerLoader, TheTutorialEnemySurvivesTheGuidedLessons) {
  // Lessons 3 to 8 of the first game (chains of 3, 7 and 10, a bomb, a
  // nuclear bomb and a rainbow) fire at most about 80 bullets of the first
  // level. An enemy dead before the free fight leaves the tutorial with no
  // enemy to defeat, and so no way on to its last lesson.
  PlayerInfo* enemy = PlayerLoader::sharePlayerLoader()->getActorAt(0);
  BulletInfo* bullet = BulletLoader::shareBullteLoader()->getBulletByLevel(0);
  ASSERT_NE(enemy, nullptr);
  ASSERT_NE(bullet, nullptr);
  EXPECT_GT(enemy->maxLife, 80 * bullet->power);
  EXPECT_LE(enemy->maxLife, 200 * bullet->power);  // and is beaten in a few chains more
}

TEST(PlayerLoader, ReloadGivesBackTheFileValuesToTheSameLoader) {
  PlayerLoader* loader = PlayerLoader::sharePlayerLoader();
  engine::RefPtr<PlayerInfo> before = loader->getActorById(1);
  ASSERT_NE(before, nullptr);
  const int life = before->maxLife;
  before->maxLife = 1;  // as the server's pet values would
  before->name = "From the server";
  PlayerLoader::reload();
  EXPECT_EQ(PlayerLoader::sharePlayerLoader(), loader);
  ASSERT_NE(loader->getActorById(1), nullptr);
  EXPECT_EQ(loader->getActorById(1)->maxLife, life);
  EXPECT_EQ(loader->getActorById(1)->name, "");
  EXPECT_EQ(before->maxLife, 1);  // a record still held elsewhere stays valid
}

TEST(PlayerLoader, ABrokenFileIsLoggedAndGivesEmptyLists) {
  ScratchFolder folder;
  const struct {
    const char* name;
    const char* text;
  } cases[] = {
      {"absent.xml", nullptr},
      {"broken.xml", "<players><actors type=\"array\"><PlayerInfo type=\"class\">"},
      {"empty.xml", ""},
      {"no_lists.xml", "<players><actors type=\"map\"><id type=\"value\">1</id></actors></players>"},
  };
  for (const auto& c : cases) {
    const std::string path = c.text ? folder.write(c.name, c.text) : folder.path() + c.name;
    engine::LogCapture log;
    PlayerLoader loader(path.c_str());
    EXPECT_TRUE(log.contains(c.name)) << c.name;
    ASSERT_NE(loader.getActorList(), nullptr) << c.name;
    EXPECT_TRUE(loader.getActorList()->empty()) << c.name;
    ASSERT_NE(loader.getEnemyList(), nullptr) << c.name;
    EXPECT_EQ(loader.getActorById(1), nullptr) << c.name;
    EXPECT_EQ(loader.getActorAt(0), nullptr) << c.name;
  }
}

TEST(PlayerLoader, EntriesThatAreNotActorsAreSkipped) {
  ScratchFolder folder;
  const std::string path =
      folder.write("players.xml",
                   "<players><actors type=\"array\"><note>text</note><Monster type=\"class\"/>"
                   "<PlayerInfo type=\"class\"><id type=\"value\">4</id></PlayerInfo></actors></players>");
  engine::LogCapture log;
  PlayerLoader loader(path.c_str());
  EXPECT_TRUE(log.contains("no list \"enemies\""));
  ASSERT_EQ(loader.getActorList()->size(), 2u);  // the unknown class adds nothing
  EXPECT_EQ(loader.getActorAt(0), nullptr);      // a text, not an actor
  ASSERT_NE(loader.getActorById(4), nullptr);
  EXPECT_EQ(loader.getActorById(4), loader.getActorAt(1));
  EXPECT_TRUE(loader.getEnemyList()->empty());
}
