/*
 * Copies server answers into the lists and values that screens read from one shared object. The
 * add methods append, so a caller that wants a fresh shop list clears it first with the matching
 * init method, whereas readSignInList clears the cycle itself. readPreInvite also marks friends in
 * the account, so the friend list has to be in place before that answer is read.
 */
#include "account/NetData.h"

#include <algorithm>

#include "Protocol.pb.h"
#include "account/UserData.h"
#include "engine/base/Singleton.h"

namespace {

// A template because the pack messages are separate types with the same accessors. ConsumeCode
// stays empty here; addAppleDiamondList fills it afterwards.
template <class Pack>
GoldListData* packFrom(const Pack& pack) {
  GoldListData* data = GoldListData::create();
  data->UId = pack.uid();
  data->IsDiscount = pack.isdiscount();
  data->Count = pack.count();
  data->Price = pack.price();
  data->Extra = pack.extra();
  return data;
}

}  // namespace

NetData* NetData::shareNetData() {
  return engine::Singleton<NetData>::get([] {
    auto* data = new NetData();
    data->init();
    return data;
  });
}

bool NetData::init() {
  rankLoaded = 0;
  pkMode = 0;
  newGameReady = 0;
  heartOffer = HeartOffer();
  helpText = "Here is help text!";
  goldList_.clear();
  diamondList_.clear();
  // readPreInvite uses this object without a null check, so it must exist from here on.
  invitedData = InvitedFriendListData::create();
  signInDays.clear();
  mac.clear();
  imei.clear();
  ip.clear();
  return true;
}

void NetData::addGoldList(const GoldList& pack) { goldList_.emplace_back(packFrom(pack)); }

void NetData::addDiamondList(const DiamondList& pack) { diamondList_.emplace_back(packFrom(pack)); }

void NetData::addAppleDiamondList(const AppleDiamondList& pack) {
  GoldListData* data = packFrom(pack);
  data->ConsumeCode = pack.consumecode();
  diamondList_.emplace_back(data);
}

void NetData::setHeartOffer(const HeartList& offer) {
  heartOffer.HeartCount = offer.heartcount();
  heartOffer.HeartPrice = offer.heartprice();
  heartOffer.HeartId = offer.heartid();
}

void NetData::readSignInList(const CheckInListResponse& answer) {
  initSignInListData();
  const int signedDays = answer.checkindays();
  for (int i = 0; i < answer.checkinawards_size(); ++i) {
    const CheckInAward& award = answer.checkinawards(i);
    // With signedDays = 2, indexes 0 and 1 are signed, and index 2 is signable unless bcheckin is
    // set.
    signInDays.emplace_back(DailySignInData::create(
        award.checkinawardid(), award.awardpictype(), award.gold(), award.diamond(), award.itemid(),
        award.itemnum(), award.petid(), award.petnum(), award.petname(), i + 1, i < signedDays,
        !answer.bcheckin() && i == signedDays));
  }
}

int NetData::findCurrentSignInIndex() const {
  if (signInDays.empty()) return 0;
  int lastSigned = -1;
  for (size_t i = 0; i < signInDays.size(); ++i) {
    if (signInDays[i]->signableToday) return static_cast<int>(i);
    if (signInDays[i]->signedIn) lastSigned = static_cast<int>(i);
  }
  const int lastIndex = static_cast<int>(signInDays.size()) - 1;
  // With 7 days and index 6 signed last, min(7, 6) keeps the result at 6.
  return lastSigned < 0 ? 0 : std::min(lastSigned + 1, lastIndex);
}

void NetData::readPreInvite(const PreInviteResponse& answer) {
  if (answer.has_reward()) invitedData->reward = answer.reward();
  // An empty list leaves the earlier ids in place, so it cannot be used to clear them.
  if (answer.invitedfriendplatformid_size() == 0) return;
  invitedData->invitedIds.assign(answer.invitedfriendplatformid().begin(),
                                 answer.invitedfriendplatformid().end());
  UserData* account = UserData::shareUserData();
  for (const std::string& id : invitedData->invitedIds) {
    // An invited id need not be in the friend list. The flag is only set here, never taken back.
    if (Friend* invited = account->getFriendData(id)) invited->invited = true;
  }
}
