/*
 * Holds one day's award as plain values, copied once from the sign-in answer. create() hands its
 * arguments in the same order to init(), which stores them without checking;
 * NetData::readSignInList works out the day number and the two flags.
 */
#pragma once

#include <string>

#include "engine/base/Ref.h"

// One day of the sign-in cycle and its gift.
class DailySignInData : public engine::Ref {
 public:
  // The giftType field is a plain int, so a value outside these four is stored as it came.
  enum GiftType { kGold = 1, kDiamond = 2, kItem = 3, kPet = 4 };

  // Eight ints stand side by side here, so swapped arguments still compile; keep the order equal
  // to that of init().
  static DailySignInData* create(int awardId, int giftType, int giftGold, int giftDiamond, int itemId,
                                 int itemCount, int petId, int petCount, const std::string& petName,
                                 int dayNumber, bool signedIn, bool signableToday) {
    return engine::createAndInit<DailySignInData>(awardId, giftType, giftGold, giftDiamond, itemId, itemCount,
                                                  petId, petCount, petName, dayNumber, signedIn,
                                                  signableToday);
  }
  bool init(int award, int gift, int gold, int diamond, int item, int items, int pet, int pets,
            const std::string& nameOfPet, int day, bool isSigned, bool signable) {
    awardId = award;
    giftType = gift;
    giftGold = gold;
    giftDiamond = diamond;
    itemId = item;
    itemCount = items;
    petId = pet;
    petCount = pets;
    petName = nameOfPet;
    dayNumber = day;
    signedIn = isSigned;
    signableToday = signable;
    return true;
  }

  int awardId = 0;
  int giftType = 0;
  int giftGold = 0;
  int giftDiamond = 0;
  int itemId = 0;
  int itemCount = 0;
  int petId = 0;
  int petCount = 0;
  std::string petName;
  int dayNumber = 0;      // 1-based
  bool signedIn = false;  // the day's gift was collected
  bool signableToday = false;
};
