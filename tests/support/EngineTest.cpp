#include "EngineTest.h"

#include "engine/base/Ref.h"

namespace testing_support {

void EngineTest::SetUp() {
  auto* director = engine::Director::getInstance();
  director->reset();
  director->setFrameSize(720, 1280);
  director->setDesignResolutionSize(720, 1280, engine::ResolutionPolicy::ExactFit);
  director->setAnimationInterval(1.0 / 60);
  scene_ = engine::Scene::create();
  director->runWithScene(scene_);
}

void EngineTest::TearDown() {
  engine::Director::getInstance()->reset();
  engine::AutoreleasePool::current().drain();
}

}  // namespace testing_support
