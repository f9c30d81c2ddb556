#pragma once

// DevServer: the real development game server, started in this process for a
// test, on a free loopback port, with a fresh seeded database in a temporary
// folder and a clock the test moves by hand. While it lives, the game's
// deployment settings point at it (base URL and default key), so the game's
// own request classes talk to it exactly as on a device.
//
//   #include "DevServer.h"
//
//   TEST(MyScreen, ShowsTheRanking) {
//     DevServer server;                      // listening, seeded, client pointed at it
//     ASSERT_TRUE(server.loginAsNewGuest()); // registration + login: session key in force
//     auto* request = HttpRankRequest::create();
//     auto reader = server.roundTrip(request);  // send, pump, read with a fresh object
//     EXPECT_TRUE(reader->getErrorText().empty());
//     server.clock().advanceSeconds(7 * 24 * 3600);  // a week later, without sleeping
//     EXPECT_EQ(server.query("SELECT COUNT(*) FROM accounts").at(0).integer(0), 7);
//   }
//
//   DevServer server([](ServerConfig& config) {  // settings of its own
//     config.newestClient = {"2.0", "https://example.invalid/game.apk", "Version 2 is out", true};
//   });
//
// For a screen that sends its own request, call pump() (or step the director
// while calling engine::HttpClient::getInstance()->dispatchResponses()) until
// its handler ran. Destroying the server stops it, restores the shipped
// deployment settings and the default key, and deletes the database.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "ServerClock.h"
#include "ServerConfig.h"
#include "ServerInstance.h"
#include "SqlValue.h"
#include "engine/base/Ref.h"
#include "engine/network/HttpClient.h"
#include "engine/network/HttpResponse.h"
#include "net/HttpRequestBase.h"

class DevServer {
 public:
  // 2026-12-30 12:00 UTC, a Wednesday: mid-week, mid-day.
  static constexpr int64_t kDefaultStartMs = 1798632000000LL;

  // Adjusts the server's settings before it opens (a newest client release, say).
  using Configure = std::function<void(ServerConfig&)>;

  explicit DevServer(int64_t startMs = kDefaultStartMs);
  explicit DevServer(const Configure& configure, int64_t startMs = kDefaultStartMs);
  ~DevServer();
  DevServer(const DevServer&) = delete;
  DevServer& operator=(const DevServer&) = delete;

  bool running() const { return instance_ != nullptr; }
  std::string baseUrl() const;
  int port() const;
  ManualClock& clock() { return clock_; }
  Storage& storage() { return instance_->storage(); }
  // The server's request handling without HTTP (for raw and concurrent requests).
  const RequestDispatcher& dispatcher() const { return instance_->dispatcher(); }
  const std::string& databasePath() const { return databasePath_; }

  // Rows of one query against the server's database (its own transaction).
  SqlRows query(const std::string& sql, const SqlArgs& args = {});
  // The first column of the first row as an integer (0 without rows).
  int64_t value(const std::string& sql, const SqlArgs& args = {});
  // Runs statements against the database (a test's own set-up of the world).
  void execute(const std::string& sql, const SqlArgs& args = {});

  // Sends with `send`, then pumps the HTTP client until the handler ran and
  // `read` was called with the answer; false when no answer came in time.
  using Send = std::function<void(engine::Ref* target, HttpRequestBase::HttpHandler handler)>;
  using Read = std::function<void(engine::HttpClient*, engine::HttpResponse*)>;
  bool exchange(const Send& send, const Read& read);
  // The usual pair: `sender->onHttpRequest`, then a fresh T reads the answer.
  template <class T>
  engine::RefPtr<T> roundTrip(T* sender) {
    engine::RefPtr<T> reader;
    exchange([&](engine::Ref* target,
                 HttpRequestBase::HttpHandler handler) { sender->onHttpRequest(target, handler); },
             [&](engine::HttpClient* client, engine::HttpResponse* response) {
               reader = T::create();
               reader->onHttpResponse(client, response);
             });
    return reader;
  }
  // Delivers finished answers to their handlers for up to `budget`.
  void pump(std::chrono::milliseconds budget = std::chrono::milliseconds(50));

  // The title's guest path through the game's classes: registration (the
  // stored identity becomes the server's guest id) and login (the session key
  // is in force afterwards). False when either failed.
  bool loginAsNewGuest();
  // Login with the stored identity (the title's start button).
  bool login();
  // The signed-in account's user id as the server keeps it.
  int64_t userId() const;

  // Points the game's deployment settings at this server (done on start).
  void pointClient();

 private:
  ManualClock clock_;
  std::string folder_;
  std::string databasePath_;
  std::unique_ptr<ServerInstance> instance_;
};
