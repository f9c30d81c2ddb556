// Every action of the request catalogue, sent by the game's own request class
// to the real server: what the database holds afterwards and what the answer
// changed on the client.
#include <gtest/gtest.h>
#include <httplib.h>

#include <functional>
#include <string>
#include <vector>

#include "DevServer.h"
#include "PaymentOrders.h"
#include "account/NetData.h"
#include "account/UserData.h"
#include "account/UserMessageData.h"
#include "app/LocalSettings.h"
#include "config/PetParam.h"
#include "game/GameData.h"
#include "game/HttpGameResultRequest.h"
#include "game/UserGameItem.h"
#include "net/HttpBindRequest.h"
#include "net/HttpBulletUpdateRequest.h"
#include "net/HttpBuyCTDiamondRequest.h"
#include "net/HttpBuyCUDiamondRequest.h"
#include "net/HttpBuyDefPosRequst.h"
#include "net/HttpBuyDiamondRequest.h"
#include "net/HttpBuyGoldRequest.h"
#include "net/HttpBuyHeartListRequest.h"
#include "net/HttpBuyHeartRequest.h"
#include "net/HttpBuyPKTimesRequest.h"
#include "net/HttpBuyPetPosRequest.h"
#include "net/HttpChangeNameRequest.h"
#include "net/HttpDefPetRequst.h"
#include "net/HttpDiamondLotteryRequest.h"
#include "net/HttpGetDiamondListRequest.h"
#include "net/HttpGetGoldListRequest.h"
#include "net/HttpGiveHeartRequest.h"
#include "net/HttpGiveMoreHeartRequest.h"
#include "net/HttpInviteFriendRequest.h"
#include "net/HttpLotteryPetRequset.h"
#include "net/HttpLuckDrawRequest.h"
#include "net/HttpMessageListRequest.h"
#include "net/HttpNewGameRequest.h"
#include "net/HttpNewRequireHeartRequest.h"
#include "net/HttpPKListRequest.h"
#include "net/HttpPetPageRequest.h"
#include "net/HttpPreInvite.h"
#include "net/HttpRankLastWeekRequest.h"
#include "net/HttpRankRequest.h"
#include "net/HttpReceiveMsgRequest.h"
#include "net/HttpRefreshRequest.h"
#include "net/HttpRequireHeartRequest.h"
#include "net/HttpShareMsgRequest.h"
#include "net/HttpSignInListRequest.h"
#include "net/HttpSignInRequest.h"
#include "net/HttpTop10Request.h"
#include "net/HttpUsePetRequest.h"

