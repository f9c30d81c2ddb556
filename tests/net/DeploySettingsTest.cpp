#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "net/DeploySettings.h"

namespace {

class DeploySettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    files = engine::FileUtils::getInstance();
    previousWritable = files->getWritablePath();
    writable = std::filesystem::temp_directory_path() / ("deploy_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(writable);
    files->setWritablePath(writable.string() + "/");
  }
  void TearDown() override {
    files->setWritablePath(previousWritable);
    std::filesystem::remove_all(writable);
    settings->reload();
  }
  void writeOverride(const std::string& text) { std::ofstream(writable / DeploySettings::kFileName) << text; }

  engine::FileUtils* files = nullptr;
  std::string previousWritable;
  std::filesystem::path writable;
  DeploySettings* settings = DeploySettings::shareDeploySettings();
};

}  // namespace

TEST_F(DeploySettingsTest, ReadsTextNumbersAndNestedSections) {
  ASSERT_TRUE(settings->loadFromText(
      R"({"APPID":"300008","port":8080,"debug":true,"pay":{"channel":{"APPKEY":"k1"}},"list":[1]})", "test"));
  EXPECT_EQ(settings->getString("APPID"), "300008");
  EXPECT_EQ(settings->getString("port"), "8080");
  EXPECT_EQ(settings->getString("debug"), "true");
  EXPECT_EQ(settings->getString("pay.channel.APPKEY"), "k1");
  EXPECT_EQ(settings->getString("pay.channel", "none"), "none");  // an object is no text
  EXPECT_EQ(settings->getString("list", "none"), "none");
  EXPECT_EQ(settings->getString("pay.missing", "none"), "none");
  EXPECT_EQ(settings->getString("APPID.deeper", "none"), "none");
  EXPECT_FALSE(settings->hasKey("absent"));
}

TEST_F(DeploySettingsTest, ShippedFileCarriesServerAddressAndKey) {
  settings->reload();
  EXPECT_NE(settings->getString("server_base_url").find("VorraServer/"), std::string::npos);
  EXPECT_EQ(settings->getString("idea_default_key").size(), 32u);
}

TEST_F(DeploySettingsTest, WritableFolderOverridesTheResources) {
  writeOverride(R"({"server_base_url":"https://override.test/VorraServer/"})");
  settings->reload();
  EXPECT_EQ(settings->getString("server_base_url"), "https://override.test/VorraServer/");
}

TEST_F(DeploySettingsTest, BrokenFileLogsAndLeavesNoSettingsButNoValues) {
  writeOverride(R"({"idea_default_key":"secretsecretsecretsecretsecret00", )");
  engine::LogCapture log;
  settings->reload();
  EXPECT_TRUE(log.contains("not a JSON object"));
  EXPECT_FALSE(log.contains("secret"));
  EXPECT_EQ(settings->getString("idea_default_key", "unset"), "unset");
  EXPECT_FALSE(settings->loadFromText("[1,2]", "test"));
}
