#pragma once

#include <cstdint>
#include <string>

class StorageTransaction;

// A new player's start: the account, the seeded players as friends (both
// ways), and a first inbox with a welcome gift, a friend's heart and the
// weekly ranking notice.
class PlayerOnboarding {
 public:
  static constexpr const char* kGuestPlatform = "visit";

  PlayerOnboarding(StorageTransaction& tx, int64_t nowMs) : tx_(tx), now_(nowMs) {}

  // A guest with a fresh, unguessable platform id; returns the user id.
  int64_t createGuest(std::string& platformId, std::string& nickname);
  // A player of a social network met for the first time.
  int64_t createSocial(const std::string& platformName, const std::string& platformId);

 private:
  int64_t welcome(int64_t userId);

  StorageTransaction& tx_;
  int64_t now_;
};
