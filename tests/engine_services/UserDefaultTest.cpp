/*
 * Checks that settings survive restarts, fall back to defaults, and are not lost when the file on
 * disk is damaged. The fixture points the global writable path at a temporary folder and drops the
 * UserDefault singleton, so the next getInstance loads from there. Tests use the same drop to
 * imitate a restart, and they look at the JSON file directly to see what was really written.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>

#include "tests/support/TempDir.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"

using engine::FileUtils;
using engine::LogCapture;
using engine::UserDefault;

namespace {

class UserDefaultTest : public ::testing::Test {
 protected:
  // The old path is saved before it is replaced, and an instance left by an earlier test is
  // dropped because it would still hold that test's values.
  void SetUp() override {
    savedWritable_ = FileUtils::getInstance()->getWritablePath();
    FileUtils::getInstance()->setWritablePath(dir_.path());
    UserDefault::destroyInstance();
  }
  // Drops the instance filled from the temporary folder, so later code does not see its values.
  // The folder itself goes afterwards, when the fixture object is destroyed.
  void TearDown() override {
    UserDefault::destroyInstance();
    FileUtils::getInstance()->setWritablePath(savedWritable_);
  }

  std::string settingsFile() const { return dir_.path() + "UserDefault.json"; }
  std::vector<std::string> filesInFolder() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir_.path()))
      names.push_back(entry.path().filename());
    // Directory iteration has no fixed order, so the names are sorted to make comparison possible.
    std::sort(names.begin(), names.end());
    return names;
  }

  TempDir dir_;
  std::string savedWritable_;
};

TEST_F(UserDefaultTest, AbsentKeysReadTheirDefaults) {
  UserDefault* settings = UserDefault::getInstance();
  EXPECT_TRUE(settings->getBoolForKey("WAV_ON", true));
  EXPECT_FALSE(settings->getBoolForKey("WAV_ON"));
  EXPECT_EQ(settings->getIntegerForKey("TUTORIAL_INDEX"), 0);
  EXPECT_EQ(settings->getIntegerForKey("TUTORIAL_INDEX", 7), 7);
  // Both reads use one key with different defaults: getting 0.5 and then 0.25 shows that a default
  // is not stored by reading it.
  EXPECT_FLOAT_EQ(settings->getFloatForKey("volume", 0.5f), 0.5f);
  EXPECT_DOUBLE_EQ(settings->getDoubleForKey("volume", 0.25), 0.25);
  EXPECT_EQ(settings->getStringForKey("PLATFORMID"), "");
  EXPECT_EQ(settings->getStringForKey("PLATFORMID", "visit"), "visit");
  EXPECT_FALSE(std::filesystem::exists(settingsFile())) << "reading alone writes nothing";
}

TEST_F(UserDefaultTest, ValuesSurviveARestart) {
  // Quotes, backslashes and newlines need escaping in JSON, and the last characters take several
  // bytes each in UTF-8.
  const std::string text = "quote \" backslash \\ newline \n 汉字";
  UserDefault* settings = UserDefault::getInstance();
  settings->setBoolForKey("MID_ON", false);
  settings->setBoolForKey("WAV_ON", true);
  settings->setIntegerForKey("TUTORIAL_INDEX", 13);
  settings->setIntegerForKey("min", std::numeric_limits<int>::min());
  settings->setFloatForKey("float", 0.1f);
  settings->setDoubleForKey("double", 1.0 / 3.0);
  settings->setStringForKey("MessageData.-5", text);
  settings->setStringForKey("PLATFORM_TYPE", "sinaweibo");
  settings->setStringForKey("PLATFORM_TYPE", "");  // a later write wins

  UserDefault::destroyInstance();
  settings = UserDefault::getInstance();
  // The defaults from here on differ from the stored values, so a lost key cannot pass by
  // accident.
  EXPECT_FALSE(settings->getBoolForKey("MID_ON", true));
  EXPECT_TRUE(settings->getBoolForKey("WAV_ON", false));
  EXPECT_EQ(settings->getIntegerForKey("TUTORIAL_INDEX"), 13);
  EXPECT_EQ(settings->getIntegerForKey("min"), std::numeric_limits<int>::min());
  EXPECT_EQ(settings->getFloatForKey("float"), 0.1f);
  EXPECT_EQ(settings->getDoubleForKey("double"), 1.0 / 3.0);
  EXPECT_EQ(settings->getStringForKey("MessageData.-5"), text);
  EXPECT_EQ(settings->getStringForKey("PLATFORM_TYPE", "x"), "");
}

TEST_F(UserDefaultTest, AValueOfAnotherTypeReadsAsTheDefaultAndIsLogged) {
  // Must be written before the first getInstance, which loads the file. 4294967296 is 2^32, one
  // more than 32 bits can hold: as an integer it must give the default -1 rather than a wrapped 0,
  // while a double holds it exactly.
  dir_.write("UserDefault.json",
             R"({"TUTORIAL_INDEX": "eleven", "WAV_ON": 1, "big": 4294967296, "name": 5})");
  UserDefault* settings = UserDefault::getInstance();
  LogCapture log;
  EXPECT_EQ(settings->getIntegerForKey("TUTORIAL_INDEX", 1), 1);
  EXPECT_TRUE(log.contains("TUTORIAL_INDEX"));
  EXPECT_TRUE(settings->getBoolForKey("WAV_ON", true));
  EXPECT_EQ(settings->getIntegerForKey("big", -1), -1);
  EXPECT_TRUE(log.contains("big"));
  EXPECT_EQ(settings->getStringForKey("name", "none"), "none");
  EXPECT_DOUBLE_EQ(settings->getDoubleForKey("big"), 4294967296.0) << "integers read as numbers";
}

TEST_F(UserDefaultTest, DamagedFileReadsAsEmptyAndIsKeptAsideBeforeTheFirstWrite) {
  // Broken in different ways: cut off, empty, valid JSON that is not an object, binary, and text
  // after the object. The binary sample gives its length, 3 + 7 = 10 bytes, because a plain C
  // string would end at the zero byte.
  const std::string damagedContents[] = {
      "{\"WAV_ON\": tru", "", "[true, false]", std::string("\xff\xfe\x00garbage", 10), "{\"a\": 1} trailing",
      // Valid JSON, but deep enough to exhaust the stack when written back.
      "{\"a\": " + std::string(70000, '[') + std::string(70000, ']') + "}"};
  for (const std::string& damaged : damagedContents) {
    // Cut to 40 characters because the last sample is over 140,000 long.
    SCOPED_TRACE(damaged.substr(0, 40));
    UserDefault::destroyInstance();
    // Frees the plain ".damaged" name for this round; otherwise the copy would get a number.
    std::filesystem::remove(settingsFile() + ".damaged");
    dir_.write("UserDefault.json", damaged);

    LogCapture log;
    UserDefault* settings = UserDefault::getInstance();
    EXPECT_TRUE(log.contains("damaged")) << "the player's data problem must be visible";
    EXPECT_TRUE(log.contains(settingsFile())) << "the log names the file";
    EXPECT_TRUE(settings->getBoolForKey("WAV_ON", true));
    EXPECT_EQ(TempDir::read(settingsFile()), damaged) << "reading must not touch the damaged file";

    settings->setIntegerForKey("TUTORIAL_INDEX", 2);
    EXPECT_EQ(TempDir::read(settingsFile() + ".damaged"), damaged);
    nlohmann::json written = nlohmann::json::parse(TempDir::read(settingsFile()));
    // Only the new key is there: nothing is salvaged, not even from the sample whose first part is
    // a good object.
    EXPECT_EQ(written, nlohmann::json({{"TUTORIAL_INDEX", 2}}));

    // By now the settings file is valid, so a second copy would overwrite the player's damaged
    // original.
    settings->setIntegerForKey("TUTORIAL_INDEX", 3);
    EXPECT_EQ(TempDir::read(settingsFile() + ".damaged"), damaged) << "the copy is made once";
  }
}

TEST_F(UserDefaultTest, EveryDamagedFileIsKeptUnderItsOwnNumber) {
  const std::string damaged[] = {"{first", "{second", "{third"};
  for (const std::string& content : damaged) {
    // The earlier copies stay in place here, so the second one must move on to ".damaged.2" and
    // the third to ".damaged.3".
    UserDefault::destroyInstance();
    dir_.write("UserDefault.json", content);
    LogCapture quiet;
    UserDefault::getInstance()->setIntegerForKey("TUTORIAL_INDEX", 1);
  }
  EXPECT_EQ(TempDir::read(settingsFile() + ".damaged"), "{first");
  EXPECT_EQ(TempDir::read(settingsFile() + ".damaged.2"), "{second");
  EXPECT_EQ(TempDir::read(settingsFile() + ".damaged.3"), "{third");
  EXPECT_EQ(nlohmann::json::parse(TempDir::read(settingsFile())), nlohmann::json({{"TUTORIAL_INDEX", 1}}));
}

TEST_F(UserDefaultTest, EveryWriteLandsAtOnceWithoutTemporaryFiles) {
  UserDefault* settings = UserDefault::getInstance();
  for (int i = 0; i < 20; ++i) {
    // The file is read back without dropping the instance, so a write delayed until shutdown would
    // fail at the first round.
    settings->setIntegerForKey("TUTORIAL_INDEX", i);
    // Another reader (the next run) sees every write straight away.
    nlohmann::json onDisk = nlohmann::json::parse(TempDir::read(settingsFile()));
    ASSERT_EQ(onDisk["TUTORIAL_INDEX"], i);
  }
  EXPECT_EQ(filesInFolder(), std::vector<std::string>{"UserDefault.json"});
}

TEST_F(UserDefaultTest, RefusedValuesLeaveTheStoredOnesAlone) {
  UserDefault* settings = UserDefault::getInstance();
  settings->setDoubleForKey("ratio", 0.5);
  LogCapture log;
  // JSON has no way to write NaN or infinity, so storing them could not survive a reload.
  settings->setDoubleForKey("ratio", std::numeric_limits<double>::quiet_NaN());
  settings->setFloatForKey("ratio", std::numeric_limits<float>::infinity());
  settings->setStringForKey(nullptr, "x");
  EXPECT_TRUE(log.contains("refused"));
  // Reloading shows that the 0.5 in the file was left alone, not just the value in memory.
  UserDefault::destroyInstance();
  EXPECT_EQ(UserDefault::getInstance()->getDoubleForKey("ratio"), 0.5);
}

}  // namespace
