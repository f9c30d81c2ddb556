#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

// Plain data crossing between the main thread and the HTTP worker. Nothing
// here is reference counted, so the worker never touches engine objects.
struct HttpTransferSpec {
  enum class Method { Get, Post, PostNoBody };
  unsigned long id = 0;
  std::string url;
  Method method = Method::Get;
  std::vector<std::string> headers;
  std::vector<char> body;
  long connectTimeoutMs = 0;
  long totalTimeoutMs = 0;
  std::string caFile;                     // empty: the system's trusted authorities
  size_t maxBodyBytes = 4 * 1024 * 1024;  // a longer answer fails the transfer
};

struct HttpTransferResult {
  unsigned long id = 0;
  bool succeed = false;   // the transfer worked and the status was 200
  long responseCode = 0;  // 0 when no HTTP answer arrived
  std::string error;
  std::vector<char> body;
  std::vector<char> header;
};

}  // namespace engine
