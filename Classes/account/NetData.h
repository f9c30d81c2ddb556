#pragma once

#include <string>
#include <vector>

#include "account/DailySignInData.h"
#include "account/GoldListData.h"
#include "account/HeartOffer.h"
#include "account/InvitedFriendListData.h"
#include "engine/base/Ref.h"

class AppleDiamondList;
class CheckInListResponse;
class DiamondList;
class GoldList;
class HeartList;
class PreInviteResponse;

// The lists the server fills for several screens: shop packs, the heart offer,
// the sign-in cycle, the invitation data, and the device information the
// carrier payments send.
class NetData : public engine::Ref {
 public:
  using PackList = std::vector<engine::RefPtr<GoldListData>>;
  using SignInList = std::vector<engine::RefPtr<DailySignInData>>;

  static NetData* shareNetData();
  // Everything back to its first state.
  bool init();

  void initGoldList() { goldList_.clear(); }
  void addGoldList(const GoldList& pack);
  const PackList& getGoldList() const { return goldList_; }
  int getGoldListCount() const { return static_cast<int>(goldList_.size()); }

  void initDiamondList() { diamondList_.clear(); }
  void addDiamondList(const DiamondList& pack);
  void addAppleDiamondList(const AppleDiamondList& pack);
  const PackList& getDiamondList() const { return diamondList_; }
  int getDiamondListCount() const { return static_cast<int>(diamondList_.size()); }

  void setHeartOffer(const HeartList& offer);

  void initSignInListData() { signInDays.clear(); }
  // Rebuilds the cycle: the first `Checkindays` days are signed; the next one
  // may be signed today unless today's gift was already collected.
  void readSignInList(const CheckInListResponse& answer);
  // The day the sign-in screen should show: today's signable day, else the
  // day after the last signed one, never past the end; 0 for an empty cycle.
  int findCurrentSignInIndex() const;

  // Stores the reward and, when the answer lists any, replaces the invited ids
  // and marks those friends of the account as invited.
  void readPreInvite(const PreInviteResponse& answer);

  int rankLoaded = 0;
  int pkMode = 0;  // 0 normal games, 1 PK
  int newGameReady = 0;
  HeartOffer heartOffer;
  std::string helpText;
  engine::RefPtr<InvitedFriendListData> invitedData;
  SignInList signInDays;
  std::string mac;
  std::string imei;
  std::string ip;

 private:
  NetData() = default;

  PackList goldList_;
  PackList diamondList_;
};
