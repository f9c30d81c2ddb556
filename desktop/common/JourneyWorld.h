#pragma once

#include <memory>
#include <string>

#include "ServerClock.h"

class ServerInstance;

// The world a scripted journey plays in, made fresh for it and removed
// afterwards: a scratch folder holding the game's stored settings (a first
// start) and the database of a development game server listening on a free
// loopback port, with the game's deployment settings pointed at it. The
// server's clock is the game's: it moves with the frames the journey steps.
class JourneyWorld {
 public:
  // What the server does wrong on purpose, to prove the journey notices.
  enum class Fault { None, RefuseRegistration, RefuseNewGames };
  static bool parseFault(const std::string& text, Fault& out);

  // Before the start-up: the stored settings are read from the scratch folder.
  JourneyWorld();
  ~JourneyWorld();
  JourneyWorld(const JourneyWorld&) = delete;
  JourneyWorld& operator=(const JourneyWorld&) = delete;

  // Starts the server and points the game (and the simulated payment
  // service's confirmations) at it; false (with `error`) when it cannot. Call
  // after the start-up read the shipped deployment settings.
  bool start(Fault fault, std::string& error);
  std::string baseUrl() const;
  // Moves the server's clock on with the game's.
  void advance(float seconds);
  const std::string& folder() const { return folder_; }

 private:
  std::string folder_;
  ManualClock clock_;
  double pendingMs_ = 0;
  std::unique_ptr<ServerInstance> server_;
};
