#pragma once

#include <memory>
#include <string>
#include <thread>

#include "RequestDispatcher.h"

// The HTTP side: POSTs to "/VorraServer/<action>.action" go to the
// dispatcher, payment notices to "/VorraServer/payNotify"; keep-alive
// connections, TCP_NODELAY on accepted sockets, a listen backlog for bursts
// of connections, and a cap on body sizes.
class GameServer {
 public:
  explicit GameServer(const RequestDispatcher& dispatcher);
  ~GameServer();

  // Binds to host:port (port 0: any free port); returns the port, or -1.
  int bind(const std::string& host, int port);
  // Serves on this thread until stop().
  void serve();
  // Serves on a thread of its own; returns when it accepts connections.
  void start();
  void stop();
  int port() const { return port_; }

  static constexpr std::size_t kMaxBodyBytes = 64 * 1024;
  // Connections served at once: each kept-alive client holds one worker
  // until it has been idle for kKeepAliveSeconds, and a client beyond these
  // waits for a worker to come free.
  static constexpr std::size_t kWorkerThreads = 256;
  static constexpr int kKeepAliveSeconds = 10;

 private:
  class Listener;
  const RequestDispatcher& dispatcher_;
  std::unique_ptr<Listener> http_;
  std::thread thread_;
  int port_ = -1;
};
