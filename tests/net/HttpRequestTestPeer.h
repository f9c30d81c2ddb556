/*
 * Runs request objects against a game server started inside the test process, with a fresh one for
 * each test. SetUp starts the server with the configured cipher key, then points the deploy
 * settings at its address, and TearDown takes this apart and reloads the settings. exchange is the
 * core: it sends, then polls the client on the test's own thread until the receiver is marked as
 * answered or time runs out. roundTrip builds on it and hands back the object that read the
 * response.
 */
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "GameServerPeer.h"
#include "engine/base/Ref.h"
#include "engine/network/HttpClient.h"
#include "net/CIdea.h"
#include "net/DeploySettings.h"
#include "net/HttpRequestBase.h"

// Request classes against the loopback game server, the way a screen uses them:
// one object sends, a fresh one reads the answer in the handler.
class HttpRequestTestPeer : public ::testing::Test {
 public:
  using Send = std::function<void(engine::Ref* target, HttpRequestBase::HttpHandler handler)>;
  using Read = std::function<void(engine::HttpClient*, engine::HttpResponse*)>;

 protected:
  void SetUp() override {
    engine::HttpClient::destroyInstance();
    DeploySettings::shareDeploySettings()->reload();
    const std::string keyHex = DeploySettings::shareDeploySettings()->getString(CIdea::kDefaultKeySetting);
    // Sixteen key bytes need 32 hex digits. A wrong length ends SetUp here, before substr and
    // stoul meet a short string. For i = 1 the loop takes digits 2 and 3, so "1F" there becomes
    // byte 31.
    ASSERT_EQ(keyHex.size(), 32u);
    for (int i = 0; i < 16; ++i)
      defaultKey_[i] = static_cast<unsigned char>(std::stoul(keyHex.substr(2 * i, 2), nullptr, 16));
    peer_ = std::make_unique<GameServerPeer>(defaultKey_);
    // The peer must already exist, because its base URL goes into this text.
    DeploySettings::shareDeploySettings()->loadFromText(
        "{\"server_base_url\":\"" + peer_->baseUrl() + "\",\"idea_default_key\":\"" + keyHex + "\"}", "test");
    CIdea::getInstance()->reloadDefaultKey();
    CIdea::getInstance()->setDefaultKey();
  }
  void TearDown() override {
    engine::HttpClient::destroyInstance();
    peer_.reset();
    DeploySettings::shareDeploySettings()->reload();
    CIdea::getInstance()->reloadDefaultKey();
    CIdea::getInstance()->setDefaultKey();
    engine::AutoreleasePool::current().drain();
  }

  // Sends, then pumps the client as the director's frames would until the
  // handler ran; false when no answer came.
  bool exchange(const Send& send, const Read& read) {
    Receiver* receiver = engine::createAndInit<Receiver>();
    receiver->read = read;
    send(receiver, HttpRequestBase::handler(&Receiver::onResponse));
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!receiver->answered && std::chrono::steady_clock::now() < until) {
      engine::HttpClient::getInstance()->dispatchResponses();
      // The second look at the flag saves a sleep once the answer has been dispatched.
      if (!receiver->answered) std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    // Copied before the drain, after which the receiver may no longer exist.
    const bool answered = receiver->answered;
    engine::AutoreleasePool::current().drain();
    return answered;
  }

  // The usual pair of onHttpRequest and onHttpResponse; returns the reading object.
  template <class T>
  engine::RefPtr<T> roundTrip(T* sender) {
    // Holds its own reference, so the object made in the handler outlives the drain at the end of
    // exchange. It stays null when no answer came, and since EXPECT_TRUE does not stop the test,
    // callers must be ready for that.
    engine::RefPtr<T> reader;
    EXPECT_TRUE(
        exchange([&](engine::Ref* target,
                     HttpRequestBase::HttpHandler handler) { sender->onHttpRequest(target, handler); },
                 [&](engine::HttpClient* client, engine::HttpResponse* response) {
                   reader = T::create();
                   reader->onHttpResponse(client, response);
                 }));
    return reader;
  }

  // Whether the client enciphers with exactly this key.
  static bool keyInForce(const unsigned char key[16]) {
    // Exactly one 64-bit IDEA block.
    const std::string block = "8 bytes!";
    std::string mine(block.size(), '\0');
    CIdea::getInstance()->cipher_data(reinterpret_cast<const unsigned char*>(block.data()),
                                      reinterpret_cast<unsigned char*>(&mine[0]),
                                      static_cast<int>(block.size()));
    return mine == GameServerPeer::cipher(key, block, false);
  }

  void answerWith(const google::protobuf::MessageLite& answer) {
    const std::string plain = answer.SerializeAsString();
    // The lambda owns a copy of the serialized bytes, so the message may be gone when a request
    // arrives.
    peer_->setResponder([plain](const GameServerPeer::Received&) {
      GameServerPeer::Reply reply;
      reply.plain = plain;
      return reply;
    });
  }
  // Needs at least one received request, as back() on an empty container is undefined.
  GameServerPeer::Received lastReceived() { return peer_->received().back(); }

  unsigned char defaultKey_[16];
  std::unique_ptr<GameServerPeer> peer_;

 private:
  struct Receiver : engine::Ref {
    bool init() { return true; }
    Read read;
    bool answered = false;
    void onResponse(engine::HttpClient* client, engine::HttpResponse* response) {
      // Set even when read is empty: it tells that the handler ran, not that the request
      // succeeded.
      answered = true;
      if (read) read(client, response);
    }
  };
};
