#pragma once

#include <httplib.h>

#include <cstring>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Protocol.pb.h"
#include "net/CIdea.h"
#include "net/IdeaBlockCipher.h"

// A stand-in for the game server on loopback: it deciphers each POSTed body with
// the key it holds, records what it got, and answers with an enciphered message.
// "login" plays the key exchange: answered with the default key, after which the
// peer switches to the session key of the client's half and its own.
class GameServerPeer {
 public:
  struct Received {
    std::string action;
    httplib::Headers headers;
    std::string body;   // as sent
    std::string plain;  // deciphered, padding removed
  };
  // What to answer: a plain message body, enciphered and padded by the peer.
  struct Reply {
    std::string plain;
    bool sendPaddingHeader = true;
    std::string rawPaddingHeader;  // replaces the "coversize" value when set
    std::string rawBody;           // sent as it is when set (no cipher)
    int status = 200;
  };
  using Responder = std::function<Reply(const Received&)>;

  explicit GameServerPeer(const unsigned char defaultKey[16]) {
    std::memcpy(defaultKey_, defaultKey, 16);
    std::memcpy(key_, defaultKey, 16);
    server_.set_tcp_nodelay(true);
    server_.set_keep_alive_max_count(1000);
    server_.Post(R"(/VorraServer/(\w+)\.action)",
                 [this](const httplib::Request& req, httplib::Response& res) { handle(req, res); });
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~GameServerPeer() {
    server_.stop();
    thread_.join();
  }

  std::string baseUrl() const { return "http://127.0.0.1:" + std::to_string(port_) + "/VorraServer/"; }
  void setResponder(Responder responder) {
    std::lock_guard<std::mutex> lock(mutex_);
    responder_ = std::move(responder);
  }
  void setServerHalf(int64_t half) { serverHalf_ = half; }
  std::vector<Received> received() {
    std::lock_guard<std::mutex> lock(mutex_);
    return received_;
  }
  bool hasSession() {
    std::lock_guard<std::mutex> lock(mutex_);
    return std::memcmp(key_, defaultKey_, 16) != 0;
  }
  size_t connectionsSeen() {
    std::lock_guard<std::mutex> lock(mutex_);
    return ports_.size();
  }

  static std::string cipher(const unsigned char key[16], const std::string& in, bool decipher) {
    uint16_t words[8], z[52], dk[52];
    for (int i = 0; i < 8; ++i) words[i] = static_cast<uint16_t>(key[2 * i] << 8 | key[2 * i + 1]);
    IdeaBlockCipher::expandKey(words, z);
    IdeaBlockCipher::invertKey(z, dk);
    std::string out(in.size(), '\0');
    IdeaBlockCipher::processBlocksScalar(decipher ? dk : z, reinterpret_cast<const uint8_t*>(in.data()),
                                         reinterpret_cast<uint8_t*>(&out[0]), in.size() / 8);
    return out;
  }

 private:
  void handle(const httplib::Request& req, httplib::Response& res) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (std::find(ports_.begin(), ports_.end(), req.remote_port) == ports_.end())
      ports_.push_back(req.remote_port);
    Received got;
    got.action = req.matches[1];
    got.headers = req.headers;
    got.body = req.body;
    const bool login = got.action == "login";
    const unsigned char* key = login ? defaultKey_ : key_;
    std::string plain = cipher(key, req.body, true);
    const size_t padding = static_cast<size_t>(std::atoi(req.get_header_value("coversize").c_str()));
    if (padding <= plain.size()) plain.resize(plain.size() - padding);
    got.plain = plain;
    received_.push_back(got);

    Reply reply;
    if (responder_) reply = responder_(got);
    if (login) {
      LoginRequest request;
      request.ParseFromString(plain);
      LoginResponse answer;
      answer.ParseFromString(reply.plain);
      answer.set_serverkey(serverHalf_);
      reply.plain = answer.SerializeAsString();
      unsigned char client[8], server[8];
      for (int i = 0; i < 8; ++i) {
        client[i] = static_cast<unsigned char>(static_cast<uint64_t>(request.clientkey()) >> (8 * i));
        server[i] = static_cast<unsigned char>(static_cast<uint64_t>(serverHalf_) >> (8 * i));
      }
      // Answered with the default key; the session key applies from the next request.
      send(reply, defaultKey_, res);
      CIdea::generateFinalKey(client, 8, server, 8, key_);
      return;
    }
    send(reply, key_, res);
  }

  static void send(const Reply& reply, const unsigned char key[16], httplib::Response& res) {
    res.status = reply.status;
    if (!reply.rawBody.empty()) {
      if (!reply.rawPaddingHeader.empty()) res.set_header("coversize", reply.rawPaddingHeader);
      res.set_content(reply.rawBody, "application/octet-stream");
      return;
    }
    std::string padded = reply.plain;
    const size_t padding = (8 - padded.size() % 8) % 8;
    padded.append(padding, ' ');
    if (!reply.rawPaddingHeader.empty()) {
      res.set_header("coversize", reply.rawPaddingHeader);
    } else if (reply.sendPaddingHeader) {
      res.set_header("coversize", std::to_string(padding));
    }
    res.set_content(cipher(key, padded, false), "application/octet-stream");
  }

  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
  std::mutex mutex_;
  Responder responder_;
  std::vector<Received> received_;
  std::vector<int> ports_;
  unsigned char defaultKey_[16];
  unsigned char key_[16];
  int64_t serverHalf_ = 0x1122334455667788LL;
};
