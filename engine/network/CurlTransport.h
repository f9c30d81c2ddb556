#pragma once

#include <atomic>

#include "engine/network/HttpTransfer.h"

typedef void CURL;

namespace engine {

// Runs transfers one after the other on one persistent libcurl handle, so
// connections to the same server are kept alive and reused. Lives on the HTTP
// worker thread only.
class CurlTransport {
 public:
  // `cancel` aborts a running transfer when set (shutdown).
  explicit CurlTransport(const std::atomic<bool>& cancel);
  ~CurlTransport();
  CurlTransport(const CurlTransport&) = delete;
  CurlTransport& operator=(const CurlTransport&) = delete;

  HttpTransferResult perform(const HttpTransferSpec& spec);

 private:
  CURL* handle_ = nullptr;
  const std::atomic<bool>& cancel_;
};

}  // namespace engine
