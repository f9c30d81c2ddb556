#pragma once

#include "engine/2d/Scene.h"
#include "engine/base/Director.h"

namespace testing_support {

// A fresh director at the game's design resolution (720 x 1280), stepped at
// 60 fps, running an empty scene, which it returns.
inline engine::Scene* startGameDirector() {
  engine::Director* director = engine::Director::getInstance();
  director->reset();
  director->setFrameSize(720, 1280);
  director->setDesignResolutionSize(720, 1280, engine::ResolutionPolicy::ExactFit);
  director->setAnimationInterval(1.0 / 60);
  engine::Scene* scene = engine::Scene::create();
  director->runWithScene(scene);
  return scene;
}

}  // namespace testing_support
