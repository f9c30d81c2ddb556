/*
 * Points the global file lookup at the test fixtures and a temporary folder, and empties the asset
 * caches before and after each test so that none sees another's textures or frames. Derived
 * fixtures that override setup or teardown must call the versions here.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "EngineTest.h"
#include "engine/2d/BitmapFont.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/base/Director.h"
#include "engine/base/Ref.h"
#include "engine/platform/FileUtils.h"
#include "engine/textures/TextureCache.h"
#include "engine/ui/LayoutLoader.h"

// Runs each test against the visual fixtures, with empty caches, a fresh
// director and a private writable folder.
class VisualTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    auto* files = engine::FileUtils::getInstance();
    previousRoot_ = files->getResourceRoot();
    previousSearch_ = files->getSearchPaths();
    files->setResourceRoot(std::filesystem::absolute("tests/fixtures/engine_visual").string());
    files->setSearchPaths({""});
    // The process id keeps test runs going on at the same time out of each other's folder.
    writable_ = std::filesystem::temp_directory_path() /
                ("engine_visual_" + std::to_string(::getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(writable_);
    files->setWritablePath(writable_.string());
    resetCaches();
    EngineTest::SetUp();
  }

  void TearDown() override {
    // The base teardown comes first, so the caches are emptied only after it has run.
    EngineTest::TearDown();
    resetCaches();
    auto* files = engine::FileUtils::getInstance();
    files->setResourceRoot(previousRoot_);
    files->setSearchPaths(previousSearch_);
    // With an error code remove_all does not throw, so a failed cleanup does not fail the test.
    std::error_code ec;
    std::filesystem::remove_all(writable_, ec);
  }

  static void resetCaches() {
    // Drained first, so that objects waiting for release let go of their frames and textures
    // before the caches go.
    engine::AutoreleasePool::current().drain();
    engine::SpriteFrameCache::destroyInstance();
    engine::TextureCache::destroyInstance();
    engine::BitmapFont::purgeCache();
    engine::ui::LayoutLoader::purgeCache();
  }

  std::filesystem::path writable_;

 private:
  std::string previousRoot_;
  std::vector<std::string> previousSearch_;
};
