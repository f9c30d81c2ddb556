#pragma once

#include <cstdint>

class StorageTransaction;
class RankPlayerInfo;
namespace google::protobuf {
template <class T>
class RepeatedPtrField;
}

// The weekly rankings, read on the server's clock: a score counts for the
// week it was made in, so a ranking rolls over at Monday 00:00 UTC without
// any job rewriting the accounts.
class Rankings {
 public:
  using List = google::protobuf::RepeatedPtrField<RankPlayerInfo>;

  Rankings(StorageTransaction& tx, int64_t nowMs) : tx_(tx), now_(nowMs) {}

  // The player and their friends by this week's score.
  void friendsThisWeek(int64_t userId, List& list);
  // The player and their friends by last week's score.
  void friendsLastWeek(int64_t userId, List& list);
  // Everyone's ten best of this week.
  void topTen(List& list);
  // The player's 1-based place among their friends this week.
  int64_t placeAmongFriends(int64_t userId);
  // The place this week's score `weekScore` would give the player among
  // their friends as their scores stand.
  int64_t placeAmongFriendsWith(int64_t userId, int64_t weekScore);
  struct Places {
    int64_t with = 0;  // placeAmongFriendsWith
    int64_t now = 0;   // placeAmongFriends
  };
  // Both places at once, in one pass over the friends.
  Places placesAmongFriends(int64_t userId, int64_t weekScore);

 private:
  void fill(const char* scoreExpression, const char* who, int64_t userId, int limit, List& list);

  StorageTransaction& tx_;
  int64_t now_;
};