namespace {

// The client's shared state, which changes as answers are read. Comparing it with the database
// shows that an answer carried the new values.
UserData* user() { return UserData::shareUserData(); }

// A started game of the signed-in player, as the item shop starts it.
int64_t startGame(DevServer& server, bool special = false) {
  auto* request = HttpNewGameRequest::create();
  request->setSpecial(special);
  auto reader = server.roundTrip(request);
  EXPECT_EQ(reader->getErrorText(), "");
  // The id comes from GameData, where the answer put it. If the start was refused, EXPECT_EQ only
  // records the failure and execution still gets here.
  return GameData::shareData()->getNewGameId();
}

// Ends the game last started by startGame. Score and gold travel through GameData, not through
// setters of the request, and the clock moves before the request is sent so that the server sees a
// game of the given length.
std::string finishGame(DevServer& server, int score, int gold, int seconds = 70) {
  server.clock().advanceSeconds(seconds);
  GameData::shareData()->setBaseScore(score);
  GameData::shareData()->setGold(gold);
  auto* request = HttpGameResultRequest::create();
  request->setResult(true);
  return server.roundTrip(request)->getErrorText();
}

// Test set-up of a balance, entered in the ledger like any change.
void grant(DevServer& server, const char* column, const char* asset, int amount) {
  // The column name is joined into the text because SQL parameters can stand only for values, so
  // it must be a literal from this code. A negative amount takes money away.
  server.execute(std::string("UPDATE accounts SET ") + column + " = " + column + " + ? WHERE id = ?",
                 {int64_t{amount}, server.userId()});
  // Without this row the check at the end of each case would be off by the amount. The stored
  // balance can stay 0, since that check adds up delta alone.
  server.execute(
      "INSERT INTO ledger (user_id, at, asset, delta, balance, reason) VALUES (?, 0, ?, ?, 0, 'test')",
      {server.userId(), asset, int64_t{amount}});
}

// The action only names the test in the report; what is sent depends on the request class used in
// run. The same name may not occur twice, as gtest wants unique names.
struct Case {
  const char* action;
  std::function<void(DevServer&)> run;
};

// Each entry runs on a new guest, who starts with 2000 gold, 20 diamonds and 5 hearts. The
// expected balances follow from these: an item for 500 gold leaves 1500, a pack for 10 diamonds
// leaves 10.
const Case kCases[] = {
    {"refresh",
     [](DevServer& s) {
       // Changes the database behind the client's back, 2000 - 766 = 1234, so the client can know
       // the new balance only from the refresh.
       grant(s, "gold", "gold", -766);
       EXPECT_EQ(s.roundTrip(HttpRefreshRequest::create())->getErrorText(), "");
       EXPECT_EQ(user()->Gold, 1234);
     }},
    {"modifyNickname",
     [](DevServer& s) {
       auto* request = HttpChangeNameRequest::create();
       request->setNickname("Hexer");
       EXPECT_EQ(s.roundTrip(request)->getErrorText(), "");
       EXPECT_EQ(s.query("SELECT nickname FROM accounts WHERE id = ?", {s.userId()})[0].text(0), "Hexer");
       EXPECT_EQ(user()->Nickname, "Hexer");
     }},
    {"bind",
     [](DevServer& s) {
       // The request is given no identity through setters; the account to bind is placed in
       // UserData before it is sent.
       user()->bindPlatformName = "sinaweibo";
       user()->bindPlatformId = "weibo-4242";
       EXPECT_EQ(s.roundTrip(HttpBindRequest::create())->getErrorText(), "");
       EXPECT_EQ(
           s.query("SELECT platform_name, platform_id FROM accounts WHERE id = ?", {s.userId()})[0].text(1),
           "weibo-4242");
       // The client must switch to the bound identity as well, or its next login would still send
       // the old guest id.
       EXPECT_EQ(LocalSettings::getPlatformId(), "weibo-4242");
       EXPECT_EQ(LocalSettings::getPlatformType(), "sinaweibo");
     }},
    {"share",
     [](DevServer& s) {
       EXPECT_EQ(s.roundTrip(HttpShareMsgRequest::create())->getErrorText(), "");
       EXPECT_FALSE(user()->shareLink.empty());
       EXPECT_NE(user()->shareText.find(user()->shareLink), std::string::npos);
     }},
    {"new",
     [](DevServer& s) {
       // The chosen items are shared by the process. They are cleared before the game so that
       // exactly one is paid for, and again afterwards so that later cases do not buy it too.
       UserGameItem::shareUserGameItem()->clearUserGameItem();
       UserGameItem::shareUserGameItem()->addInGameUserList(1);  // 500 gold
       const int64_t id = startGame(s);
       UserGameItem::shareUserGameItem()->clearUserGameItem();
       EXPECT_EQ(s.value("SELECT id FROM games WHERE user_id = ?", {s.userId()}), id);
       EXPECT_EQ(s.value("SELECT gold FROM accounts WHERE id = ?", {s.userId()}), 1500);
       // Starting a normal game costs one heart, 5 - 1 = 4.
       EXPECT_EQ(s.value("SELECT hearts FROM accounts WHERE id = ?", {s.userId()}), 4);
       EXPECT_EQ(user()->Gold, 1500);
       EXPECT_EQ(user()->Heart, 4);
       EXPECT_EQ(NetData::shareNetData()->newGameReady, 1);
     }},
    {"result",
     [](DevServer& s) {
       const int64_t id = startGame(s);
       EXPECT_EQ(finishGame(s, 12000, 150), "");
       EXPECT_NE(s.value("SELECT finished FROM games WHERE id = ?", {id}), 0);
       // Without items the start costs no gold, so the balance is 2000 + 150.
       EXPECT_EQ(s.value("SELECT gold FROM accounts WHERE id = ?", {s.userId()}), 2150);
       // The server's total is higher than the 12000 sent, and the client must show the server's
       // figure, not its own.
       EXPECT_EQ(s.value("SELECT week_score FROM accounts WHERE id = ?", {s.userId()}), 12100);
       GameData* data = GameData::shareData();
       EXPECT_EQ(data->totalScore, 12100);
       // 16 experience of the 100 to the next level: no level-up to show.
       EXPECT_EQ(data->oldLevel, -1);
       // The week's first score beats the 0 before it.
       EXPECT_EQ(data->oldWeekScore, 0);
       EXPECT_EQ(user()->WeekScore, 12100);
       // The places told are the player's rows in the friends ranking, before
       // (last, with no score yet) and after the game.
       s.roundTrip(HttpRankRequest::create());
       // Stays 0 if the player has no row in the list; places count from 1, the best.
       int listed = 0;
       for (auto& entry : user()->weekRanking)
         if (entry->UserId == s.userId()) listed = entry->RankNumber;
       EXPECT_EQ(data->newRank, listed);
       // A smaller number is a better place. With six seeded friends the list has 7 rows, so the
       // player climbs from place 7.
       EXPECT_LT(data->newRank, data->oldRank);
       EXPECT_EQ(data->oldRank, static_cast<int>(user()->weekRanking.size()));
     }},
    {"lottery",
     [](DevServer& s) {
       // Opens the special game directly on the account. This is no balance, so it needs no ledger
       // entry.
       s.execute("UPDATE accounts SET special_open = 1 WHERE id = ?", {s.userId()});
       const int64_t id = startGame(s, true);
       // The 300 gold of a special game is not paid with the result. It is the stake of the draw
       // that follows: with a multiple of 2 the draw pays 600 and the balance becomes 2600, not
       // 2900.
       EXPECT_EQ(finishGame(s, 0, 300), "");
       auto reader = s.roundTrip(HttpLuckDrawRequest::create());
       EXPECT_EQ(reader->getErrorText(), "");
       // The multiple is the server's choice, so the later expectations are computed from the one
       // it answered.
       EXPECT_GE(reader->multiple, 2);
       EXPECT_EQ(reader->goldBase, 300 * reader->multiple);
       EXPECT_TRUE(reader->isLottery);
       EXPECT_EQ(s.value("SELECT lottery_gold FROM games WHERE id = ?", {id}), reader->goldBase);
       EXPECT_EQ(user()->Gold, 2000 + reader->goldBase);
     }},
    {"bullet",
     [](DevServer& s) {
       EXPECT_EQ(s.roundTrip(HttpBulletUpdateRequest::create())->getErrorText(), "");
       EXPECT_EQ(s.value("SELECT bullet_level FROM accounts WHERE id = ?", {s.userId()}), 2);
       // The step to level 2 costs 300 gold. The 600 told to the client below is the price of the
       // next step.
       EXPECT_EQ(s.value("SELECT gold FROM accounts WHERE id = ?", {s.userId()}), 1700);
       EXPECT_EQ(user()->BulletLevel, 2);
       EXPECT_EQ(user()->BulletUpgradeMoney, 600);
     }},
    {"rankWorld",
     [](DevServer& s) {
       EXPECT_EQ(s.roundTrip(HttpRankRequest::create())->getErrorText(), "");
       // ASSERT leaves only this lambda, here before front() and back() could touch an empty list.
       // The ledger check of the test body still runs.
       ASSERT_EQ(user()->weekRanking.size(), 7u);  // six seeded friends and the player
       EXPECT_EQ(user()->weekRanking.front()->Nickname, "Yuki");
       // A new guest has no score yet and so comes last.
       EXPECT_EQ(user()->weekRanking.back()->UserId, s.userId());
     }},
    {"rankTop10",
     [](DevServer& s) {
       EXPECT_EQ(s.roundTrip(HttpTop10Request::create())->getErrorText(), "");
       ASSERT_FALSE(user()->top10Ranking.empty());
       EXPECT_LE(user()->top10Ranking.size(), 10u);
       EXPECT_EQ(user()->top10Ranking.front()->Score, 458231);
     }},
    {"rankLastWeekWorld",
     [](DevServer& s) {
       EXPECT_EQ(s.roundTrip(HttpRankLastWeekRequest::create())->getErrorText(), "");
       ASSERT_FALSE(user()->lastWeekRanking.empty());
       EXPECT_EQ(user()->lastWeekRanking.front()->Score, 390500);
       // Asking for the list has a lasting effect: the account remembers that last week's ranking
       // was seen.
       EXPECT_NE(s.value("SELECT last_week_seen FROM accounts WHERE id = ?", {s.userId()}), 0);
     }},
    {"preinvite",
     [](DevServer& s) {
       // Puts an earlier invitation in place, so that the answer has an id to report besides the
       // reward.
       s.execute("INSERT INTO invitations (user_id, friend_platform_id, at) VALUES (?, '99', 1)",
                 {s.userId()});
       s.roundTrip(HttpPreInvite::create());
       EXPECT_EQ(NetData::shareNetData()->invitedData->reward, 10);
       ASSERT_EQ(NetData::shareNetData()->invitedData->invitedIds.size(), 1u);
       EXPECT_EQ(NetData::shareNetData()->invitedData->invitedIds[0], "99");
     }},
    {"invite",
     [](DevServer& s) {
       auto* request = HttpInviteFriendRequest::create();
       request->setFriendPlatformId("100");
       s.roundTrip(request);
       EXPECT_EQ(s.value("SELECT COUNT(*) FROM invitations WHERE user_id = ? AND friend_platform_id = '100'",
                         {s.userId()}),
                 1);
       // This is the balance after the reward, not the reward itself, which the preinvite answer
       // gives as 10.
       EXPECT_EQ(user()->FriendPoint, 30);
     }},
    {"send",
     [](DevServer& s) {
       auto* request = HttpGiveHeartRequest::create();
       request->setFriendPlatformId("101");
       EXPECT_EQ(s.roundTrip(request)->getErrorText(), "");
       // The gift arrives as a message in the friend's inbox. The client names the friend by
       // platform id while messages hold the account id, hence the join.
       EXPECT_EQ(s.value("SELECT COUNT(*) FROM messages m JOIN accounts a ON a.id = m.user_id"
                         " WHERE a.platform_id = '101' AND m.heart = 1"),
                 1);
     }},
    {"heartList",
     [](DevServer& s) {
       // Empties the offer left in the shared NetData, so the values checked below can come only
       // from this answer.
       NetData::shareNetData()->heartOffer = {};
       auto* request = HttpBuyHeartListRequest::create();
       s.roundTrip(request);
       EXPECT_EQ(NetData::shareNetData()->heartOffer.HeartId, 1);
       EXPECT_EQ(NetData::shareNetData()->heartOffer.HeartCount, 5);
       EXPECT_EQ(NetData::shareNetData()->heartOffer.HeartPrice, 10);
     }},
    {"heart",
     [](DevServer& s) {
       auto* request = HttpBuyHeartRequest::create();
       request->setHeartId(1);
       // This class has its own names for the sending and the reading method, so the case passes
       // both to exchange as lambdas. The answer is read by a fresh object, and reader is set only
       // inside the second lambda, which must have run before reader is used.
       engine::RefPtr<HttpBuyHeartRequest> reader;
       s.exchange(
           [&](engine::Ref* t, HttpRequestBase::HttpHandler h) { request->onHttpBuyHeartRequest(t, h); },
           [&](engine::HttpClient* c, engine::HttpResponse* r) {
             reader = HttpBuyHeartRequest::create();
             reader->onHttpBuyHeartResponse(c, r);
           });
       EXPECT_EQ(reader->getErrorText(), "");
       // The offer seen in heartList, 5 hearts for 10 diamonds: 5 + 5 = 10 hearts and 20 - 10 = 10
       // diamonds.
       EXPECT_EQ(s.value("SELECT hearts FROM accounts WHERE id = ?", {s.userId()}), 10);
       EXPECT_EQ(user()->Diamond, 10);
       EXPECT_EQ(user()->Heart, 10);
     }},
    {"askHeart",
     [](DevServer& s) {
       auto* request = HttpNewRequireHeartRequest::create();
       engine::RefPtr<HttpNewRequireHeartRequest> reader;
       s.exchange(
           [&](engine::Ref* t, HttpRequestBase::HttpHandler h) { request->onHttpRequireHeartRequest(t, h); },
           [&](engine::HttpClient* c, engine::HttpResponse* r) {
             reader = HttpNewRequireHeartRequest::create();
             reader->onHttpRequireHeartResponse(c, r);
           });
       EXPECT_TRUE(reader->result);
       // A new guest's inbox already holds one message with a heart, and the request adds the
       // second.
       EXPECT_EQ(s.value("SELECT COUNT(*) FROM messages WHERE user_id = ? AND heart = 1", {s.userId()}), 2);
     }},
    {"beg",
     [](DevServer& s) {
       auto* request = HttpRequireHeartRequest::create();
       request->setFriendPlatformId("102");
       engine::RefPtr<HttpRequireHeartRequest> reader;
       s.exchange(
           [&](engine::Ref* t, HttpRequestBase::HttpHandler h) { request->onHttpRequireHeartRequest(t, h); },
           [&](engine::HttpClient* c, engine::HttpResponse* r) {
             reader = HttpRequireHeartRequest::create();
             // The reading method takes a callback as its third argument; this case has nothing to
             // do in it.
             reader->onHttpRequireHeartResponse(c, r, [] {});
           });
       EXPECT_EQ(s.value("SELECT COUNT(*) FROM messages m JOIN accounts a ON a.id = m.user_id"
                         " WHERE a.platform_id = '102' AND m.sub_kind = 7"),
                 1);
     }},
    {"moreHeart",
     [](DevServer& s) {
       auto* request = HttpGiveMoreHeartRequest::create();
       request->setFriendPlatformId("104");
       EXPECT_EQ(s.roundTrip(request)->getErrorText(), "");
       // Sending hearts this way costs the sender 2 diamonds, 20 - 2 = 18.
       EXPECT_EQ(s.value("SELECT diamond FROM accounts WHERE id = ?", {s.userId()}), 18);
       EXPECT_EQ(user()->Diamond, 18);
     }},
    {"message",
     [](DevServer& s) {
       EXPECT_EQ(s.roundTrip(HttpMessageListRequest::create())->getErrorText(), "");
       UserMessageData* inbox = UserMessageData::shareMessageData();
       // The inbox keeps one list of all messages and three lists of ids by kind, so the three
       // sizes add up to 3.
       EXPECT_EQ(inbox->messages.size(), 3u);
       EXPECT_EQ(inbox->friendIds.size(), 1u);
       EXPECT_EQ(inbox->systemIds.size(), 1u);
       EXPECT_EQ(inbox->eventIds.size(), 1u);
     }},
    {"accept",
     [](DevServer& s) {
       s.roundTrip(HttpMessageListRequest::create());
       UserMessageData* inbox = UserMessageData::shareMessageData();
       // The list has to be fetched first, because the marks are set on the client's copy. The
       // accept request gets no ids here; these marks are the only selection made.
       for (auto& message : inbox->messages) message->received = true;
       EXPECT_EQ(s.roundTrip(HttpReceiveMsgRequest::create())->getErrorText(), "");
       EXPECT_TRUE(inbox->messages.empty());
       EXPECT_EQ(s.value("SELECT COUNT(*) FROM messages WHERE user_id = ? AND accepted = 0", {s.userId()}),
                 0);
       // The three messages together bring 500 gold and one heart.
       EXPECT_EQ(user()->Gold, 2500);
       EXPECT_EQ(user()->Heart, 6);
     }},
    {"checkinList",
     [](DevServer& s) {
       auto reader = s.roundTrip(HttpSignInListRequest::create());
       EXPECT_EQ(reader->getErrorText(), "");
       EXPECT_EQ(NetData::shareNetData()->signInDays.size(), 7u);
       EXPECT_EQ(reader->checkinDays, 0);
       EXPECT_FALSE(reader->bCheckin);
     }},
    {"doCheckInAward",
     [](DevServer& s) {
       auto* request = HttpSignInRequest::create();
       request->setAwardId(1);
       EXPECT_EQ(s.roundTrip(request)->getErrorText(), "");
       EXPECT_EQ(s.value("SELECT checkin_days FROM accounts WHERE id = ?", {s.userId()}), 1);
       // The first day's award is 300 gold on top of 2000.
       EXPECT_EQ(user()->Gold, 2300);
       EXPECT_FALSE(user()->BCheckInAward);
     }},
    {"goldList",
     [](DevServer& s) {
       s.roundTrip(HttpGetGoldListRequest::create());
       EXPECT_EQ(NetData::shareNetData()->getGoldListCount(), 4);
     }},
    {"diamondList",
     [](DevServer& s) {
       s.roundTrip(HttpGetDiamondListRequest::create());
       EXPECT_EQ(NetData::shareNetData()->getDiamondListCount(), 4);
     }},
    {"gold",
     [](DevServer& s) {
       auto* request = HttpBuyGoldRequest::create();
       request->setPackId(1);
       EXPECT_EQ(s.roundTrip(request)->getErrorText(), "");
       EXPECT_EQ(user()->Diamond, 10);
       // Pack 1 turns 10 diamonds into 1000 gold, and both sides of the trade must reach the
       // client.
       EXPECT_EQ(user()->Gold, 3000);
     }},
    {"diamond",
     [](DevServer& s) {
       auto* request = HttpBuyDiamondRequest::create();
       request->setPackId(2);
       auto reader = s.roundTrip(request);
       EXPECT_EQ(reader->getErrorText(), "");
       EXPECT_TRUE(reader->result);
       EXPECT_EQ(reader->chargeCode, "30000800000102");
       // The purchase ends here as a booked order. The row is looked up by the id in the answer,
       // which shows that the client holds the key to its own order.
       EXPECT_EQ(s.query("SELECT state FROM orders WHERE book_id = ?", {reader->bookId})[0].text(0),
                 "booked");
     }},
    {"cudiamond",
     [](DevServer& s) {
       auto* request = HttpBuyCUDiamondRequest::create();
       request->setPackId(1);
       // The request is sent by one class and its answer read by another, the reader of the plain
       // diamond purchase, so roundTrip does not fit. The channel stored with the order tells the
       // two apart.
       engine::RefPtr<HttpBuyDiamondRequest> reader;
       s.exchange([&](engine::Ref* t, HttpRequestBase::HttpHandler h) { request->onHttpRequest(t, h); },
                  [&](engine::HttpClient* c, engine::HttpResponse* r) {
                    reader = HttpBuyDiamondRequest::create();
                    reader->onHttpResponse(c, r);
                  });
       EXPECT_TRUE(reader->result);
       EXPECT_EQ(s.value("SELECT COUNT(*) FROM orders WHERE channel = 'cudiamond' AND book_id = ?",
                         {reader->bookId}),
                 1);
     }},
    {"ctdiamond",
     [](DevServer& s) {
       auto* request = HttpBuyCTDiamondRequest::create();
       request->setPackId(3);
       auto reader = s.roundTrip(request);
       EXPECT_TRUE(reader->result);
       EXPECT_EQ(reader->rmb, 1200);
     }},
    {"atkPage",
     [](DevServer& s) {
       EXPECT_EQ(s.roundTrip(HttpPetPageRequest::create())->getErrorText(), "");
       PetParam* pets = PetParam::shareGameParam();
       // The prices that onceLottery and buyEquip pay are told with this page: 1000 gold for one
       // draw and 20 diamonds for the next slot.
       EXPECT_EQ(pets->lotteryOncePrice, 1000);
       EXPECT_EQ(pets->lotteryTenType, 1);
       EXPECT_EQ(pets->equipPrice, 20);
       // The list covers the whole catalogue of 12, although a new guest owns no pet.
       EXPECT_EQ(pets->userPets.size(), 12u);
     }},
    {"onceLottery",
     [](DevServer& s) {
       auto reader = s.roundTrip(HttpLotteryPetRequset::create());
       EXPECT_EQ(reader->getErrorText(), "");
       // The pet is drawn by the server, so only the range can be checked, and then that very pet
       // is looked up. The count is 1 because the guest had none before.
       EXPECT_GE(reader->petId, 1);
       EXPECT_LE(reader->petId, 12);
       EXPECT_EQ(s.value("SELECT count FROM account_pets WHERE user_id = ? AND pet_id = ?",
                         {s.userId(), int64_t{reader->petId}}),
                 1);
       EXPECT_EQ(user()->Gold, 1000);
     }},
    {"tenLottery",
     [](DevServer& s) {
       // Ten draws cost 30 diamonds and the guest has 20, so the missing 10 are granted first; the
       // balance ends at 0.
       grant(s, "diamond", "diamond", 10);
       auto reader = s.roundTrip(HttpDiamondLotteryRequest::create());
       EXPECT_EQ(reader->getErrorText(), "");
       EXPECT_EQ(reader->petIds.size(), 10u);
       // The same pet may be drawn more than once, so the counts are added up instead of counting
       // rows.
       EXPECT_EQ(s.value("SELECT SUM(count) FROM account_pets WHERE user_id = ?", {s.userId()}), 10);
       EXPECT_EQ(user()->Diamond, 0);
     }},
    {"buyEquip",
     [](DevServer& s) {
       EXPECT_EQ(s.roundTrip(HttpBuyPetPosRequest::create())->getErrorText(), "");
       EXPECT_EQ(s.value("SELECT pet_slots FROM accounts WHERE id = ?", {s.userId()}), 2);
       // The price rises with each slot: this one took all 20 diamonds, the next would cost 50.
       EXPECT_EQ(PetParam::shareGameParam()->equipPrice, 50);
       EXPECT_EQ(user()->Diamond, 0);
     }},
    {"equipPet",
     [](DevServer& s) {
       // Gives the player pet 7 directly, since a draw could bring any other.
       s.execute("INSERT INTO account_pets (user_id, pet_id, count) VALUES (?, 7, 1)", {s.userId()});
       auto* request = HttpUsePetRequest::create();
       request->setPetId(7);
       request->setSlot(1);
       EXPECT_EQ(s.roundTrip(request)->getErrorText(), "");
       EXPECT_EQ(s.value("SELECT equip1 FROM accounts WHERE id = ?", {s.userId()}), 7);
     }},
    {"getPKList",
     [](DevServer& s) { EXPECT_NE(s.roundTrip(HttpPKListRequest::create())->getErrorText(), ""); }},
    {"BuyPKTimes",
     [](DevServer& s) { EXPECT_NE(s.roundTrip(HttpBuyPKTimesRequest::create())->getErrorText(), ""); }},
    {"defPage", [](DevServer& s) { EXPECT_NE(s.roundTrip(HttpDefPetRequst::create())->getErrorText(), ""); }},
    {"defBuyEquip",
     [](DevServer& s) { EXPECT_NE(s.roundTrip(HttpBuyDefPosRequst::create())->getErrorText(), ""); }},
};

// One body runs for each Case. The last four entries of the table expect a refusal with a text,
// and they pass through the ledger check like the rest, so a refusal may not change a balance
// unrecorded either.
class ActionCatalogueTest : public ::testing::TestWithParam<Case> {};

TEST_P(ActionCatalogueTest, AnswersTheGamesRequestAndKeepsTheLedgerExact) {
  // A server for each case, so that one may spend its whole balance or alter rows without
  // disturbing the next.
  DevServer server;
  ASSERT_TRUE(server.loginAsNewGuest());
  GetParam().run(server);
  // Every balance is explained by its ledger entries.
  for (const char* column : {"gold", "diamond", "friend_point", "hearts"}) {
    SCOPED_TRACE(column);
    // The column "hearts" is booked under the asset "heart"; the other names are the same in both
    // tables. The std::string makes this a comparison of text, not of pointers.
    const std::string asset = std::string(column) == "hearts" ? "heart" : column;
    // The starting balance must be in the ledger too, or even an untouched account would fail. For
    // the gold pack the entries have to add up to 2000 + 1000 = 3000.
    EXPECT_EQ(
        server.value(std::string("SELECT ") + column + " FROM accounts WHERE id = ?", {server.userId()}),
        server.value("SELECT SUM(delta) FROM ledger WHERE user_id = ? AND asset = ?",
                     {server.userId(), asset}));
  }
}

INSTANTIATE_TEST_SUITE_P(EveryAction, ActionCatalogueTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           // The action becomes the last part of the test's name, so gtest accepts
                           // only letters, digits and underscores in it.
                           return std::string(info.param.action);
                         });

}  // namespace
