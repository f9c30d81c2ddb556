#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/network/CurlTransfer.h"
#include "engine/network/HttpTransfer.h"

typedef void CURLM;

namespace engine {

// Runs any number of transfers side by side on one libcurl multi handle, so a
// transfer that hangs delays no other. Connections are cached in the multi
// handle and reused by later transfers to the same server. Driven by the HTTP
// worker thread; only wakeup() may be called from elsewhere.
class CurlMulti {
 public:
  // At most this many connections to one host; further transfers wait for one.
  static constexpr long kMaxConnectionsPerHost = 8;

  CurlMulti();
  ~CurlMulti();  // abandons the transfers still running
  CurlMulti(const CurlMulti&) = delete;
  CurlMulti& operator=(const CurlMulti&) = delete;

  // Starts a transfer; one that cannot start is among the next finished ones.
  void add(HttpTransferSpec spec);
  // Moves the transfers along, waiting up to `timeoutMs` for network activity
  // or a wakeup(), and returns those that ended.
  std::vector<HttpTransferResult> run(int timeoutMs);
  // Any thread: makes a waiting run() return at once.
  void wakeup();
  size_t running() const { return transfers_.size(); }

 private:
  CURLM* multi_ = nullptr;
  std::map<unsigned long, std::unique_ptr<CurlTransfer>> transfers_;
  std::vector<HttpTransferResult> failedToStart_;
};

}  // namespace engine
