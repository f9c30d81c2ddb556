#pragma once

#include <memory>
#include <string>

#include "ActionTable.h"
#include "GameServer.h"
#include "RequestDispatcher.h"
#include "ServerClock.h"
#include "ServerConfig.h"
#include "SqliteStorage.h"

// One running game server: its database, its actions and its HTTP side. The
// database is seeded on first use (an empty catalogue) or when asked.
class ServerInstance {
 public:
  static std::unique_ptr<ServerInstance> open(const std::string& databasePath, const ServerConfig& config,
                                              const ServerClock& clock, bool seedWorld, std::string& error);

  // Port 0 takes any free port; returns the port or -1.
  int bind(const std::string& host, int port) { return http_.bind(host, port); }
  void serve() { http_.serve(); }
  void start() { http_.start(); }
  void stop() { http_.stop(); }
  int port() const { return http_.port(); }
  Storage& storage() { return *storage_; }
  const RequestDispatcher& dispatcher() const { return dispatcher_; }

 private:
  ServerInstance(std::unique_ptr<SqliteStorage> storage, const ServerConfig& config,
                 const ServerClock& clock);

  std::unique_ptr<SqliteStorage> storage_;
  ServerConfig config_;
  ActionTable actions_;
  RequestDispatcher dispatcher_;
  GameServer http_;
};
