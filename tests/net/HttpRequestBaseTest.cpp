/*
 * Tests HttpRequestBase by sending real requests to two test servers: GameServerPeer, which
 * deciphers what it receives and enciphers its answers, and RawHttpPeer, which keeps the request
 * text as it came. Each test goes through exchange(): one request object sends, the client is
 * pumped until the receiver is called, and a second object reads the answer. SetUp hands client
 * and peer the same default key, without which neither could read the other. Settings, cipher key,
 * user id and text table live in process-wide singletons, so a change made by a test lasts until
 * SetUp, TearDown or the test itself puts it back.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "GameServerPeer.h"
#include "Protocol.pb.h"
#include "RawHttpPeer.h"
#include "account/UserData.h"
#include "app/ChannelName.h"
#include "config/TextLoader.h"
#include "engine/base/Log.h"
#include "engine/network/HttpClient.h"
#include "net/CIdea.h"
#include "net/DeploySettings.h"
#include "net/HttpRequestBase.h"
#include "net/TransportTexts.h"

using Clock = std::chrono::steady_clock;

namespace {

// Adds nothing but a factory to the base class, so the tests reach sendHttpRequest() and
// readHttpResponse() without the behaviour of a concrete request in between.
struct ProbeRequest : HttpRequestBase {
  static ProbeRequest* create() { return engine::createAndInit<ProbeRequest>(); }
};

// The screen side: its handler lets a fresh request object read the answer.
struct Receiver : engine::Ref {
  bool init() { return true; }
  // May stay empty, in which case an answer is merely counted. The function exchange() stores here
  // refers to locals of that call, so it is valid only while exchange() is running.
  std::function<void(engine::HttpResponse*)> onAnswer;
  int answers = 0;
  void onResponse(engine::HttpClient*, engine::HttpResponse* response) {
    ++answers;
    if (onAnswer) onAnswer(response);
  }
};

// answered and read are separate on purpose: a request that fails still calls the handler, giving
// answered true and read false, while a wait that times out leaves both false.
struct Outcome {
  bool answered = false;
  bool read = false;
  std::string errorText;
  std::string url;  // where the request went
};

// In a ModifyNicknameRequest with no other field, a short nickname costs two bytes more than its
// length, one for the field tag and one for the length: 11 letters make 13 bytes, 14 letters make
// 16.
std::string nickname(size_t length) { return std::string(length, 'n'); }

class HttpRequestBaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Drops the client of the previous test together with its kept-alive connections, so this
    // test's first request opens a connection of its own. The connection count in
    // SequentialRequestsReuseOneConnection depends on that.
    engine::HttpClient::destroyInstance();
    DeploySettings::shareDeploySettings()->reload();
    keyHex_ = DeploySettings::shareDeploySettings()->getString(CIdea::kDefaultKeySetting);
    // The loop below reads characters 0 to 31, two for each of the 16 key bytes. A key of another
    // length ends SetUp here with peer_ still null, which TearDown tolerates.
    ASSERT_EQ(keyHex_.size(), 32u);
    for (int i = 0; i < 16; ++i)
      defaultKey_[i] = static_cast<unsigned char>(std::stoul(keyHex_.substr(2 * i, 2), nullptr, 16));
    peer_ = std::make_unique<GameServerPeer>(defaultKey_);
    useSettings(peer_->baseUrl(), keyHex_);
    UserData::shareUserData()->userId = 0;
  }
  void TearDown() override {
    // The client goes before the peer, so its kept-alive connection is closed while the server end
    // still exists.
    engine::HttpClient::destroyInstance();
    peer_.reset();
    // Brings back the deployed settings, then makes CIdea read the default key from them and
    // select it. Without the last step the session key of the login test would stay active for
    // whatever test runs next.
    DeploySettings::shareDeploySettings()->reload();
    CIdea::getInstance()->reloadDefaultKey();
    CIdea::getInstance()->setDefaultKey();
    engine::AutoreleasePool::current().drain();
  }

  // Replaces the settings with just an address and a key, then makes CIdea take up that key. An
  // empty keyHex leaves the key entry out instead of writing an empty one. The values are pasted
  // into the JSON unescaped, so they must contain no quotes or backslashes.
  static void useSettings(const std::string& baseUrl, const std::string& keyHex) {
    std::string json = "{\"server_base_url\":\"" + baseUrl + "\"";
    if (!keyHex.empty()) json += ",\"idea_default_key\":\"" + keyHex + "\"";
    DeploySettings::shareDeploySettings()->loadFromText(json + "}", "test");
    CIdea::getInstance()->reloadDefaultKey();
    CIdea::getInstance()->setDefaultKey();
  }

  // Sends like a request class does and reads the answer into `answer` like its
  // handler does, pumping the client as the director's frames would.
  Outcome exchange(const std::string& action, const google::protobuf::MessageLite* message,
                   google::protobuf::MessageLite* answer, const std::string& earlierError = "") {
    Outcome outcome;
    Receiver* receiver = engine::createAndInit<Receiver>();
    receiver->onAnswer = [&](engine::HttpResponse* response) {
      outcome.answered = true;
      outcome.url = response->getHttpRequest()->getUrl();
      // A new object reads the answer, not the one that sent it, so nothing the sender remembers
      // can help the reader. The error text is seeded first to show whether reading replaces an
      // old one.
      ProbeRequest* reader = ProbeRequest::create();
      reader->setErrorText(earlierError);
      outcome.read = reader->readHttpResponse(answer, response);
      outcome.errorText = reader->getErrorText();
    };
    ProbeRequest::create()->sendHttpRequest(action, message, receiver,
                                            HttpRequestBase::handler(&Receiver::onResponse));
    // Limits the wait, so a lost answer shows up as answered == false and not as a hanging test.
    // The steady clock keeps the limit independent of changes to the system time.
    const auto until = Clock::now() + std::chrono::seconds(10);
    while (!outcome.answered && Clock::now() < until) {
      // The handler runs from this call, on the test's own thread, which is why a plain bool is
      // enough to end the loop.
      engine::HttpClient::getInstance()->dispatchResponses();
      if (!outcome.answered) std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    // Placed after the loop, when receiver and reader are no longer needed. A pointer obtained
    // from create() should not be used past this point unless a RefPtr holds it.
    engine::AutoreleasePool::current().drain();
    return outcome;
  }

  // The same key twice: as hex text for building further settings, and as bytes for the peer and
  // for deciphering captured bodies.
  std::string keyHex_;
  unsigned char defaultKey_[16];
  std::unique_ptr<GameServerPeer> peer_;
};

}  // namespace

// Uses the raw peer because the order and exact spelling of header lines are lost once headers are
// looked up by name. The 13-byte message needs 3 more bytes to fill two 8-byte blocks, hence
// coversize 3 and Content-Length 16.
TEST_F(HttpRequestBaseTest, SendsHeaderLinesInOrderAndThePaddedEncipheredBody) {
  RawHttpPeer raw;
  useSettings(raw.baseUrl(), keyHex_);
  UserData::shareUserData()->userId = -5;
  ModifyNicknameRequest message;
  message.set_nickname(nickname(11));  // 13 bytes on the wire
  ASSERT_EQ(message.ByteSizeLong(), 13u);
  ASSERT_TRUE(exchange("modifyNickname", &message, nullptr).answered);

  const std::string& head = raw.head();
  EXPECT_EQ(head.rfind("POST /VorraServer/modifyNickname.action HTTP/1.1\r\n", 0), 0u) << head;
  const std::vector<std::string> inOrder = {
      "\r\nversionid:" + std::to_string(getVersionID()) + "\r\n",
      "\r\nversionnumber:" + TextLoader::shareTextLoader()->getString("game_version") + "\r\n",
      "\r\nweiboid:-5\r\n",
      "\r\nContent-Type: application/octet-stream\r\n",
      "\r\ncoversize:3\r\n",
      "\r\nContent-Length: 16\r\n",
  };
  // Each search starts at the beginning of the head, so two neighbouring lines can both match
  // although they share the line break between them. Requiring a strictly growing position is what
  // checks the order.
  size_t last = 0;
  for (const std::string& line : inOrder) {
    const size_t at = head.find(line);
    ASSERT_NE(at, std::string::npos) << line << " missing in\n" << head;
    EXPECT_GT(at, last) << line << " out of order in\n" << head;
    last = at;
  }
  EXPECT_EQ(head.find("Expect"), std::string::npos) << "no continue-before-body exchange";

  ASSERT_EQ(raw.body().size(), 16u);
  // Deciphering gives the message followed by three spaces: the padding is blanks, and it is
  // enciphered along with the message.
  EXPECT_EQ(GameServerPeer::cipher(defaultKey_, raw.body(), true), message.SerializeAsString() + "   ");
}

TEST_F(HttpRequestBaseTest, PadsToWholeBlocksAndSendsNoBodyWhenThereIsNothing) {
  struct Case {
    std::optional<std::string> nick;  // none: no message at all
    size_t bodySize;
    const char* padding;  // nullptr: no padding header
  };
  // The 13 bytes of the first case are padded to 16, and the 16 bytes of the second need nothing.
  // The last two differ only in the header: an empty message still announces a padding of 0, while
  // a null message sends no coversize at all.
  const Case cases[] = {
      {nickname(11), 16, "3"}, {nickname(14), 16, "0"}, {std::string(), 0, "0"}, {std::nullopt, 0, nullptr}};
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    ModifyNicknameRequest message;
    if (c.nick && !c.nick->empty()) message.set_nickname(*c.nick);
    ASSERT_TRUE(exchange("modifyNickname", c.nick ? &message : nullptr, nullptr).answered);
    const GameServerPeer::Received got = peer_->received().back();
    SCOPED_TRACE(i);
    EXPECT_EQ(got.body.size(), c.bodySize);
    EXPECT_EQ(got.headers.count("coversize"), c.padding ? 1u : 0u);
    if (c.padding) {
      EXPECT_EQ(got.headers.find("coversize")->second, c.padding);
      EXPECT_EQ(got.headers.find("Content-Length")->second, std::to_string(c.bodySize));
      EXPECT_EQ(got.plain, message.SerializeAsString());
    }
  }
}

// The header shows the low 32 bits read as a signed number. 2^32 + 7 loses its upper half and
// becomes 7, and 0x80000000 has just the sign bit set and becomes -2147483648.
TEST_F(HttpRequestBaseTest, WeiboIdHeaderCarriesTheLowUserIdBitsAsSigned) {
  const std::pair<int64_t, const char*> cases[] = {{-5, "-5"},
                                                   {(int64_t{1} << 32) + 7, "7"},
                                                   {int64_t{0x80000000}, "-2147483648"},
                                                   {int64_t{123456}, "123456"}};
  for (const auto& [userId, header] : cases) {
    UserData::shareUserData()->userId = userId;
    RefreshRequest message;
    message.set_userid(UserData::shareUserData()->getUserId32());
    ASSERT_TRUE(exchange("refresh", &message, nullptr).answered);
    EXPECT_EQ(peer_->received().back().headers.find("weiboid")->second, header) << userId;
  }
}

// The answer side, including bodies and headers a faulty server might send: the
// reader never reads or writes past the body and parses what there is.
TEST_F(HttpRequestBaseTest, ReadsEncipheredAnswersAndSurvivesMalformedOnes) {
  RefreshResponse withGold;
  withGold.mutable_userinfo()->set_gold(77);
  RefreshResponse sixteen;  // exactly two blocks: nothing to pad
  sixteen.set_error(std::string(14, 'e'));
  // Six letters and two bytes of field overhead fill exactly one block. The matching case claims 9
  // bytes of padding, more than the 8 there are, and expects the whole block to be parsed.
  RefreshResponse eight;
  eight.set_error("abcdef");
  // The reply lists, in this order, the plain answer, whether a coversize header is sent, the text
  // of that header, and a raw body that goes out in place of an enciphered answer.
  struct Case {
    const char* what;
    GameServerPeer::Reply reply;
    std::function<void(const RefreshResponse&)> check;
    bool usable = true;  // false: a failed transfer, with the connection-failure text
  };
  // A body of 13 bytes is one block and 5 bytes over, and one of 3 bytes is not even a block, so
  // both count as failed transfers. The 16 garbage bytes are whole blocks: the read succeeds
  // whatever they parse to, because its result speaks of the transfer and not of the content.
  const Case cases[] = {
      {"padded answer",
       {withGold.SerializeAsString()},
       [](const RefreshResponse& r) { EXPECT_EQ(r.userinfo().gold(), 77); }},
      {"no coversize header",
       {sixteen.SerializeAsString(), false},
       [&](const RefreshResponse& r) { EXPECT_EQ(r.error(), sixteen.error()); }},
      {"padding beyond the body",
       {eight.SerializeAsString(), true, "9"},
       [](const RefreshResponse& r) { EXPECT_EQ(r.error(), "abcdef"); }},
      {"non-digit padding",
       {sixteen.SerializeAsString(), true, "x"},
       [&](const RefreshResponse& r) { EXPECT_EQ(r.error(), sixteen.error()); }},
      // Deciphering a partial block gives garbage that could parse as anything.
      {"body not a multiple of 8",
       {"", true, "3", std::string(13, '\x5a')},
       [](const RefreshResponse&) {},
       false},
      {"short body, large padding",
       {"", true, "7", std::string(3, '\x01')},
       [](const RefreshResponse&) {},
       false},
      {"answer above the size limit",
       {"", true, "0", std::string(HttpRequestBase::kMaxAnswerBytes + 8, '\x01')},
       [](const RefreshResponse&) {},
       false},
      {"garbage", {"", true, "0", std::string(16, '\xff')}, [](const RefreshResponse&) {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    peer_->setResponder([&](const GameServerPeer::Received&) { return c.reply; });
    RefreshRequest message;
    RefreshResponse answer;
    const Outcome outcome = exchange("refresh", &message, &answer);
    ASSERT_TRUE(outcome.answered);
    EXPECT_EQ(outcome.read, c.usable);
    EXPECT_EQ(outcome.errorText, c.usable ? "" : TransportTexts::connectionFailure());
    c.check(answer);
    if (!c.usable) {
      EXPECT_EQ(answer.ByteSizeLong(), 0u) << "nothing of it is read";
    }
  }
}

TEST_F(HttpRequestBaseTest, FailedTransfersGiveTheConnectionErrorText) {
  // Must not be empty, or the comparisons below would also pass for a reader that leaves no text
  // at all.
  const std::string connectError = TextLoader::shareTextLoader()->getString("connect_error");
  ASSERT_FALSE(connectError.empty());

  // First kind of failure: an answer arrives, but with status 500. The second kind, further down,
  // has no server to answer. In both, the connection text must replace the earlier error.
  peer_->setResponder([](const GameServerPeer::Received&) {
    GameServerPeer::Reply reply;
    reply.status = 500;
    return reply;
  });
  RefreshRequest message;
  RefreshResponse answer;
  engine::LogCapture log;
  Outcome outcome = exchange("refresh", &message, &answer, "an earlier error");
  EXPECT_FALSE(outcome.read);
  EXPECT_EQ(outcome.errorText, connectError);
  EXPECT_TRUE(log.contains("response code: 500"));
  EXPECT_TRUE(log.contains("response failed"));

  // Nothing listens there any more.
  const std::string gone = peer_->baseUrl();
  engine::HttpClient::destroyInstance();  // closes the kept-alive connection first
  peer_.reset();
  useSettings(gone, keyHex_);
  outcome = exchange("refresh", &message, &answer, "an earlier error");
  EXPECT_TRUE(outcome.answered);
  EXPECT_FALSE(outcome.read);
  EXPECT_EQ(outcome.errorText, connectError);
}

TEST_F(HttpRequestBaseTest, AFailedTransferLeavesATextEvenWithoutTheTextTable) {
  engine::LogCapture quiet;
  // Empties the shared table, so looking up "connect_error" finds nothing and a built-in text has
  // to serve.
  TextLoader::shareTextLoader()->parseText("<texts/>", "an empty text table");
  peer_->setResponder([](const GameServerPeer::Received&) {
    GameServerPeer::Reply reply;
    reply.status = 503;
    return reply;
  });
  RefreshRequest message;
  RefreshResponse answer;
  const Outcome outcome = exchange("refresh", &message, &answer);
  // Fetched before the table is reloaded. Afterwards the same call would return the table's text
  // and not the built-in one the reader had to use.
  const std::string builtIn = TransportTexts::connectionFailure();
  TextLoader::reload();
  EXPECT_FALSE(outcome.read);
  EXPECT_FALSE(outcome.errorText.empty()) << "callers take an empty error text for success";
  EXPECT_EQ(outcome.errorText, builtIn);

  // Null for the response must count as a failure with a text, not as an empty answer. The table
  // is back by now, so both sides of the comparison use its text.
  engine::RefPtr<ProbeRequest> noAnswer(ProbeRequest::create());
  EXPECT_FALSE(noAnswer->readHttpResponse(nullptr, nullptr));
  EXPECT_EQ(noAnswer->getErrorText(), TransportTexts::connectionFailure())
      << "no answer object is a failure too";
}

TEST_F(HttpRequestBaseTest, WithoutAServerAddressNothingIsSent) {
  // Loaded directly because useSettings() always writes an address. CIdea is not told to reload
  // and keeps the key from SetUp, so the address is the one thing lacking.
  DeploySettings::shareDeploySettings()->loadFromText("{\"idea_default_key\":\"" + keyHex_ + "\"}", "test");
  RefreshRequest message;
  message.set_userid(1);
  engine::LogCapture log;
  const Outcome outcome = exchange("result", &message, nullptr);
  EXPECT_TRUE(outcome.answered) << "the caller still hears back";
  EXPECT_FALSE(outcome.read);
  EXPECT_EQ(outcome.errorText, TransportTexts::connectionFailure());
  EXPECT_EQ(outcome.url, "") << "no request to a host made up from the action";
  EXPECT_TRUE(log.contains("no server address"));
  EXPECT_TRUE(peer_->received().empty());
}

TEST_F(HttpRequestBaseTest, WithoutACipherKeyNothingIsSent) {
  // The address stays valid, so the lack of a key is the sole reason for sending nothing. The user
  // id gives the message content that would need enciphering.
  useSettings(peer_->baseUrl(), "");
  RefreshRequest message;
  message.set_userid(1);
  engine::LogCapture log;
  const Outcome outcome = exchange("refresh", &message, nullptr);
  EXPECT_TRUE(outcome.answered) << "the caller still hears back";
  EXPECT_FALSE(outcome.read);
  EXPECT_EQ(outcome.errorText, TextLoader::shareTextLoader()->getString("connect_error"));
  EXPECT_TRUE(peer_->received().empty());
  EXPECT_TRUE(log.contains("no cipher key"));
}

// The login answer (default key) brings the server's half; from then on both
// directions use the session key, which the default key no longer opens.
TEST_F(HttpRequestBaseTest, LoginKeyExchangeSwitchesBothDirectionsToTheSessionKey) {
  CIdea* idea = CIdea::getInstance();
  // This value has its top bit set and is negative as int64_t, so the exchange also shows that the
  // sign survives the wire.
  peer_->setServerHalf(static_cast<int64_t>(0xF0E1D2C3B4A59687ULL));
  peer_->setResponder([](const GameServerPeer::Received& got) {
    GameServerPeer::Reply reply;
    // Other actions get an empty reply. For the login the peer adds the server half set above.
    if (got.action == "refresh") {
      RefreshResponse answer;
      answer.mutable_userinfo()->set_gold(4242);
      reply.plain = answer.SerializeAsString();
    }
    return reply;
  });

  // The order matters: the login travels under the default key and carries the client half, so
  // both must be in place before it is sent. setKey() comes last because the session key needs the
  // server half from the answer.
  idea->setDefaultKey();
  idea->setClientKey();
  LoginRequest login;
  login.set_platformname("visit");
  login.set_clientkey(idea->getClientKeyLong());
  LoginResponse loginAnswer;
  ASSERT_TRUE(exchange("login", &login, &loginAnswer).read);
  LoginRequest seenLogin;
  ASSERT_TRUE(seenLogin.ParseFromString(peer_->received().back().plain));
  EXPECT_EQ(seenLogin.clientkey(), idea->getClientKeyLong());
  ASSERT_EQ(loginAnswer.serverkey(), static_cast<int64_t>(0xF0E1D2C3B4A59687ULL));
  idea->setServerKey(loginAnswer.serverkey());
  idea->setKey();
  ASSERT_TRUE(peer_->hasSession());

  RefreshRequest refresh;
  refresh.set_userid(99);
  RefreshResponse refreshAnswer;
  ASSERT_TRUE(exchange("refresh", &refresh, &refreshAnswer).read);
  const GameServerPeer::Received got = peer_->received().back();
  RefreshRequest seenRefresh;
  ASSERT_TRUE(seenRefresh.ParseFromString(got.plain));
  EXPECT_EQ(seenRefresh.userid(), 99);
  EXPECT_EQ(refreshAnswer.userinfo().gold(), 4242);

  // The deciphered body still includes its padding. Cutting it to the message's length makes the
  // comparison one of content, since the extra length alone would make the strings differ.
  std::string withDefault = GameServerPeer::cipher(defaultKey_, got.body, true);
  withDefault.resize(refresh.ByteSizeLong());
  EXPECT_NE(withDefault, refresh.SerializeAsString());
}

// Kept-alive connections without Nagle's delay: no request of a sequence may pay
// the 40 ms delayed-acknowledgement penalty.
TEST_F(HttpRequestBaseTest, SequentialRequestsReuseOneConnection) {
  // The round trip's time is measured by bench_http_client, not here.
  peer_->setResponder([](const GameServerPeer::Received&) {
    RefreshResponse answer;
    answer.mutable_userinfo()->set_sign(std::string(300, 's'));
    return GameServerPeer::Reply{answer.SerializeAsString()};
  });
  RefreshRequest message;
  message.set_userid(7);
  // All 50 exchanges go through one client instance and one peer, both new since SetUp, so a count
  // of 1 at the end means that no request opened a second connection.
  for (int i = 0; i < 50; ++i) {
    RefreshResponse answer;
    ASSERT_TRUE(exchange("refresh", &message, &answer).read) << "request " << i;
    EXPECT_EQ(answer.userinfo().sign().size(), 300u);
  }
  EXPECT_EQ(peer_->connectionsSeen(), 1u) << "the connection is reused";
}
