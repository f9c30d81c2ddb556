// The application attaches the inbox to the account at start-up; every test
// program starts the same way, so screens and the account see the inbox.
#include "account/UserMessageData.h"

namespace {
const bool attached = [] {
  UserMessageData::attachToAccount();
  return true;
}();
}  // namespace
