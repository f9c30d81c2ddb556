/*
 * Gives each test a newly started director and clears it away afterwards.
 */
#include "EngineTest.h"

#include "GameDirector.h"
#include "engine/base/Ref.h"

namespace testing_support {

void EngineTest::SetUp() { scene_ = startGameDirector(); }

void EngineTest::TearDown() {
  // Reset comes first, so that objects it leaves to the pool go in the drain.
  engine::Director::getInstance()->reset();
  engine::AutoreleasePool::current().drain();
}

}  // namespace testing_support
