// Tests read scratch and absent configuration files on purpose; the failure
// they report must not stop the start-up a later test launches.
#include <gtest/gtest.h>

#include "config/ConfigurationFailure.h"

namespace {
class ForgetConfigurationFailures : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override { ConfigurationFailure::reset(); }
};

const bool registered = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new ForgetConfigurationFailures);
  return true;
}();
}  // namespace
