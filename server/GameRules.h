#pragma once

#include <cstdint>

// The fixed rules of the world. Prices and tables that a game master may tune
// live in the database (see WorldSeeder); these are the rules the code keeps.
namespace GameRules {

constexpr int64_t kSecondMs = 1000;
constexpr int64_t kDayMs = 24 * 3600 * kSecondMs;
constexpr int64_t kWeekMs = 7 * kDayMs;
// 1970-01-01 was a Thursday; weeks start on Monday 00:00 UTC.
constexpr int64_t kWeekOffsetMs = 3 * kDayMs;

// Hearts: a full bar, and one more every period while below it.
constexpr int kMaxHearts = 5;
constexpr int64_t kHeartPeriodMs = 30 * 60 * kSecondMs;

// A new account.
constexpr int kStartGold = 2000;
constexpr int kStartDiamond = 20;
constexpr int kStartFriendPoint = 20;
constexpr int kStartLevel = 1;

// Experience needed from one level to the next, and the diamonds a level-up gives.
constexpr int kExperiencePerLevel = 100;
constexpr int kLevelUpDiamond = 5;
constexpr int kMaxLevel = 99;

// Finished games that open the special (gold-only) game.
constexpr int kGamesTowardSpecial = 5;

// Plausibility of a result: what a player can reach per second of play, with
// a little slack for the start show.
constexpr int64_t kMaxScorePerSecond = 40000;
constexpr int64_t kMaxGoldPerSecond = 400;
constexpr int64_t kResultSlackSeconds = 10;
// A game left open longer than this cannot be finished any more.
constexpr int64_t kMaxGameMs = 2 * 3600 * kSecondMs;

// Luck wheel after the special game.
constexpr int kMaxLotterySpins = 3;
constexpr int kLotterySpinDiamond = 5;

// Friends and invitations.
constexpr int kInviteRewardFriendPoint = 10;
constexpr int64_t kHeartAskCooldownMs = 2 * 3600 * kSecondMs;
constexpr int64_t kHeartGiftCooldownMs = kDayMs;
constexpr int kMoreHeartDiamond = 2;

// Nicknames: characters, not bytes.
constexpr int kMaxNicknameLength = 11;

// The first user id handed out; the client keeps ids as signed 32-bit values.
constexpr int64_t kFirstUserId = 10001;

inline int64_t weekOf(int64_t ms) { return (ms + kWeekOffsetMs) / kWeekMs; }
inline int64_t weekStartMs(int64_t week) { return week * kWeekMs - kWeekOffsetMs; }
inline int64_t dayOf(int64_t ms) { return ms / kDayMs; }

}  // namespace GameRules
