/*
 * Runs a game server inside the test process and turns the game's own client towards it. The
 * constructor prepares a folder, reads the configuration, opens the database, binds a port, starts
 * serving and only then points the client there; if a step fails, instance_ ends up empty. Answers
 * reach their handlers on the calling thread, through exchange() and pump(), and the logins build
 * on exchange(). The client's settings, key and HTTP client are shared by the whole process, so
 * the server pointed at last is the one in use.
 */
#include "DevServer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <thread>

#include "ServerConfigLoader.h"
#include "ServerLog.h"
#include "account/UserData.h"
#include "app/LocalSettings.h"
#include "engine/platform/FileUtils.h"
#include "net/CIdea.h"
#include "net/DeploySettings.h"
#include "net/HttpLoginRequest.h"
#include "net/HttpRegistRequest.h"

namespace {

// Reads the file anew each time, so settings that pointClient() loaded from text do not show up
// here.
std::string shippedSettingsText() {
  return engine::FileUtils::getInstance()->getStringFromFile(
      engine::FileUtils::getInstance()->fullPathForFilename(DeploySettings::kFileName));
}

}  // namespace

DevServer::DevServer(int64_t startMs) : DevServer(Configure(), startMs) {}

// Failures are recorded with ADD_FAILURE and a return, because gtest's ASSERT macros cannot be
// used in a constructor. The test goes on, so running() tells whether the server is there.
DevServer::DevServer(const Configure& configure, int64_t startMs) : clock_(startMs) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::path base = fs::temp_directory_path(ec);
  if (ec) base = ".";
  static int counter = 0;
  // Process id and counter keep parallel test programs and several servers in one program apart:
  // the second server of process 4711 gets dev_server_4711_2.
  folder_ = (base / ("dev_server_" + std::to_string(::getpid()) + "_" + std::to_string(++counter))).string();
  // A folder left by an earlier process with the same id would bring its old database along.
  fs::remove_all(folder_, ec);
  fs::create_directories(folder_, ec);
  databasePath_ = folder_ + "/game.db";

  ServerConfig config;
  std::string error;
  // The server keeps the same default key as the game's shipped settings.
  if (!ServerConfigLoader::fromText(shippedSettingsText(), config, error)) {
    ADD_FAILURE() << "DevServer: " << error;
    return;
  }
  config.paymentSecret = "dev-server-payment-secret";
  // Called last before opening, so a test's changes win over the shipped settings and the payment
  // secret.
  if (configure) configure(config);
  instance_ = ServerInstance::open(databasePath_, config, clock_, /*seedWorld=*/true, error);
  if (!instance_) {
    ADD_FAILURE() << "DevServer: " << error;
    return;
  }
  // Port 0 lets the system pick a free port, which port() reports afterwards.
  if (instance_->bind("127.0.0.1", 0) <= 0) {
    ADD_FAILURE() << "DevServer: no free loopback port";
    instance_.reset();
    return;
  }
  instance_->start();
  pointClient();
}

DevServer::~DevServer() {
  // The client goes before the server it talks to, and the instance before the folder holding its
  // database. The key is reloaded only after the settings have been restored.
  engine::HttpClient::destroyInstance();
  if (instance_) instance_->stop();
  instance_.reset();
  DeploySettings::shareDeploySettings()->reload();
  CIdea::getInstance()->reloadDefaultKey();
  CIdea::getInstance()->setDefaultKey();
  std::error_code ec;
  std::filesystem::remove_all(folder_, ec);
}

std::string DevServer::baseUrl() const {
  return "http://127.0.0.1:" + std::to_string(port()) + "/VorraServer/";
}

int DevServer::port() const { return instance_ ? instance_->port() : -1; }

