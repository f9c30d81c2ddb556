/*
 * Starts a JourneyWorld and checks that the game's settings, server address and payment variables
 * point into it, then that its folder is gone once it is destroyed. The world changes process-wide
 * state, which the fixture puts back after the test.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "EngineTest.h"
#include "app/LocalSettings.h"
#include "common/JourneyWorld.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "net/DeploySettings.h"

namespace {

class JourneyWorldTest : public testing_support::EngineTest {
 protected:
  // Later tests in the same process share these singletons and environment variables, so they are
  // reset here.
  void TearDown() override {
    engine::UserDefault::destroyInstance();
    engine::FileUtils::getInstance()->setWritablePath("");
    DeploySettings::shareDeploySettings()->reload();
    unsetenv("GAME_PAY_NOTIFY_URL");
    unsetenv("GAME_PAY_NOTIFY_SECRET");
    EngineTest::TearDown();
  }
};

TEST_F(JourneyWorldTest, AFreshWorldPointsTheGameAtItsServerAndLeavesNothingBehind) {
  std::string folder;
  // Settings already held in memory would hide those of the scratch folder, so the instance is
  // dropped before the world is built.
  engine::UserDefault::destroyInstance();
  {
    JourneyWorld world;
    folder = world.folder();
    // A search by rfind from position 0 can match only at the start, so it serves as a prefix
    // test.
    ASSERT_FALSE(folder.empty());
    // The stored settings are read from and written to the scratch folder.
    EXPECT_EQ(engine::FileUtils::getInstance()->getWritablePath().rfind(folder, 0), 0u);
    // A first start: nobody has played, so the game begins with its lessons.
    EXPECT_EQ(LocalSettings::getTutorialIndex(), 0);
    EXPECT_TRUE(LocalSettings::getPlatformId().empty());
    std::string error;
    ASSERT_TRUE(world.start(JourneyWorld::Fault::None, error)) << error;
    EXPECT_EQ(world.baseUrl().rfind("http://127.0.0.1:", 0), 0u);
    EXPECT_EQ(DeploySettings::shareDeploySettings()->getString("server_base_url"), world.baseUrl());
    ASSERT_NE(std::getenv("GAME_PAY_NOTIFY_URL"), nullptr);
    EXPECT_EQ(std::string(std::getenv("GAME_PAY_NOTIFY_URL")), world.baseUrl() + "payNotify");
    EXPECT_TRUE(std::filesystem::exists(folder + "/game.db"));
  }
  EXPECT_FALSE(std::filesystem::exists(folder));
}

}  // namespace
