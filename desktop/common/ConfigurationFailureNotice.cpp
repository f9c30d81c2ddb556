/*
 * Reports a recorded configuration failure on stderr and tells the caller whether there was one.
 */
#include "common/ConfigurationFailureNotice.h"

#include <cstdio>

#include "config/ConfigurationFailure.h"

bool noticeConfigurationFailure() {
  if (!ConfigurationFailure::hasFailed()) return false;
  std::fprintf(stderr, "%s\n", ConfigurationFailure::message().c_str());
  return true;
}