void DevServer::pointClient() {
  // With exceptions off, malformed text gives a value that is no object, and the settings start
  // out empty. Otherwise only the base URL is replaced and the other entries stay as shipped.
  nlohmann::json settings = nlohmann::json::parse(shippedSettingsText(), nullptr, false);
  if (!settings.is_object()) settings = nlohmann::json::object();
  settings["server_base_url"] = baseUrl();
  engine::HttpClient::destroyInstance();
  DeploySettings::shareDeploySettings()->loadFromText(settings.dump(), "DevServer");
  CIdea::getInstance()->reloadDefaultKey();
  CIdea::getInstance()->setDefaultKey();
}

SqlRows DevServer::query(const std::string& sql, const SqlArgs& args) {
  SqlRows rows;
  if (!instance_) return rows;
  instance_->storage().transact([&](StorageTransaction& tx) {
    rows = tx.query(sql, args);
    // A read has nothing to keep, so it returns false where execute() returns true.
    return false;
  });
  return rows;
}

int64_t DevServer::value(const std::string& sql, const SqlArgs& args) {
  SqlRows rows = query(sql, args);
  // A missing row and a stored 0 look the same here; use query() to tell them apart.
  return rows.empty() ? 0 : rows[0].integer(0);
}

void DevServer::execute(const std::string& sql, const SqlArgs& args) {
  if (!instance_) return;
  instance_->storage().transact([&](StorageTransaction& tx) {
    tx.execute(sql, args);
    return true;
  });
}

namespace {
struct DevServerReceiver : engine::Ref {
  bool init() { return true; }
  DevServer::Read read;
  // Kept apart from read, so exchange() can finish even when no reader was given.
  bool answered = false;
  void onResponse(engine::HttpClient* client, engine::HttpResponse* response) {
    answered = true;
    if (read) read(client, response);
  }
};
}  // namespace

bool DevServer::exchange(const Send& send, const Read& read) {
  DevServerReceiver* receiver = engine::createAndInit<DevServerReceiver>();
  // Keeps the receiver alive through the wait, whatever happens to the pool, so answered can still
  // be read after the loop.
  receiver->retain();
  receiver->read = read;
  send(receiver, HttpRequestBase::handler(&DevServerReceiver::onResponse));
  // Real time, not the server's hand-moved clock: the wait ends after ten seconds at the latest.
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!receiver->answered && std::chrono::steady_clock::now() < until) {
    engine::HttpClient::getInstance()->dispatchResponses();
    if (!receiver->answered) std::this_thread::sleep_for(std::chrono::microseconds(100));
  }
  const bool answered = receiver->answered;
  receiver->release();
  // Frees autoreleased objects, possibly the sent request too; a caller needing one afterwards
  // must hold its own reference.
  engine::AutoreleasePool::current().drain();
  return answered;
}

void DevServer::pump(std::chrono::milliseconds budget) {
  const auto until = std::chrono::steady_clock::now() + budget;
  // Dispatches at least once, even with a zero budget, and does not return early when an answer
  // arrives.
  do {
    engine::HttpClient::getInstance()->dispatchResponses();
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  } while (std::chrono::steady_clock::now() < until);
}

bool DevServer::loginAsNewGuest() {
  LocalSettings::setPlatformType("visit");
  LocalSettings::setPlatformId("");
  UserData::shareUserData()->userId = 0;
  // A new guest has no session: registration travels under the default key.
  CIdea::getInstance()->setDefaultKey();
  engine::RefPtr<HttpRegistRequest> registered = roundTrip(HttpRegistRequest::create());
  // Null means no answer came in time; an error text means one came but was a refusal or
  // unreadable.
  if (!registered || !registered->getErrorText().empty()) return false;
  return login();
}

bool DevServer::login() {
  // Copied on each login, so it picks up the identity that registration has just stored.
  UserData::shareUserData()->platformId = LocalSettings::getPlatformId();
  engine::RefPtr<HttpLoginRequest> reader = roundTrip(HttpLoginRequest::create());
  return reader && reader->getErrorText().empty();
}

int64_t DevServer::userId() const { return UserData::shareUserData()->getUserId32(); }
