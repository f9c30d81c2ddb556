/*
 * Checks how the texts of an XML record become the fields of an actor. Most tests pass their
 * fields to readActor, which wraps them in a small document, parses it and hands back the first
 * record. One test builds its table in code instead, because an empty text and an element without
 * text lead to different values. The rest covers the defaults of absent keys and the conversion of
 * numbers that are fractional, malformed or too large.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "config/PlayerInfo.h"
#include "config/XmlArray.h"
#include "config/XmlLoader.h"
#include "config/XmlTable.h"
#include "config/XmlText.h"

namespace {

// The first record of a one-record "actors" list written with these fields.
engine::RefPtr<PlayerInfo> readActor(const std::string& fields) {
  // Has to come before the parsing: the parser creates records by the class name of their element,
  // and an unknown class adds nothing to the list.
  PlayerInfo::registerRecordClass();
  XmlLoader loader;
  EXPECT_TRUE(loader.parseText("<players><actors type=\"array\"><PlayerInfo type=\"class\">" + fields +
                                   "</PlayerInfo></actors></players>",
                               "inline"));
  XmlArray* actors = loader.getArrayValue("actors");
  // The returned RefPtr holds its own reference, so the record outlives the local loader that
  // parsed it. The result is null if the list is absent, hence the null checks in the tests.
  return actors ? actors->getObject<PlayerInfo>(0) : nullptr;
}

// Nothing is escaped here, so key and text must not contain characters that XML reserves.
std::string value(const std::string& key, const std::string& text) {
  return "<" + key + " type=\"value\">" + text + "</" + key + ">";
}

}  // namespace

TEST(PlayerInfo, ReadsEveryKeyOfTheFile) {
  // The keys must be spelled as the file has them, which often differs from the field: amtFrame
  // fills armatureName, mAttactTimePercent fills attackChance and mDeadAngelForCard fills
  // deadAngleForCard.
  engine::RefPtr<PlayerInfo> actor = readActor(
      value("id", "7") + value("png", "pet07_0.png") + value("plist", "pet07_0.plist") +
      value("json", "pet07.ExportJson") + value("amtFrame", "pet07") + value("mIconPng", "pet07_head.png") +
      value("orientation", "1") + value("mAttackPower", "280") + value("maxLifeValue", "2200") +
      value("mAttactTimeDlt", "4.5") + value("mAttactTimePercent", "60") + value("mAbility", "-13") +
      value("mUltraAbility", "-7") + value("mUltraAbilityParam", "2") + value("mDeadAngelForCard", "45.5"));
  ASSERT_NE(actor, nullptr);
  EXPECT_EQ(actor->id, 7);
  EXPECT_EQ(actor->png, "pet07_0.png");
  EXPECT_EQ(actor->plist, "pet07_0.plist");
  EXPECT_EQ(actor->json, "pet07.ExportJson");
  EXPECT_EQ(actor->armatureName, "pet07");
  EXPECT_EQ(actor->iconPng, "pet07_head.png");
  EXPECT_EQ(actor->orientation, 1);
  EXPECT_EQ(actor->attackPower, 280);
  EXPECT_EQ(actor->maxLife, 2200);
  EXPECT_FLOAT_EQ(actor->attackInterval, 4.5f);
  EXPECT_EQ(actor->attackChance, 60);
  EXPECT_EQ(actor->ability, -13);
  EXPECT_EQ(actor->ultraAbility, -7);
  EXPECT_EQ(actor->ultraAbilityParam, 2);
  EXPECT_FLOAT_EQ(actor->deadAngleForCard, 45.5f);
  // Filled by the server and the game data, never by the file.
  EXPECT_EQ(actor->name, "");
  EXPECT_EQ(actor->star, 0);
  EXPECT_EQ(actor->count, 0);
  EXPECT_EQ(actor->enemyIndex, 0);
}

TEST(PlayerInfo, AbsentKeysGiveTheDefaultsAndTheFileCannotMakeAnEnemy) {
  engine::RefPtr<PlayerInfo> actor = readActor(value("id", "3") + value("isEnemy", "true"));
  ASSERT_NE(actor, nullptr);
  // An absent key gives -1, which stays distinct from the 0 that an empty element in a file gives.
  EXPECT_EQ(actor->attackPower, -1);
  EXPECT_FLOAT_EQ(actor->deadAngleForCard, 60.0f);
  EXPECT_EQ(actor->orientation, 0);
  EXPECT_EQ(actor->iconPng, "");
  EXPECT_EQ(actor->maxLife, 0);
  EXPECT_FALSE(actor->isEnemy);

  // Records the game data builds for the pets of a game start the same way.
  engine::RefPtr<PlayerInfo> fresh = PlayerInfo::create();
  EXPECT_EQ(fresh->attackPower, -1);
  EXPECT_FLOAT_EQ(fresh->deadAngleForCard, 60.0f);
  EXPECT_FALSE(fresh->isEnemy);
}

TEST(PlayerInfo, EmptyTextsKeepTheDefaultsButAnEmptyElementReadsAsZero) {
  // A table built in code can hold an empty text: the key counts as absent.
  engine::RefPtr<XmlTable> table = XmlTable::create();
  table->set("mAttackPower", XmlText::create(""));
  table->set("mDeadAngelForCard", XmlText::create(""));
  table->set("mIconPng", XmlText::create(""));
  engine::RefPtr<PlayerInfo> fromTable = PlayerInfo::create(table.get());
  EXPECT_EQ(fromTable->attackPower, -1);
  EXPECT_FLOAT_EQ(fromTable->deadAngleForCard, 60.0f);
  // In a file an element without text is the text "0".
  engine::RefPtr<PlayerInfo> fromFile =
      readActor("<mAttackPower type=\"value\"/><mDeadAngelForCard type=\"value\"/>");
  ASSERT_NE(fromFile, nullptr);
  EXPECT_EQ(fromFile->attackPower, 0);
  EXPECT_FLOAT_EQ(fromFile->deadAngleForCard, 0.0f);
}

TEST(PlayerInfo, AttackPowerIsCutTowardZeroAndStaysInRange) {
  // The text is read as a floating-point number first, so 1e3 is 1000 and not 1. Leading blanks
  // and trailing words are ignored, and a text without a number gives 0. Values beyond the int
  // range stop at its ends, because converting such a number directly is undefined in C++.
  const struct {
    const char* text;
    int expected;
  } cases[] = {{"12.9", 12}, {"-3.7", -3},      {"1e3", 1000},      {" 250 hits", 250},
               {"abc", 0},   {"1e12", INT_MAX}, {"-1e12", INT_MIN}, {"nan", 0}};
  for (const auto& c : cases) {
    engine::RefPtr<PlayerInfo> actor = readActor(value("mAttackPower", c.text));
    ASSERT_NE(actor, nullptr) << c.text;
    EXPECT_EQ(actor->attackPower, c.expected) << c.text;
  }
  // Other whole numbers follow the integer rules of the texts.
  EXPECT_EQ(readActor(value("maxLifeValue", "99.9"))->maxLife, 99);
}
