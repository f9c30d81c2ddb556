#pragma once

#include <gtest/gtest.h>

#include "account/NetData.h"
#include "account/UserData.h"
#include "account/UserMessageData.h"
#include "engine/platform/UserDefault.h"
#include "tests/support/ScratchFolder.h"

// Empty stored settings, an offline account, fresh server lists and no inbox
// store yet (the next use creates it, as at the start of a run).
class AccountTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::UserDefault::destroyInstance();
    UserData::shareUserData()->init();
    UserData::shareUserData()->setTopBarRefresher(nullptr);
    UserData::shareUserData()->setEnergyBarRefresher(nullptr);
    NetData::shareNetData()->init();
    UserMessageData::destroyInstance();
  }
  void TearDown() override {
    UserMessageData::destroyInstance();
    UserData::shareUserData()->setTopBarRefresher(nullptr);
    UserData::shareUserData()->setEnergyBarRefresher(nullptr);
    UserData::shareUserData()->init();
    engine::UserDefault::destroyInstance();
  }

  // A new run: the stored settings are read from the file again and the inbox
  // store is created anew.
  static void newRun() {
    UserMessageData::destroyInstance();
    engine::UserDefault::destroyInstance();
  }

  ScratchFolder folder;
};
