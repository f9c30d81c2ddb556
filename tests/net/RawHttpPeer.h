#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <thread>

// Accepts one connection on loopback and keeps the request exactly as it came
// (header lines in their order), then answers 200 with an empty body. For the
// checks an HTTP library would hide by normalising headers.
class RawHttpPeer {
 public:
  RawHttpPeer() {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    ::listen(listener_, 1);
    socklen_t length = sizeof addr;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &length);
    port_ = ntohs(addr.sin_port);
    thread_ = std::thread([this] { serveOne(); });
  }
  ~RawHttpPeer() {
    ::shutdown(listener_, SHUT_RDWR);
    ::close(listener_);
    thread_.join();
  }

  std::string baseUrl() const { return "http://127.0.0.1:" + std::to_string(port_) + "/VorraServer/"; }
  // Valid once the client has its answer.
  const std::string& head() const { return head_; }
  const std::string& body() const { return body_; }

 private:
  void serveOne() {
    const int fd = ::accept(listener_, nullptr, nullptr);
    if (fd < 0) return;
    std::string data;
    char buffer[4096];
    size_t headEnd = std::string::npos;
    size_t wanted = 0;
    while (true) {
      if (headEnd == std::string::npos && (headEnd = data.find("\r\n\r\n")) != std::string::npos) {
        head_ = data.substr(0, headEnd + 2);
        const size_t at = head_.find("\r\nContent-Length: ");
        wanted = at == std::string::npos ? 0 : std::strtoul(head_.c_str() + at + 18, nullptr, 10);
      }
      if (headEnd != std::string::npos && data.size() >= headEnd + 4 + wanted) break;
      const ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
      if (got <= 0) break;
      data.append(buffer, static_cast<size_t>(got));
    }
    if (headEnd != std::string::npos) body_ = data.substr(headEnd + 4);
    const std::string answer = "HTTP/1.1 200 OK\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    ::send(fd, answer.data(), answer.size(), 0);
    ::close(fd);
  }

  int listener_ = -1;
  int port_ = 0;
  std::thread thread_;
  std::string head_;
  std::string body_;
};
