/*
 * Gives the journey a private world: a scratch folder, a server inside this process with its
 * database there, and a clock driven by frames. The constructor makes the folder, start() opens
 * the server and points the game's settings at it, and advance() then moves the server's time. The
 * destructor takes it all down in reverse.
 */
#include "JourneyWorld.h"

#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <system_error>

#include "SecureRandom.h"
#include "ServerConfigLoader.h"
#include "ServerInstance.h"
#include "engine/network/HttpClient.h"
#include "engine/platform/FileUtils.h"
#include "net/CIdea.h"
#include "net/DeploySettings.h"

namespace {

std::string shippedSettingsText() {
  engine::FileUtils* files = engine::FileUtils::getInstance();
  return files->getStringFromFile(files->fullPathForFilename(DeploySettings::kFileName));
}

int64_t wallClockMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

bool JourneyWorld::parseFault(const std::string& text, Fault& out) {
  if (text == "none") {
    out = Fault::None;
    return true;
  }
  if (text == "refuse-new-games") {
    out = Fault::RefuseNewGames;
    return true;
  }
  if (text == "refuse-registration") {
    out = Fault::RefuseRegistration;
    return true;
  }
  return false;
}

JourneyWorld::JourneyWorld() : clock_(wallClockMs()) {
  std::error_code ec;
  std::filesystem::path base = std::filesystem::temp_directory_path(ec);
  if (ec) base = "/tmp";
  std::string pattern = (base / "game_journey_XXXXXX").string();
  // mkdtemp writes the chosen name over the X's in place, hence the mutable string. If it fails,
  // folder_ stays empty, which start() refuses and the destructor takes as nothing to delete.
  if (const char* dir = mkdtemp(pattern.data())) {
    folder_ = dir;
    engine::FileUtils::getInstance()->setWritablePath(folder_ + "/settings/");
  }
}

JourneyWorld::~JourneyWorld() {
  // Transfers still on their way go before the server they talk to.
  engine::HttpClient::destroyInstance();
  // The server stops before its folder goes, since its database file lies in there.
  if (server_) server_->stop();
  server_.reset();
  if (folder_.empty()) return;
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

bool JourneyWorld::start(Fault fault, std::string& error) {
  if (folder_.empty()) {
    error = "no scratch folder for the journey";
    return false;
  }
  const std::string shipped = shippedSettingsText();
  ServerConfig config;
  // The server keeps the default key the game ships with.
  if (!ServerConfigLoader::fromText(shipped, config, error)) return false;
  config.paymentSecret = SecureRandom::hex(16);
  server_ = ServerInstance::open(folder_ + "/game.db", config, clock_, /*seedWorld=*/true, error);
  if (!server_) return false;
  // The fault is the database's: the server's own code runs unchanged and
  // answers as it does when its storage fails.
  const char* refusedTable = fault == Fault::RefuseNewGames       ? "games"
                             : fault == Fault::RefuseRegistration ? "accounts"
                                                                  : nullptr;
  if (refusedTable) {
    server_->storage().transact([&](StorageTransaction& tx) {
      // The trigger aborts each INSERT into the chosen table, while reads and updates of it still
      // work.
      tx.execute(std::string("CREATE TRIGGER journey_fault BEFORE INSERT ON ") + refusedTable +
                 " BEGIN SELECT RAISE(ABORT, 'refused on purpose'); END");
      return true;
    });
  }
  // Port 0 lets the system pick a free one. baseUrl() reads it back, so binding comes before the
  // settings below.
  if (server_->bind("127.0.0.1", 0) <= 0) {
    error = "no free loopback port for the server";
    server_.reset();
    return false;
  }
  server_->start();

  // With exceptions off, unreadable text yields a discarded value, which is no object and so
  // becomes an empty one.
  nlohmann::json settings = nlohmann::json::parse(shipped, nullptr, false);
  if (!settings.is_object()) settings = nlohmann::json::object();
  settings["server_base_url"] = baseUrl();
  DeploySettings::shareDeploySettings()->loadFromText(settings.dump(), "journey");
  CIdea::getInstance()->reloadDefaultKey();
  CIdea::getInstance()->setDefaultKey();
  // The simulated payment service confirms payments to this server, signed
  // with its secret, as a real one confirms them to the merchant's server.
  setenv("GAME_PAY_NOTIFY_URL", (baseUrl() + "payNotify").c_str(), 1);
  // The final 1 replaces a value already in the environment.
  setenv("GAME_PAY_NOTIFY_SECRET", config.paymentSecret.c_str(), 1);
  return true;
}

std::string JourneyWorld::baseUrl() const {
  return server_ ? "http://127.0.0.1:" + std::to_string(server_->port()) + "/VorraServer/" : "";
}

void JourneyWorld::advance(float seconds) {
  // The clock takes whole milliseconds, so the fraction is carried over: at 1/60 s a frame, three
  // frames add 16, 17 and 17, which is 50 ms with no drift.
  pendingMs_ += static_cast<double>(seconds) * 1000.0;
  const auto whole = static_cast<int64_t>(pendingMs_);
  if (whole <= 0) return;
  pendingMs_ -= static_cast<double>(whole);
  clock_.set(clock_.nowMs() + whole);
}
