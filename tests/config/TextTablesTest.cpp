/*
 * Checks the two sources of texts: the table TextLoader reads by key, and the binary tables
 * StringManager reads by index into groups. For the first, the shipped table must hold a text for
 * each key listed here, and format texts must keep their argument. For the second, textFile builds
 * small files by hand, which are loaded from memory to check lookups, repeated loading and broken
 * input. StringManager is one shared object, so its tests run in a fixture that empties it before
 * and after.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "config/StringManager.h"
#include "config/TextLoader.h"
#include "engine/base/Log.h"
#include "tests/support/ScratchFolder.h"

namespace {

// Every key some screen or request reads from "text.xml".
std::vector<std::string> keysTheGameReads() {
  // An unknown key reads as an empty text, so a missing entry would show up as a blank on the
  // screen. A key that new code reads should be added here to have the shipped table checked for
  // it.
  std::vector<std::string> keys = {"buy_more_diamond",
                                   "buy_more_gold",
                                   "cm_login_msg",
                                   "cm_login_msg_error",
                                   "connect_error",
                                   "diamond",
                                   "friend_finded",
                                   "friend_finding",
                                   "game_channelname",
                                   "game_result_daily_text",
                                   "game_version",
                                   "gold",
                                   "invite_already_invited",
                                   "invite_self_not_allowed",
                                   "invite_success",
                                   "lamp",
                                   "lamp_desc",
                                   "lottory_pet",
                                   "menu_exit",
                                   "menu_shop_select_item_hint",
                                   "message_send",
                                   "message_send_again",
                                   "more_friend_value",
                                   "no_enough_diamond",
                                   "no_enough_gold",
                                   "purchase_ok",
                                   "require_heart_cd",
                                   "require_heart_success",
                                   "share_failed",
                                   "share_title",
                                   "signinsuccess",
                                   "unfinished",
                                   "update_max",
                                   "update_success",
                                   "visit_login_warnning",
                                   "waitting_net",
                                   "tutorial_intro1",
                                   "tutorial_intro2",
                                   "tutorial_block3",
                                   "tutorial_block7",
                                   "tutorial_bomb",
                                   "tutorial_block10",
                                   "tutorial_nuclearbomb",
                                   "tutorial_rainbow",
                                   "tutorial_fever",
                                   "tutorial_feverEnd",
                                   "tutorial_petentry",
                                   "tutorial_petlottery",
                                   "tutorial_petequipt",
                                   "tutorial_petattack",
                                   "tutorial_petattackdic",
                                   "tutorial_petattackover",
                                   "tutorial_bulletupdate"};
  // These twelve names serve the pet type ids -2 to -13, in that order.
  for (int i = 1; i <= 12; ++i) keys.push_back("pet_skill_name_" + std::to_string(i));
  // Built-in friends and every number the platform-id mapping can give (01 … 20).
  for (int i = 1; i <= 20; ++i) {
    // Holds two digits and the closing zero. A number from 100 on would be cut to its first two
    // digits.
    char number[3];
    std::snprintf(number, sizeof number, "%02d", i);
    keys.push_back(std::string("user_name_") + number);
    keys.push_back(std::string("user_alias_") + number);
  }
  return keys;
}

// Builds a table file: a count, then the end offset of each string, then the block with all texts
// joined. A string starts where the previous one ends, so the words 2, 3, 5 with the block abcde
// mean two strings, abc (0 to 3) and de (3 to 5).
std::vector<unsigned char> textFile(const std::vector<uint32_t>& words, const std::string& block) {
  std::vector<unsigned char> bytes;
  for (uint32_t w : words) {
    // Writes the lowest byte first, so 3 becomes the bytes 3, 0, 0, 0. Shifting gives this order
    // on any machine, which copying the word's memory would not.
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<unsigned char>(w >> (8 * i)));
  }
  bytes.insert(bytes.end(), block.begin(), block.end());
  return bytes;
}

class StringManagerTest : public ::testing::Test {
 protected:
  // Strings already present win over newly loaded ones, so leftovers from another test would
  // change the results.
  void SetUp() override { strings.clearString(); }
  void TearDown() override { strings.clearString(); }
  StringManager& strings = *StringManager::sharedManager();
};

}  // namespace

TEST(TextLoader, ShippedTableHasATextForEveryKeyTheGameReads) {
  TextLoader* texts = TextLoader::shareTextLoader();
  for (const auto& key : keysTheGameReads()) EXPECT_FALSE(texts->getString(key).empty()) << key;
  EXPECT_EQ(texts->getString("no_such_key"), "");
  TextLoader::reload();
  EXPECT_EQ(TextLoader::shareTextLoader(), texts);  // callers keep the same loader
  EXPECT_FALSE(texts->getString("game_version").empty());
}

TEST(TextLoader, FormatTextsCarryTheirArguments) {
  TextLoader* texts = TextLoader::shareTextLoader();
  const std::string heart = texts->getString("require_heart_cd");
  EXPECT_NE(heart.find("%d"), std::string::npos);
  // Comparing the first and last percent sign also rules out a literal one written as two signs,
  // since their positions differ.
  EXPECT_EQ(heart.find('%'), heart.rfind('%'));  // exactly one argument
  const std::string lottery = texts->getString("lottory_pet");
  EXPECT_NE(lottery.find("%s"), std::string::npos);
  EXPECT_EQ(lottery.find('%'), lottery.rfind('%'));
}

TEST_F(StringManagerTest, ReadsTheDocumentedExampleIntoEitherGroup) {
  const auto file = textFile({2, 3, 5}, "abcde");
  ASSERT_TRUE(strings.loadStringsFromData(file, "example", 0));
  ASSERT_TRUE(strings.loadStringsFromData(file, "example", 1));
  EXPECT_EQ(strings.getString(0, 0), "abc");
  EXPECT_EQ(strings.getString(1, 0), "de");
  EXPECT_EQ(strings.getString(0, 1), "abc");
  // 4097 lies far beyond the two strings loaded, yet must give a text and not the marker: it is
  // 4096 + 1, and both groups hold de at index 1.
  EXPECT_EQ(strings.getString(4097, 0), "de");
  // The count limits how many indices are used, from the front: 1 and 0 give de and abc, and the
  // third index is left out.
  EXPECT_EQ(strings.getStrings({1, 0, 1}, 2, 0), (std::vector<std::string>{"de", "abc"}));
  EXPECT_EQ(strings.getStrings({1}, 5, 0).size(), 1u);  // never past the indices given
}

TEST_F(StringManagerTest, LoadingAgainKeepsTheFirstStrings) {
  ASSERT_TRUE(strings.loadStringsFromData(textFile({1, 3}, "old"), "a", 0));
  // This file holds new (0 to 3) and X (3 to 4). Index 0 is taken and keeps old, while the free
  // index 1 receives X, and the load still counts as a success. To replace a table, call
  // clearString first.
  ASSERT_TRUE(strings.loadStringsFromData(textFile({2, 3, 4}, "newX"), "b", 0));
  EXPECT_EQ(strings.getString(0, 0), "old");
  EXPECT_EQ(strings.getString(1, 0), "X");
}

TEST_F(StringManagerTest, AbsentKeysGiveTheMarkerText) {
  // Unlike TextLoader, which gives an empty text for an unknown key, this lookup returns a visible
  // marker, so callers cannot test for emptiness.
  EXPECT_EQ(strings.getString(7, 0), "have no string!!!");
}

TEST_F(StringManagerTest, BrokenFilesStopLoadingWithAnErrorAndKeepEarlierStrings) {
  // Loading stops at the first bad string, and those before it stay. With the words 3, 2, 2, 4 the
  // first string is ab, the second would run from 2 to 2 and is empty, so one string is kept. A
  // count that the file cannot hold is refused before any string is read. The count 0xFFFFFFFF
  // tests that check itself, as (count + 1) * 4 would wrap to 0 in 32-bit arithmetic.
  struct Case {
    const char* what;
    std::vector<unsigned char> bytes;
    std::size_t keptStrings;
    const char* logged;
  } cases[] = {
      {"empty string", textFile({3, 2, 2, 4}, "abcd"), 1, "build text error 1!"},
      {"shorter than the count word", {1, 0}, 0, "too short"},
      {"count beyond the file", textFile({1000000}, "abc"), 0, "announces"},
      {"count near 2^32", textFile({0xFFFFFFFFu}, ""), 0, "announces"},
      {"offset past the block", textFile({3, 2, 90, 95}, "abcdef"), 1, "outside"},
      {"offsets going back", textFile({3, 4, 2, 6}, "abcdef"), 1, "outside"},
  };
  for (auto& c : cases) {
    // Without this, strings kept from the previous case would count towards the size checked
    // below.
    strings.clearString();
    engine::LogCapture log;
    EXPECT_FALSE(strings.loadStringsFromData(c.bytes, "bad", 0)) << c.what;
    EXPECT_EQ(strings.size(), c.keptStrings) << c.what;
    EXPECT_TRUE(log.contains(c.logged)) << c.what;
  }
}

TEST_F(StringManagerTest, ShippedChineseTableLoadsAndAMissingFileIsReported) {
  // The name is passed without its extension; the log line expected below shows that .TEXT is
  // added to it.
  ASSERT_TRUE(strings.loadStrings("strings/MAIN_CN", 0));
  EXPECT_GT(strings.size(), 0u);
  EXPECT_EQ(strings.getString(0, 0), "开始游戏");
  // Created after the successful load, so the message must come from the missing file.
  engine::LogCapture log;
  EXPECT_FALSE(strings.loadStrings("strings/NO_SUCH", 0));
  EXPECT_TRUE(log.contains("NO_SUCH.TEXT"));
}
