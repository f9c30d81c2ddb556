#pragma once

#include <gtest/gtest.h>

#include "engine/2d/Scene.h"
#include "engine/base/Director.h"
#include "engine/host/HeadlessHost.h"

namespace testing_support {

// A fresh director with the game's design resolution and a running scene,
// stepped at 60 fps.
class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  engine::Scene* scene() const { return scene_; }
  engine::HeadlessHost host{1.0f / 60};

 private:
  engine::Scene* scene_ = nullptr;
};

}  // namespace testing_support
