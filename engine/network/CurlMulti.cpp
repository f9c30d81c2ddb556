/*
 * Owns the running transfers by id and advances them only inside run(), which the worker calls
 * repeatedly. Each run() collects start failures and completed transfers, and waits only if it has
 * neither; what finishes as a result of that wait is returned by a later call.
 */
#include "engine/network/CurlMulti.h"

#include <curl/curl.h>

namespace engine {

CurlMulti::CurlMulti() : multi_(curl_multi_init()) {
  if (!multi_) return;
  curl_multi_setopt(multi_, CURLMOPT_MAX_HOST_CONNECTIONS, kMaxConnectionsPerHost);
}

CurlMulti::~CurlMulti() {
  for (auto& [id, transfer] : transfers_) {
    // Handles must leave the multi handle before their transfers are destroyed, and the multi
    // handle is cleaned up last.
    if (transfer->handle()) curl_multi_remove_handle(multi_, transfer->handle());
  }
  transfers_.clear();
  if (multi_) curl_multi_cleanup(multi_);
}

void CurlMulti::add(HttpTransferSpec spec) {
  // Read now, because `spec` is moved from on the next line.
  const unsigned long id = spec.id;
  auto transfer = std::make_unique<CurlTransfer>(std::move(spec));
  if (!multi_ || !transfer->handle()) {
    failedToStart_.push_back(transfer->finish(CURLE_FAILED_INIT));
    return;
  }
  const CURLMcode added = curl_multi_add_handle(multi_, transfer->handle());
  if (added != CURLM_OK) {
    HttpTransferResult result = transfer->finish(CURLE_FAILED_INIT);
    result.error = curl_multi_strerror(added);
    failedToStart_.push_back(std::move(result));
    return;
  }
  transfers_.emplace(id, std::move(transfer));
}

std::vector<HttpTransferResult> CurlMulti::run(int timeoutMs) {
  std::vector<HttpTransferResult> finished;
  // Hands over each start failure once; having one also skips the wait below.
  finished.swap(failedToStart_);
  if (!multi_) return finished;
  int active = 0;
  curl_multi_perform(multi_, &active);
  int queued = 0;
  while (CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
    if (message->msg != CURLMSG_DONE) continue;
    CURL* easy = message->easy_handle;
    const CURLcode code = message->data.result;
    CurlTransfer* owner = nullptr;
    curl_easy_getinfo(easy, CURLINFO_PRIVATE, &owner);
    // Removing the handle invalidates `message`, so its handle and result code were copied out
    // beforehand.
    curl_multi_remove_handle(multi_, easy);
    auto it = owner ? transfers_.find(owner->id()) : transfers_.end();
    if (it == transfers_.end()) continue;
    finished.push_back(it->second->finish(code));
    transfers_.erase(it);
  }
  // Returns early on activity, on libcurl's own timers (time-outs) or on wakeup().
  if (finished.empty()) curl_multi_poll(multi_, nullptr, 0, timeoutMs, nullptr);
  return finished;
}

void CurlMulti::wakeup() {
  if (multi_) curl_multi_wakeup(multi_);
}

}  // namespace engine
