// Objects handed to the autorelease pool by a test that never steps the
// director would otherwise outlive it and show up as leaks.
#include <gtest/gtest.h>

#include "engine/base/Ref.h"

namespace {
class DrainPool : public ::testing::EmptyTestEventListener {
  void OnTestEnd(const ::testing::TestInfo&) override { engine::AutoreleasePool::current().drain(); }
};

const bool registered = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new DrainPool);
  return true;
}();
}  // namespace
