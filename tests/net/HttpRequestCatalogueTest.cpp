/*
 * Checks the concrete request classes, mostly through a table. rows() describes for each class how
 * to send it, which message must reach the server, what the server answers and what must have
 * changed afterwards; run() plays one row against the peer and has a fresh object read the answer.
 * Results land in shared singletons such as UserData, NetData and PetParam, so resetAccount() has
 * to come before each run whose effects are checked. Readers that apply parts of a refused answer
 * are marked in the table and tested one by one after it.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "HttpRequestTestPeer.h"
#include "Protocol.pb.h"
#include "account/NetData.h"
#include "account/UserData.h"
#include "account/UserMessageData.h"
#include "app/ChannelName.h"
#include "app/LocalSettings.h"
#include "config/PetParam.h"
#include "config/PlayerInfo.h"
#include "config/PlayerLoader.h"
#include "config/TextLoader.h"
#include "engine/base/Log.h"
#include "game/GameData.h"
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
#include "net/HttpRegistRequest.h"
#include "net/HttpRequireHeartRequest.h"
#include "net/HttpShareMsgRequest.h"
#include "net/HttpSignInListRequest.h"
#include "net/HttpSignInRequest.h"
#include "net/HttpTop10Request.h"
#include "net/HttpUsePetRequest.h"
#include "net/TransportTexts.h"

namespace {

constexpr int kMyUserId = -5;  // sent widened with its sign
// Differs from kGoldAfter, so the account's gold alone tells whether a snapshot was applied.
constexpr int kGoldBefore = 1;
constexpr int kGoldAfter = 777;  // the snapshot of every answer that carries one
constexpr int kPet = 2;          // an actor of "players.xml"

using Received = GameServerPeer::Received;
using RequestCheck = std::function<void(const Received&)>;
// The answer's bytes, with the error field set when one is given (even empty).
using AnswerBytes = std::function<std::string(const std::optional<std::string>& error)>;

// How a reader treats an answer with an error text.
enum class OnError {
  kStops,        // copies the text and applies nothing
  kNoErrorTest,  // leaves the error text empty and applies the answer
  kOwnTest,      // applies parts even then: checked on its own below
};

// One request class as data, so a single loop can drive classes that share no common send or read
// method. The loop calls send, read, checkRequest, answer and checkApplied without testing them,
// so a row built by hand must fill in all five.
struct Row {
  // Serves both as the expected action at the server and as the label in failure messages.
  std::string action;
  HttpRequestTestPeer::Send send;
  // Creates the object that reads, and returns it. run() takes hold of it inside the handler, so
  // its fields can still be examined after the exchange.
  std::function<HttpRequestBase*(engine::HttpClient*, engine::HttpResponse*)> read;
  RequestCheck checkRequest;
  AnswerBytes answer;
  std::function<void(HttpRequestBase*)> checkApplied;
  OnError onError = OnError::kStops;
};

// Sets gold and nothing else. The table test looks for exactly these bytes inside an answer, so
// rows should use this function and not build a UserInfo of their own.
UserInfo snapshot() {
  UserInfo info;
  info.set_gold(kGoldAfter);
  return info;
}

// Keeps a copy of the answer and serializes it anew for each call. nullopt leaves the error field
// unset, while an empty string makes it present with no text, a difference the readers must
// notice. Usable only for messages that have an error field.
template <class Answer>
AnswerBytes answerOf(const Answer& answer) {
  return [answer](const std::optional<std::string>& error) {
    Answer copy = answer;
    if (error) copy.set_error(*error);
    return copy.SerializeAsString();
  };
}

// Compares serialized bytes and not single fields, so a field that is left out, added or given
// another value makes the row fail without being named here.
template <class Message>
RequestCheck sends(const Message& expected) {
  const std::string bytes = expected.SerializeAsString();
  return [bytes](const Received& got) { EXPECT_EQ(got.plain, bytes); };
}

// A class with the usual onHttpRequest/onHttpResponse pair.
template <class T>
Row row(std::string action, std::function<void(T*)> fill, RequestCheck checkRequest, AnswerBytes answer,
        std::function<void(T*)> checkApplied, OnError onError = OnError::kStops) {
  Row r;
  r.action = std::move(action);
  // fill runs when the request is sent, not while rows() builds the table. It therefore works on
  // the account that resetAccount() has just prepared, and must come before onHttpRequest(), which
  // sends what has been set.
  r.send = [fill](engine::Ref* target, HttpRequestBase::HttpHandler handler) {
    T* request = T::create();
    if (fill) fill(request);
    request->onHttpRequest(target, handler);
  };
  r.read = [](engine::HttpClient* client, engine::HttpResponse* response) {
    T* reader = T::create();
    reader->onHttpResponse(client, response);
    return reader;
  };
  r.checkRequest = std::move(checkRequest);
  r.answer = std::move(answer);
  // The cast is valid because read above created the object as a T. A null checkApplied is
  // accepted here, for rows that leave everything to the loop's gold check.
  r.checkApplied = [checkApplied](HttpRequestBase* reader) {
    if (checkApplied) checkApplied(static_cast<T*>(reader));
  };
  r.onError = onError;
  return r;
}

// Works on its own copy of the message, so a row can start from a temporary and add further fields
// to the result.
template <class Message>
Message withUserId(Message message) {
  message.set_userid(kMyUserId);
  return message;
}

// The expected values in ownsPetWithServerValues repeat these numbers, so the two must be changed
// together. The count belongs to the UserPet, the rest to the PetInfo inside it.
UserPet ownedPet(int petId, int count) {
  UserPet pet;
  PetInfo* info = pet.mutable_petinfo();
  info->set_petid(petId);
  info->set_name("Puff");
  info->set_petstar(3);
  info->set_petdesc("a cloud");
  info->set_petatk(40);
  info->set_hp(300);
  info->set_specialatk(-3);
  info->set_specialdef(-4);
  pet.set_count(count);
  return pet;
}

// Looks the friend up on each call, because resetAccount() puts a new object in its place and a
// stored pointer would go stale. Returns what getFriendData() finds, so it is meant for accounts
// that have "f1".
Friend* friendF1() { return UserData::shareUserData()->getFriendData("f1"); }

// Builds on HttpRequestTestPeer, which brings the peer and the exchange with it, and adds a known
// account and the table of rows.
class HttpRequestCatalogueTest : public HttpRequestTestPeer {
 protected:
  void SetUp() override {
    HttpRequestTestPeer::SetUp();
    resetAccount();
  }
  void TearDown() override {
    // The register and bind requests write login settings, and answers with pets overwrite the
    // shared actors. Both are undone here so that later tests don't see them.
    LocalSettings::clearLogin();
    PlayerLoader::reload();
    HttpRequestTestPeer::TearDown();
  }

  // Starts from init() and then sets the few values the rows rely on: the user id, the platform
  // id, the gold and one friend. It makes no call on GameData, UserMessageData or UserGameItem, so
  // rows that depend on those prepare them in their fill step.
  static void resetAccount() {
    UserData* user = UserData::shareUserData();
    user->init();
    user->userId = kMyUserId;
    user->platformId = "pf-me";
    user->Gold = kGoldBefore;
    Friend* f1 = Friend::create();
    f1->platformId = "f1";
    user->friends.emplace_back(f1);
    NetData::shareNetData()->init();
    PetParam::shareGameParam()->userPets.clear();
  }

  // Takes bytes that are already serialized, so one function serves answers of different types.
  // The responder keeps its own copy and gives it to whichever request comes, until another
  // responder is set.
  void answerRaw(const std::string& plain) {
    peer_->setResponder([plain](const Received&) {
      GameServerPeer::Reply reply;
      reply.plain = plain;
      return reply;
    });
  }

  // Sends the row's request and lets a fresh object read `answer`.
  engine::RefPtr<HttpRequestBase> run(const Row& r, const std::string& answer) {
    answerRaw(answer);
    // Stays null when no answer arrives, which is why callers test the result before using it. The
    // check below is an EXPECT because an ASSERT cannot be used in a function that returns a
    // value.
    engine::RefPtr<HttpRequestBase> reader;
    EXPECT_TRUE(exchange(r.send, [&](engine::HttpClient* client, engine::HttpResponse* response) {
      reader = r.read(client, response);
    }));
    return reader;
  }

  // The typed counterpart of run(), for tests that build a request and an answer themselves. It
  // returns the reader as a T, so fields of the concrete class can be examined without a cast.
  template <class T>
  engine::RefPtr<T> runWith(T* sender, const google::protobuf::MessageLite& answer) {
    answerWith(answer);
    return roundTrip(sender);
  }

  std::vector<Row> rows();
};

// Each block has its own scope, so the names sent and answer can be used again. The functions
// stored in the rows outlive those blocks and must hold copies, never references to the locals.
std::vector<Row> HttpRequestCatalogueTest::rows() {
  std::vector<Row> all;
  // ---- account ----
  {
    RegistResponse answer;
    answer.set_userid((int64_t{3} << 32) | 0xFFFFFFF9);  // low 32 bits: -7
    answer.set_platformid("p-new");
    answer.set_nickname("Proposed");
    // The expected platform id is "visit" even though resetAccount() sets "pf-me": registering
    // does not send the id the account already has.
    RegistRequest sent;
    sent.set_platformid("visit");
    all.push_back(row<HttpRegistRequest>("doRegist", nullptr, sends(sent), answerOf(answer), [](auto*) {
      UserData* user = UserData::shareUserData();
      EXPECT_EQ(user->userId, -7);
      EXPECT_EQ(user->platformId, "p-new");
      EXPECT_EQ(user->Sign, "Proposed");
      EXPECT_EQ(LocalSettings::getPlatformId(), "p-new");
    }));
  }
  {
    // The platform to bind to is taken from the account, so the fill step writes it there and not
    // into the request. The row is marked kOwnTest because a refusal also changes the login type.
    BindRequest sent = withUserId(BindRequest());
    sent.set_platformid("sina-9");
    sent.set_platformname("sina");
    BindResponse answer;
    *answer.mutable_userinfo() = snapshot();
    all.push_back(row<HttpBindRequest>(
        "bind",
        [](auto*) {
          UserData::shareUserData()->bindPlatformId = "sina-9";
          UserData::shareUserData()->bindPlatformName = "sina";
        },
        sends(sent), answerOf(answer), nullptr, OnError::kOwnTest));
  }
  {
    // Needs no check of its own: the loop sees that the answer contains the snapshot and compares
    // the gold.
    RefreshResponse answer;
    *answer.mutable_userinfo() = snapshot();
    all.push_back(row<HttpRefreshRequest>("refresh", nullptr, sends(withUserId(RefreshRequest())),
                                          answerOf(answer), nullptr));
  }
  {
    ModifyNicknameRequest sent = withUserId(ModifyNicknameRequest());
    sent.set_nickname("Neo");
    ModifyNicknameResponse answer;
    *answer.mutable_userinfo() = snapshot();
    all.push_back(row<HttpChangeNameRequest>(
        "modifyNickname", [](HttpChangeNameRequest* r) { r->setNickname("Neo"); }, sends(sent),
        answerOf(answer), nullptr));
  }
  {
    ShareResponse answer;
    // The trailing blank matters. The share text is the two strings joined with nothing between
    // them, and the link is also stored by itself.
    answer.set_shareversion("Play v2 ");
    answer.set_sharelink("http://share.invalid/x");
    all.push_back(row<HttpShareMsgRequest>(
        "share", nullptr, sends(withUserId(ShareRequest())), answerOf(answer), [](auto*) {
          EXPECT_EQ(UserData::shareUserData()->shareText, "Play v2 http://share.invalid/x");
          EXPECT_EQ(UserData::shareUserData()->shareLink, "http://share.invalid/x");
        }));
  }
  // ---- games ----
  {
    NewGameResponse answer;
    // Too large for 32 bits, so an id narrowed anywhere on its way into GameData would fail the
    // check.
    answer.set_newgameid(int64_t{1} << 40);
    *answer.mutable_userinfo() = snapshot();
    answer.set_nbpetmoneytype(0);
    answer.set_nbpetmoney(0);
    // One attacking and two defending pets: the different counts show that each list ends up on
    // its own side.
    answer.add_attactpets()->set_petid(kPet);
    answer.add_defensepets()->set_petid(3);
    answer.add_defensepets()->set_petid(4);
    all.push_back(row<HttpNewGameRequest>(
        "new",
        [](HttpNewGameRequest* r) {
          UserGameItem* items = UserGameItem::shareUserGameItem();
          // The chosen items are shared state that resetAccount() leaves alone, so leftovers have
          // to be cleared first. Of 5 and 2 just 5 is to be reported, as item 5 already covers
          // item 2.
          items->clearUserGameItem();
          items->addInGameUserList(5);
          items->addInGameUserList(2);
          r->setSpecial(true);
        },
        [](const Received& got) {
          // Parsed and checked field by field, since the value of the request id is not known here
          // and only its presence can be tested. pk must be present and false, which is not the
          // same as being left out.
          NewGameRequest sent;
          ASSERT_TRUE(sent.ParseFromString(got.plain));
          EXPECT_EQ(sent.userid(), kMyUserId);
          EXPECT_EQ(std::vector<int>(sent.useitem().begin(), sent.useitem().end()), std::vector<int>{5});
          EXPECT_TRUE(sent.isspecial());
          EXPECT_TRUE(sent.has_pk());
          EXPECT_FALSE(sent.pk());
          EXPECT_TRUE(sent.has_requestid());
        },
        answerOf(answer),
        [](auto*) {
          GameData* data = GameData::shareData();
          EXPECT_EQ(data->getNewGameId(), int64_t{1} << 40);
          EXPECT_EQ(data->getMyPets().size(), 1u);
          EXPECT_EQ(data->getEnemyPets().size(), 2u);
          EXPECT_EQ(NetData::shareNetData()->newGameReady, 1);
        },
        OnError::kOwnTest));
  }
  {
    // The game id comes from GameData, where the fill step puts it. The draw's result stays in the
    // reader's own fields, so those are examined and not a singleton.
    LotteryRequest sent = withUserId(LotteryRequest());
    sent.set_gameid(99);
    LotteryResponse answer;
    answer.set_tmies(2);
    answer.set_multiple(3);
    answer.set_goldbase(10);
    answer.set_needdiamond(4);
    answer.set_islottery(true);
    *answer.mutable_userinfo() = snapshot();
    all.push_back(row<HttpLuckDrawRequest>(
        "lottery", [](auto*) { GameData::shareData()->setNewGameId(99); }, sends(sent), answerOf(answer),
        [](HttpLuckDrawRequest* r) {
          EXPECT_EQ(r->times, 2);
          EXPECT_EQ(r->multiple, 3);
          EXPECT_EQ(r->goldBase, 10);
          EXPECT_EQ(r->needDiamond, 4);
          EXPECT_TRUE(r->isLottery);
        }));
  }
  {
    // Marked kOwnTest because this reader takes level and price from a refused answer too. The
    // test after the table covers that.
    bulletUpResponse answer;
    answer.set_bulletlevel(4);
    answer.set_nextprice(90);
    answer.set_type(1);
    *answer.mutable_userinfo() = snapshot();
    all.push_back(row<HttpBulletUpdateRequest>(
        "bullet", nullptr, sends(withUserId(bulletUpRequest())), answerOf(answer),
        [](auto*) {
          UserData* user = UserData::shareUserData();
          EXPECT_EQ(user->BulletLevel, 4);
          EXPECT_EQ(user->BulletUpgradeMoney, 90);
          EXPECT_EQ(user->BulletUpgradeMoneyType, 1);
        },
        OnError::kOwnTest));
  }
  // ---- rankings, friends ----
  {
    // Fills the same two players into whichever ranking response it is given, so the three
    // rankings can share it. It works on a copy and returns it.
    auto ranked = [](auto answer) {
      for (int id : {11, 12}) {
        RankPlayerInfo* info = answer.add_rankusers();
        info->set_userid(id);
        info->set_score(1000 - id);
      }
      return answer;
    };
    // An old entry put into a ranking before the request. A list that was extended and not
    // replaced would then hold three players where the checks expect two.
    auto stale = [] {
      RankPlayerInfo info;
      info.set_userid(99);
      return info;
    };
    all.push_back(row<HttpRankRequest>(
        "rankWorld",
        [stale](auto*) {
          UserData::shareUserData()->addRankPlayerInfo(stale(), UserData::shareUserData()->weekRanking);
        },
        sends(withUserId(WorldRankRequest())), answerOf(ranked(WorldRankResponse())),
        [](auto*) { EXPECT_EQ(UserData::shareUserData()->weekRanking.size(), 2u); }));
    // Sends a message with no fields, so the body is empty but the coversize header is still there
    // with 0. The "heartList" row sends no message and therefore has no such header.
    all.push_back(row<HttpTop10Request>(
        "rankTop10",
        [stale](auto*) {
          UserData::shareUserData()->addRankPlayerInfo(stale(), UserData::shareUserData()->top10Ranking);
        },
        [](const Received& got) {
          EXPECT_EQ(got.body, "") << "carries no user id";
          EXPECT_EQ(got.headers.find("coversize")->second, "0");
        },
        answerOf(ranked(Top10RankingResponse())),
        [](auto*) { EXPECT_EQ(UserData::shareUserData()->top10Ranking.size(), 2u); }));
    all.push_back(row<HttpRankLastWeekRequest>(
        "rankLastWeekWorld", nullptr, sends(withUserId(LastWeekWorldRankRequest())),
        answerOf(ranked(LastWeekWorldRankResponse())),
        [](auto*) { EXPECT_EQ(UserData::shareUserData()->lastWeekRanking.size(), 2u); }));
  }
  {
    // Here the player is identified by platform id and not by user id. Since the reader does not
    // test for an error, the loop runs the same checks a second time on an answer that has one.
    PreInviteRequest sent;
    sent.set_platformid("pf-me");
    PreInviteResponse answer;
    answer.set_reward(5);
    answer.add_invitedfriendplatformid("f1");
    all.push_back(row<HttpPreInvite>(
        "preinvite", nullptr, sends(sent), answerOf(answer),
        [](auto*) {
          EXPECT_EQ(NetData::shareNetData()->invitedData->reward, 5);
          EXPECT_TRUE(friendF1()->invited);
        },
        OnError::kNoErrorTest));
  }
  {
    InviteRequest sent;
    sent.set_platformid("pf-me");
    sent.set_friendplatformid("f1");
    sent.set_userid(kMyUserId);
    InviteResponse answer;
    answer.set_result(true);
    *answer.mutable_userinfo() = snapshot();
    // Serialized once, since the answer function below ignores the error it is given. The outcome
    // of an invitation is in the result field, and a refusal has its own test.
    const std::string bytes = answer.SerializeAsString();
    all.push_back(row<HttpInviteFriendRequest>(
        "invite", [](HttpInviteFriendRequest* r) { r->setFriendPlatformId("f1"); }, sends(sent),
        [bytes](const std::optional<std::string>&) { return bytes; },
        [](HttpInviteFriendRequest* r) { EXPECT_TRUE(r->isInvited()); }, OnError::kOwnTest));
  }
  {
    SendHeartRequest sent = withUserId(SendHeartRequest());
    sent.set_platformid("pf-me");
    sent.set_friendplatformid("f1");
    SendHeartResponse answer;
    answer.set_sendtime(120);
    answer.set_friendplatformid("f1");
    *answer.mutable_userinfo() = snapshot();
    all.push_back(row<HttpGiveHeartRequest>(
        "send", [](HttpGiveHeartRequest* r) { r->setFriendPlatformId("f1"); }, sends(sent), answerOf(answer),
        [](auto*) {
          EXPECT_EQ(friendF1()->waitSeconds, 120);
          // One second of slack, because the clock may tick between the reader's look at it and
          // this one. If the reader saw 1000, readyTime is 1120; checked at 1001, the bound is
          // 1001 + 119 = 1120 and still holds.
          EXPECT_GE(friendF1()->readyTime, std::time(nullptr) + 119);
        }));
  }
  // ---- hearts, messages, sign-in ----
  {
    HeartListResponse answer;
    answer.mutable_heartlist()->set_heartid(3);
    answer.mutable_heartlist()->set_heartcount(5);
    answer.mutable_heartlist()->set_heartprice(7);
    all.push_back(row<HttpBuyHeartListRequest>(
        "heartList", nullptr,
        [](const Received& got) {
          EXPECT_EQ(got.body, "");
          // Tells a request without a message from one with an empty message, which would announce
          // a padding of 0.
          EXPECT_EQ(got.headers.count("coversize"), 0u) << "no message at all";
        },
        answerOf(answer),
        [](auto*) {
          const HeartOffer& offer = NetData::shareNetData()->heartOffer;
          EXPECT_EQ(offer.HeartId, 3);
          EXPECT_EQ(offer.HeartCount, 5);
          EXPECT_EQ(offer.HeartPrice, 7);
        },
        OnError::kOwnTest));
  }
  {
    BuyHeartRequest sent;
    sent.set_userid(kMyUserId);
    sent.set_heartid(3);
    BuyHeartResponse answer;
    *answer.mutable_userinfo() = snapshot();
    // Written out by hand because the methods of this class have names of their own, while row()
    // calls onHttpRequest() and onHttpResponse().
    Row r;
    r.action = "heart";
    r.send = [](engine::Ref* target, HttpRequestBase::HttpHandler handler) {
      HttpBuyHeartRequest* request = HttpBuyHeartRequest::create();
      request->setHeartId(3);
      request->onHttpBuyHeartRequest(target, handler);
    };
    r.read = [](engine::HttpClient* client, engine::HttpResponse* response) {
      HttpBuyHeartRequest* reader = HttpBuyHeartRequest::create();
      reader->onHttpBuyHeartResponse(client, response);
      return reader;
    };
    r.checkRequest = sends(sent);
    r.answer = answerOf(answer);
    // Does nothing but has to be there: the loop calls it untested, and an empty std::function
    // would throw. The gold check of the loop covers the snapshot.
    r.checkApplied = [](HttpRequestBase*) {};
    r.onError = OnError::kOwnTest;
    all.push_back(r);
  }
  {
    AskHeartResponse answer;
    answer.set_result(true);
    answer.set_asktime(3600);
    // Another class with its own method names. onError keeps its default, so the loop also checks
    // that an answer with an error text stops this reader.
    Row r;
    r.action = "askHeart";
    r.send = [](engine::Ref* target, HttpRequestBase::HttpHandler handler) {
      HttpNewRequireHeartRequest::create()->onHttpRequireHeartRequest(target, handler);
    };
    r.read = [](engine::HttpClient* client, engine::HttpResponse* response) {
      HttpNewRequireHeartRequest* reader = HttpNewRequireHeartRequest::create();
      reader->onHttpRequireHeartResponse(client, response);
      return reader;
    };
    r.checkRequest = sends(withUserId(AskHeartRequest()));
    r.answer = answerOf(answer);
    r.checkApplied = [](HttpRequestBase* reader) {
      auto* read = static_cast<HttpNewRequireHeartRequest*>(reader);
      EXPECT_TRUE(read->result);
      EXPECT_EQ(read->askTime, 3600);
    };
    all.push_back(r);
  }
  {
    HeartBegRequest sent;
    sent.set_platformid("pf-me");
    sent.set_friendplatformid("f1");
    HeartBegResponse answer;
    answer.set_asktime(300);
    answer.set_friendplatformid("f1");
    // Shared ownership, because the three functions below are copied into the row and run after
    // rows() has returned. A reference to a local flag would be dangling by then.
    auto redrawn = std::make_shared<bool>(false);
    Row r;
    r.action = "beg";
    // Clears the flag at each send. The loop runs this row twice, and without this the second run
    // could pass on the callback of the first.
    r.send = [redrawn](engine::Ref* target, HttpRequestBase::HttpHandler handler) {
      *redrawn = false;
      HttpRequireHeartRequest* request = HttpRequireHeartRequest::create();
      request->setFriendPlatformId("f1");
      request->onHttpRequireHeartRequest(target, handler);
    };
    r.read = [redrawn](engine::HttpClient* client, engine::HttpResponse* response) {
      HttpRequireHeartRequest* reader = HttpRequireHeartRequest::create();
      // This reader takes a callback besides the response. The check below expects it to have run
      // by the time the answer is read.
      reader->onHttpRequireHeartResponse(client, response, [redrawn] { *redrawn = true; });
      return reader;
    };
    r.checkRequest = sends(sent);
    r.answer = answerOf(answer);
    r.checkApplied = [redrawn](HttpRequestBase*) {
      EXPECT_TRUE(friendF1()->asked);
      EXPECT_EQ(friendF1()->waitSeconds, 300);
      EXPECT_TRUE(*redrawn);
    };
    r.onError = OnError::kNoErrorTest;
    all.push_back(r);
  }
  {
    MoreHeartRequest sent = withUserId(MoreHeartRequest());
    sent.set_friendplatformid("f1");
    MoreHeartResponse answer;
    answer.set_result(true);
    // This answer has a diamond balance of its own and no snapshot, so Diamond is what shows that
    // it was applied.
    answer.set_diamond(42);
    all.push_back(row<HttpGiveMoreHeartRequest>(
        "moreHeart", [](HttpGiveMoreHeartRequest* r) { r->setFriendPlatformId("f1"); }, sends(sent),
        answerOf(answer), [](auto*) { EXPECT_EQ(UserData::shareUserData()->Diamond, 42); }));
  }
  {
    PrivateMessageRequest sent;
    sent.set_platformid("pf-me");
    sent.set_userid(kMyUserId);
    PrivateMessageResponse answer;
    for (int id : {11, 12}) {
      MessageInfo* info = answer.add_messageinfo();
      info->set_messageid(id);
      info->set_messagetype(2);  // system
    }
    all.push_back(row<HttpMessageListRequest>("message", nullptr, sends(sent), answerOf(answer), [](auto*) {
      EXPECT_EQ(UserMessageData::shareMessageData()->messages.size(), 2u);
    }));
  }
  {
    // The expected message lists 21 alone. Message 22 is in the inbox as well but not marked as
    // received, so it must be neither sent nor removed.
    AcceptHeartRequest sent;
    sent.add_messageid(21);
    sent.set_userid(kMyUserId);
    AcceptHeartResponse answer;
    answer.add_messageid(21);
    *answer.mutable_userinfo() = snapshot();
    all.push_back(row<HttpReceiveMsgRequest>(
        "accept",
        [](auto*) {
          // Builds the inbox by the same route as a real message list, then marks one of the two
          // messages. The reader is expected to remove the ids the server confirms and to leave
          // the others.
          PrivateMessageResponse inbox;
          for (int id : {21, 22}) {
            MessageInfo* info = inbox.add_messageinfo();
            info->set_messageid(id);
            info->set_messagetype(2);
          }
          UserMessageData::shareMessageData()->readMessageList(inbox);
          UserMessageData::shareMessageData()->getMessage(21)->received = true;
        },
        sends(sent), answerOf(answer),
        [](auto*) {
          EXPECT_EQ(UserMessageData::shareMessageData()->getMessage(21), nullptr);
          EXPECT_NE(UserMessageData::shareMessageData()->getMessage(22), nullptr);
        }));
  }
  {
    CheckInListResponse answer;
    // Three awards but one day checked in, so a reader that mixed up the two numbers would fail.
    for (int id : {1, 2, 3}) answer.add_checkinawards()->set_checkinawardid(id);
    answer.set_checkindays(1);
    answer.set_bcheckin(true);
    all.push_back(row<HttpSignInListRequest>("checkinList", nullptr, sends(withUserId(CheckInListRequest())),
                                             answerOf(answer), [](HttpSignInListRequest* r) {
                                               EXPECT_EQ(r->checkinDays, 1);
                                               EXPECT_TRUE(r->bCheckin);
                                               EXPECT_EQ(NetData::shareNetData()->signInDays.size(), 3u);
                                             }));
  }
  {
    CheckInAwardRequest sent = withUserId(CheckInAwardRequest());
    sent.set_checkinawardid(2);
    CheckInAwardResponse answer;
    *answer.mutable_userinfo() = snapshot();
    all.push_back(row<HttpSignInRequest>(
        "doCheckInAward", [](HttpSignInRequest* r) { r->setAwardId(2); }, sends(sent), answerOf(answer),
        nullptr));
  }
  // ---- currency shop ----
  {
    // The fill step adds a blank entry beforehand. A final count of 2, not 3, shows that the
    // answer replaces the list and does not extend it.
    GoldListResponse answer;
    answer.add_goldlist()->set_uid(1);
    answer.add_goldlist()->set_uid(2);
    all.push_back(row<HttpGetGoldListRequest>(
        "goldList", [](auto*) { NetData::shareNetData()->addGoldList(GoldList()); }, sends(GoldListRequest()),
        answerOf(answer), [](auto*) { EXPECT_EQ(NetData::shareNetData()->getGoldListCount(), 2); }));
    DiamondListRequest sent;
    // The list is requested for a version and not for a player, so the message has no user id.
    sent.set_versionid(getVersionID());
    DiamondListResponse diamonds;
    diamonds.add_diamondlist()->set_uid(5);
    all.push_back(row<HttpGetDiamondListRequest>(
        "diamondList", nullptr, sends(sent), answerOf(diamonds),
        [](auto*) { EXPECT_EQ(NetData::shareNetData()->getDiamondListCount(), 1); }));
  }
  {
    BuyGoldRequest sent;
    sent.set_uid(4);
    sent.set_userid(kMyUserId);
    BuyGoldResponse answer;
    *answer.mutable_userinfo() = snapshot();
    all.push_back(row<HttpBuyGoldRequest>(
        "gold", [](HttpBuyGoldRequest* r) { r->setPackId(4); }, sends(sent), answerOf(answer), nullptr));
  }
  {
    // The action depends on the version id: 7 gives "cmdiamond", any other value "diamond". The
    // order data stays in the reader, where the caller finds it.
    BuyDiamondRequest sent;
    sent.set_uid(6);
    sent.set_userid(kMyUserId);
    BuyDiamondResponse answer;
    answer.set_result(true);
    answer.set_bookid("order-1");
    answer.set_chargecode("code-9");
    all.push_back(row<HttpBuyDiamondRequest>(
        getVersionID() == 7 ? "cmdiamond" : "diamond", [](HttpBuyDiamondRequest* r) { r->setPackId(6); },
        sends(sent), answerOf(answer),
        [](HttpBuyDiamondRequest* r) {
          EXPECT_TRUE(r->result);
          EXPECT_EQ(r->bookId, "order-1");
          EXPECT_EQ(r->chargeCode, "code-9");
        }));
  }
  {
    // Called from the fill steps and not while the table is built, because resetAccount()
    // initializes NetData again before each run. The values must match those in carrierRequest.
    auto device = [] {
      NetData::shareNetData()->ip = "10.0.0.2";
      NetData::shareNetData()->mac = "00:11:22:33:44:55";
      NetData::shareNetData()->imei = "356938035643809";
    };
    // Both carrier requests have the same fields in different message types, so one generic
    // function fills either. The pack id 8 corresponds to setPackId(8) in the two rows.
    auto carrierRequest = [](auto sent) {
      sent.set_vgid(8);
      sent.set_userid(kMyUserId);
      sent.set_versionnumber(TextLoader::shareTextLoader()->getString("game_version"));
      sent.set_ip("10.0.0.2");
      sent.set_mac("00:11:22:33:44:55");
      sent.set_imei("356938035643809");
      return sent;
    };
    BuyDiamondResponse cuAnswer;
    cuAnswer.set_result(true);
    // Its own reader reads nothing; the caller reads the order through the diamond request.
    all.push_back(row<HttpBuyCUDiamondRequest>(
        "cudiamond",
        [device](HttpBuyCUDiamondRequest* r) {
          device();
          r->setPackId(8);
        },
        sends(carrierRequest(BuyCUDiamondRequest())), answerOf(cuAnswer), nullptr, OnError::kNoErrorTest));
    // Unlike the row before, this class reads its own answer, including the price, so its fields
    // can be checked directly.
    BuyCTDiamondResponse ctAnswer;
    ctAnswer.set_result(true);
    ctAnswer.set_bookid("ct-1");
    ctAnswer.set_rmb(6);
    all.push_back(row<HttpBuyCTDiamondRequest>(
        "ctdiamond",
        [device](HttpBuyCTDiamondRequest* r) {
          device();
          r->setPackId(8);
        },
        sends(carrierRequest(BuyCTDiamondRequest())), answerOf(ctAnswer),
        [](HttpBuyCTDiamondRequest* r) {
          EXPECT_TRUE(r->result);
          EXPECT_EQ(r->bookId, "ct-1");
          EXPECT_EQ(r->rmb, 6);
        }));
  }
  // ---- pets ----
  auto ownsPetWithServerValues = [] {
    // Checks the two places an owned pet must reach: the list in PetParam and the shared actor,
    // whose values are overwritten by the server's. The first ASSERT guards the index below it and
    // the second the pointer; a failure leaves just this function.
    PetParam* param = PetParam::shareGameParam();
    ASSERT_EQ(param->userPets.size(), 1u);
    EXPECT_EQ(param->userPets[0]->petId, kPet);
    EXPECT_EQ(param->userPets[0]->count, 2);
    PlayerInfo* actor = PlayerLoader::sharePlayerLoader()->getActorById(kPet);
    ASSERT_NE(actor, nullptr);
    EXPECT_EQ(actor->name, "Puff");
    EXPECT_EQ(actor->star, 3);
    EXPECT_EQ(actor->desc, "a cloud");
    EXPECT_EQ(actor->attackPower, 40);
    EXPECT_EQ(actor->maxLife, 300);
    EXPECT_EQ(actor->specialAtk, -3);
    EXPECT_EQ(actor->specialDef, -4);
    EXPECT_EQ(actor->count, 2);
  };
  {
    AtkPageResponse answer;
    answer.set_lotteryonce(100);
    answer.set_lotteryoncetype(0);
    answer.set_lotteryten(900);
    answer.set_lotterytentype(1);
    // Names pets for the first two slots and leaves the rest unset. equippedPets must then be
    // exactly {2, 5}, in slot order and without entries for empty slots.
    Equip* slots = answer.mutable_equiptlist();
    slots->set_equipt1(kPet);
    slots->set_equipt2(5);
    slots->set_indexunlock(2);
    slots->set_equiptmoney(50);
    slots->set_moneytype(1);
    *answer.add_petlist() = ownedPet(kPet, 2);
    all.push_back(row<HttpPetPageRequest>("atkPage", nullptr, sends(withUserId(AtkPageRequest())),
                                          answerOf(answer), [ownsPetWithServerValues](auto*) {
                                            PetParam* param = PetParam::shareGameParam();
                                            EXPECT_EQ(param->lotteryOncePrice, 100);
                                            EXPECT_EQ(param->lotteryTenPrice, 900);
                                            EXPECT_EQ(param->lotteryTenType, 1);
                                            EXPECT_EQ(param->equipPrice, 50);
                                            EXPECT_EQ(param->equipPriceType, 1);
                                            UserData* user = UserData::shareUserData();
                                            EXPECT_EQ(user->IndexUnlock, 2);
                                            EXPECT_EQ(user->equippedPets, (std::vector<int>{kPet, 5}));
                                            ownsPetWithServerValues();
                                          }));
  }
  {
    GoldLotteryRequest sent = withUserId(GoldLotteryRequest());
    sent.set_isdef(1);
    GoldLotteryResponse answer;
    *answer.add_petlist() = ownedPet(kPet, 2);
    answer.set_petid(kPet);
    *answer.mutable_userinfo() = snapshot();
    all.push_back(row<HttpLotteryPetRequset>(
        "onceLottery", [](HttpLotteryPetRequset* r) { r->setIsDef(1); }, sends(sent), answerOf(answer),
        [ownsPetWithServerValues](HttpLotteryPetRequset* r) {
          EXPECT_EQ(r->petId, kPet);
          ownsPetWithServerValues();
        }));
    DiamondLotteryRequest tenDraws = withUserId(DiamondLotteryRequest());
    tenDraws.set_isdef(0);  // the pets of the player's own side
    DiamondLotteryResponse ten;
    *ten.add_petlist() = ownedPet(kPet, 2);
    // The same pet appears twice. The reader has to keep duplicates and their order, as each entry
    // is one of the draws.
    for (int id : {kPet, 3, kPet}) ten.add_petidlist(id);
    *ten.mutable_userinfo() = snapshot();
    all.push_back(row<HttpDiamondLotteryRequest>("tenLottery", nullptr, sends(tenDraws), answerOf(ten),
                                                 [](HttpDiamondLotteryRequest* r) {
                                                   EXPECT_EQ(r->petIds, (std::vector<int>{kPet, 3, kPet}));
                                                 }));
  }
  {
    // Buying a slot sends the same message type as equipping a pet, with nothing but the user id.
    // The answer's price replaces the one in PetParam.
    BuyEquiptResponse answer;
    *answer.mutable_userinfo() = snapshot();
    answer.set_equipmoney(70);
    answer.set_moneytype(1);
    all.push_back(row<HttpBuyPetPosRequest>("buyEquip", nullptr, sends(withUserId(EquiptPetRequest())),
                                            answerOf(answer), [](auto*) {
                                              EXPECT_EQ(PetParam::shareGameParam()->equipPrice, 70);
                                              EXPECT_EQ(PetParam::shareGameParam()->equipPriceType, 1);
                                            }));
    EquiptPetRequest sent = withUserId(EquiptPetRequest());
    sent.set_petid(kPet);
    sent.set_equiptid(3);
    // Has no snapshot and nothing else to look up, so the row checks the message sent and that the
    // reader reports no error.
    EquiptPetReponse equipped;
    equipped.set_result(true);
    all.push_back(row<HttpUsePetRequest>(
        "equipPet",
        [](HttpUsePetRequest* r) {
          r->setPetId(kPet);
          r->setSlot(3);
        },
        sends(sent), answerOf(equipped), nullptr));
  }
  // ---- PK ----
  {
    BuyPKTimesResponse bought;
    *bought.mutable_userinfo() = snapshot();
    DefBuyEquipResponse defSlot;
    *defSlot.mutable_userinfo() = snapshot();
    // The list and the defence page get answers with no fields set: for those two the rows check
    // the request and that an empty answer is read without an error. The two purchases bring a
    // snapshot, which the loop checks.
    all.push_back(row<HttpPKListRequest>("getPKList", nullptr, sends(withUserId(getPKListRequest())),
                                         answerOf(getPKListResponse()), nullptr));
    all.push_back(row<HttpBuyPKTimesRequest>("BuyPKTimes", nullptr, sends(withUserId(BuyPKTimesRequest())),
                                             answerOf(bought), nullptr));
    all.push_back(row<HttpDefPetRequst>("defPage", nullptr, sends(withUserId(DefPageRequest())),
                                        answerOf(DefPageResponse()), nullptr));
    all.push_back(row<HttpBuyDefPosRequst>("defBuyEquip", nullptr, sends(withUserId(DefBuyEquipRequest())),
                                           answerOf(defSlot), nullptr));
  }
  return all;
}

// Every class: its action and message, then its answer applied; with an
// error text in the answer, the text is copied and logged and nothing applied.
TEST_F(HttpRequestCatalogueTest, EachRequestSendsItsActionAndAppliesItsAnswer) {
  for (const Row& r : rows()) {
    SCOPED_TRACE(r.action);
    resetAccount();
    engine::RefPtr<HttpRequestBase> reader = run(r, r.answer(std::nullopt));
    // A null reader means that no answer came, and the steps below would use it unchecked.
    ASSERT_TRUE(reader);
    const Received got = lastReceived();
    EXPECT_EQ(got.action, r.action);
    r.checkRequest(got);
    EXPECT_EQ(reader->getErrorText(), "");
    r.checkApplied(reader.get());
    // Finds out from the bytes whether this row's answer contains the snapshot. A nested message
    // is serialized in one piece, so a plain search works and rows need no flag for it.
    const std::string answer = r.answer(std::nullopt);
    if (answer.find(snapshot().SerializeAsString()) != std::string::npos) {
      EXPECT_EQ(UserData::shareUserData()->Gold, kGoldAfter) << "snapshot applied";
    }

    if (r.onError == OnError::kOwnTest) continue;
    // The first run has already applied its answer. Without another reset the gold would be 777
    // and could not show whether the refused answer was applied.
    resetAccount();
    engine::LogCapture log;
    reader = run(r, r.answer("no such luck"));
    ASSERT_TRUE(reader);
    // These readers never look at the error field, so the answer must take effect just as in the
    // first run, and the steps below about stopped readers don't apply.
    if (r.onError == OnError::kNoErrorTest) {
      EXPECT_EQ(reader->getErrorText(), "");
      r.checkApplied(reader.get());
      continue;
    }
    EXPECT_EQ(reader->getErrorText(), "no such luck");
    EXPECT_TRUE(log.contains("no such luck"));
    // For rows whose answer has a snapshot this is the proof that the reader stopped before
    // applying it.
    EXPECT_EQ(UserData::shareUserData()->Gold, kGoldBefore) << "snapshot not applied";

    // An error that is present but empty still stops the reader, and the
    // caller, which tests the error text, must not take it for success.
    resetAccount();
    reader = run(r, r.answer(std::string()));
    ASSERT_TRUE(reader);
    EXPECT_EQ(reader->getErrorText(), TransportTexts::unexplainedServerError());
    EXPECT_EQ(UserData::shareUserData()->Gold, kGoldBefore) << "snapshot not applied";
  }
}

// The blocks run in order on one account, and only two of them reset it, so values left by one
// block are still there in the next. Each contains first what a refusal must change, then what it
// must leave alone.
TEST_F(HttpRequestCatalogueTest, SomeReadersApplyPartsOfAnAnswerWithAnError) {
  UserData* user = UserData::shareUserData();
  {
    SCOPED_TRACE("bullet: the level and next price the refusal reports");
    bulletUpResponse answer;
    answer.set_error("not enough gold");
    answer.set_bulletlevel(4);
    answer.set_nextprice(90);
    answer.set_type(1);
    EXPECT_EQ(runWith(HttpBulletUpdateRequest::create(), answer)->getErrorText(), "not enough gold");
    EXPECT_EQ(user->BulletLevel, 4);
    EXPECT_EQ(user->BulletUpgradeMoney, 90);
    // Level 4 is still in the account from the answer before. A reader that copied the field
    // without testing for its presence would overwrite it with the field's default.
    answer.clear_bulletlevel();  // a refusal without the level keeps the account's
    runWith(HttpBulletUpdateRequest::create(), answer);
    EXPECT_EQ(user->BulletLevel, 4);
  }
  {
    SCOPED_TRACE("heartList: the offer it carries");
    HeartListResponse answer;
    answer.set_error("busy");
    answer.mutable_heartlist()->set_heartcount(5);
    EXPECT_EQ(runWith(HttpBuyHeartListRequest::create(), answer)->getErrorText(), "busy");
    EXPECT_EQ(NetData::shareNetData()->heartOffer.HeartCount, 5);
    // Same idea as for the bullet level: an answer without an offer must not blank the one already
    // stored.
    answer.clear_heartlist();
    runWith(HttpBuyHeartListRequest::create(), answer);
    EXPECT_EQ(NetData::shareNetData()->heartOffer.HeartCount, 5) << "no offer: the shown one stays";
  }
  {
    SCOPED_TRACE("heart: the snapshot");
    BuyHeartResponse answer;
    answer.set_error("no hearts left");
    *answer.mutable_userinfo() = snapshot();
    // Done through exchange() because this class names its methods differently from the others.
    // The error text is copied out within the handler, since the reader itself is not kept.
    answerWith(answer);
    std::string error;
    exchange(
        [](engine::Ref* target, HttpRequestBase::HttpHandler handler) {
          HttpBuyHeartRequest::create()->onHttpBuyHeartRequest(target, handler);
        },
        [&](engine::HttpClient* client, engine::HttpResponse* response) {
          HttpBuyHeartRequest* reader = HttpBuyHeartRequest::create();
          reader->onHttpBuyHeartResponse(client, response);
          error = reader->getErrorText();
        });
    EXPECT_EQ(error, "no hearts left");
    EXPECT_EQ(user->Gold, kGoldAfter);
  }
  {
    SCOPED_TRACE("bind: back to a guest login");
    // The heart block above has left the gold at 777. The reset is needed for the last check,
    // which expects this reader, unlike that one, to ignore the snapshot.
    resetAccount();
    // Any type other than "visit" would do as a starting point, as the refusal must bring the
    // setting back to "visit".
    LocalSettings::setPlatformType("sina");
    BindResponse answer;
    answer.set_error("already bound");
    *answer.mutable_userinfo() = snapshot();
    EXPECT_EQ(runWith(HttpBindRequest::create(), answer)->getErrorText(), "already bound");
    EXPECT_EQ(LocalSettings::getPlatformType(), "visit");
    EXPECT_EQ(user->Gold, kGoldBefore);
  }
  {
    SCOPED_TRACE("new: the price of more PK matches, the game data untouched");
    // A marker value: if the refused answer were applied to the game data, this id would be lost.
    GameData::shareData()->setNewGameId(55);
    NewGameResponse answer;
    answer.set_error("no PK matches left");
    answer.set_nbpetmoneytype(0);
    answer.set_nbpetmoney(0);
    answer.set_errortype(NewGameResponse::ERROR_NO_PK_TIMES);
    answer.mutable_buypkmoney()->set_money(30);
    answer.mutable_buypkmoney()->set_moneytype(1);
    // Held by a RefPtr because the price and the reason are kept in the reader, which has to
    // outlive the exchange.
    engine::RefPtr<HttpNewGameRequest> reader = runWith(HttpNewGameRequest::create(), answer);
    EXPECT_EQ(reader->getErrorText(), "no PK matches left");
    EXPECT_TRUE(reader->isNoPkTimes());
    EXPECT_EQ(reader->getPkPrice(), 30);
    EXPECT_EQ(reader->getPkMoneyType(), 1);
    EXPECT_EQ(GameData::shareData()->getNewGameId(), 55);
  }
  {
    SCOPED_TRACE("invite: a refusal is only logged");
    resetAccount();
    InviteResponse answer;
    // The refusal is expressed by the result field alone. The error text stays empty, so a caller
    // has to ask isInvited() to learn of it.
    answer.set_result(false);
    *answer.mutable_userinfo() = snapshot();
    engine::LogCapture log;
    engine::RefPtr<HttpInviteFriendRequest> reader = runWith(HttpInviteFriendRequest::create(), answer);
    EXPECT_EQ(reader->getErrorText(), "");
    EXPECT_FALSE(reader->isInvited());
    EXPECT_TRUE(log.contains("got invite response FAIL!"));
    EXPECT_EQ(user->Gold, kGoldBefore);
  }
}

TEST_F(HttpRequestCatalogueTest, NewGameReportsTheAllInOneItemWithOnlyTheItemsItLeavesOut) {
  // Item 5 is the all-in-one item. With it chosen, 2 and 1 are dropped, while 6 and 8 are still
  // reported beside it; without it, 2 is reported as usual. Types 9 and 12 are not reported at
  // all. The result is in ascending order whatever the order of choice: 8, 5, 6, 1 gives 5, 6, 8.
  const std::pair<std::vector<int>, std::vector<int>> cases[] = {
      {{5, 2}, {5}}, {{7, 2}, {2, 7}}, {{8, 5, 6, 1}, {5, 6, 8}}, {{9, 12}, {}}};
  UserGameItem* items = UserGameItem::shareUserGameItem();
  for (const auto& [chosen, reported] : cases) {
    // The list is shared and is added to, so each case has to start by emptying it.
    items->clearUserGameItem();
    for (int type : chosen) items->addInGameUserList(type);
    EXPECT_EQ(HttpNewGameRequest::chosenItems(), reported) << chosen.size();
  }
  // Leaves no chosen items behind, since neither resetAccount() nor TearDown() makes a call that
  // clears them.
  items->clearUserGameItem();
}

}  // namespace
