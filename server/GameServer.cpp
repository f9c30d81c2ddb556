#include "GameServer.h"

#include <httplib.h>
#include <sys/socket.h>

#include <chrono>

// cpp-httplib listens with a backlog of 5: a burst of players connecting at
// once overflows it, and each dropped connection attempt costs its player a
// second before the retry. The listening socket (which also hands its
// TCP_NODELAY to every accepted socket) gets the system's full backlog.
class GameServer::Listener : public httplib::Server {
 public:
  void widenBacklog() {
    if (svr_sock_ != INVALID_SOCKET) ::listen(svr_sock_, SOMAXCONN);
  }
};

GameServer::GameServer(const RequestDispatcher& dispatcher)
    : dispatcher_(dispatcher), http_(std::make_unique<Listener>()) {
  http_->set_tcp_nodelay(true);
  // A kept-alive connection holds a worker for as long as it stays open.
  http_->new_task_queue = [] { return new httplib::ThreadPool(kWorkerThreads); };
  http_->set_keep_alive_max_count(100000);
  http_->set_keep_alive_timeout(kKeepAliveSeconds);
  http_->set_payload_max_length(kMaxBodyBytes);
  http_->Post(R"(/VorraServer/(\w+)\.action)",
              [this](const httplib::Request& request, httplib::Response& response) {
                const RequestDispatcher::Reply reply =
                    dispatcher_.dispatch(request.matches[1], request.get_header_value("weiboid"),
                                         request.get_header_value("coversize"), request.body);
                response.status = reply.status;
                if (reply.status != 200) return;
                response.set_header("coversize", std::to_string(reply.padding));
                response.set_content(reply.body, "application/octet-stream");
              });
  // The payment provider's notice (form fields "book_id", "receipt", "sign").
  http_->Post("/VorraServer/payNotify", [this](const httplib::Request& request, httplib::Response& response) {
    const RequestDispatcher::Reply reply =
        dispatcher_.confirmPayment(request.get_param_value("book_id"), request.get_param_value("receipt"),
                                   request.get_param_value("sign"));
    response.status = reply.status;
    response.set_content(reply.body, "text/plain");
  });
}

GameServer::~GameServer() { stop(); }

int GameServer::bind(const std::string& host, int port) {
  port_ = port == 0 ? http_->bind_to_any_port(host) : (http_->bind_to_port(host, port) ? port : -1);
  if (port_ > 0) http_->widenBacklog();
  return port_;
}

void GameServer::serve() { http_->listen_after_bind(); }

void GameServer::start() {
  if (port_ <= 0) return;
  thread_ = std::thread([this] { serve(); });
  while (!http_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void GameServer::stop() {
  if (http_->is_running()) http_->stop();
  if (thread_.joinable()) thread_.join();
}
