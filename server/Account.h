#pragma once

#include <cstdint>
#include <string>

// One player's account row as the actions read it.
struct Account {
  int64_t id = 0;
  std::string platformId;
  std::string platformName;
  std::string nickname;
  std::string sign;
  bool nicknameChosen = false;
  int gold = 0;
  int diamond = 0;
  int friendPoint = 0;
  int hearts = 0;
  int64_t heartTime = 0;  // when the heart now growing started
  int level = 1;
  int experience = 0;
  int highScore = 0;
  int weekScore = 0;
  int64_t week = 0;
  int lastWeekScore = 0;
  int bulletLevel = 1;
  int petSlots = 1;
  int equip[3] = {0, 0, 0};
  int gamesTowardSpecial = 0;
  bool specialOpen = false;
  int checkinDays = 0;
  int64_t checkinDay = -1;
  int64_t lastWeekSeen = 0;
  int64_t heartAskTime = 0;
  int64_t loginTime = 0;
};
