#include "engine/network/HttpClient.h"

#include <curl/curl.h>

#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/base/Singleton.h"
#include "engine/network/CurlMulti.h"

namespace engine {

HttpClient* HttpClient::getInstance() {
  return Singleton<HttpClient>::get([] { return new HttpClient(); });
}

void HttpClient::destroyInstance() { Singleton<HttpClient>::destroy(); }

HttpClient::HttpClient() {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  multi_ = std::make_unique<CurlMulti>();
  worker_ = std::thread([this] { workerLoop(); });
  // Answers reach their handlers inside the frame loop, on the main thread.
  frameHookId_ = Director::getInstance()->addPostUpdateHook([this] { dispatchResponses(); });
}

HttpClient::~HttpClient() {
  Director::getInstance()->removePostUpdateHook(frameHookId_);
  {
    std::lock_guard<std::mutex> lock(jobsMutex_);
    stopping_ = true;  // also aborts the transfer under way
  }
  jobsReady_.notify_all();
  multi_->wakeup();
  if (worker_.joinable()) worker_.join();
  multi_.reset();  // abandons the transfers under way
  if (!inFlight_.empty()) log("HttpClient: dropping %zu unanswered requests", inFlight_.size());
  inFlight_.clear();
  curl_global_cleanup();
}

void HttpClient::setTimeoutForConnect(int seconds) {
  if (seconds < 1) {
    log("HttpClient: refused connect time-out of %d s; keeping %d s", seconds, connectTimeoutSeconds_);
    return;
  }
  connectTimeoutSeconds_ = seconds;
}

void HttpClient::setTimeoutForRead(int seconds) {
  if (seconds < 1) {
    log("HttpClient: refused transfer time-out of %d s; keeping %d s", seconds, totalTimeoutSeconds_);
    return;
  }
  totalTimeoutSeconds_ = seconds;
}

void HttpClient::send(HttpRequest* request) {
  if (!request) {
    log("HttpClient: send without a request");
    return;
  }
  HttpTransferSpec spec;
  spec.id = nextId_++;
  spec.url = request->getUrl();
  switch (request->getRequestType()) {
    case HttpRequest::Type::GET:
      spec.method = HttpTransferSpec::Method::Get;
      break;
    case HttpRequest::Type::POST:
      spec.method = HttpTransferSpec::Method::Post;
      spec.body = request->getRequestData();
      break;
    case HttpRequest::Type::POST_NO_BODY:
      spec.method = HttpTransferSpec::Method::PostNoBody;
      break;
  }
  spec.headers = request->getHeaders();
  spec.connectTimeoutMs = connectTimeoutSeconds_ * 1000L;
  spec.caFile = caFile_;
  spec.totalTimeoutMs = totalTimeoutSeconds_ * 1000L;
  spec.maxBodyBytes = maxResponseBytes_;

  inFlight_.emplace(spec.id, RefPtr<HttpRequest>(request));
  if (spec.url.empty()) {
    // Nothing to connect to: fail it without the network, answered like any other.
    HttpTransferResult result;
    result.id = spec.id;
    result.error = "no URL";
    std::lock_guard<std::mutex> lock(resultsMutex_);
    results_.push_back(std::move(result));
    resultsReady_.store(true, std::memory_order_release);
    return;
  }
  {
    std::lock_guard<std::mutex> lock(jobsMutex_);
    jobs_.push_back(std::move(spec));
  }
  jobsReady_.notify_one();
  multi_->wakeup();
}

void HttpClient::setMaxResponseSize(size_t bytes) {
  if (bytes == 0) {
    log("HttpClient: refused an answer limit of 0 bytes; keeping %zu", maxResponseBytes_);
    return;
  }
  maxResponseBytes_ = bytes;
}

// The worker only moves plain data between the queues and the multi handle:
// it never touches a Ref (their counts are not atomic) and never logs (the
// sink is the main thread's).
void HttpClient::workerLoop() {
  for (;;) {
    std::deque<HttpTransferSpec> fresh;
    {
      std::unique_lock<std::mutex> lock(jobsMutex_);
      // Idle: sleep until there is work. Busy: pick up new work between polls.
      if (multi_->running() == 0) jobsReady_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
      if (stopping_) return;
      fresh.swap(jobs_);
    }
    for (auto& spec : fresh) multi_->add(std::move(spec));
    std::vector<HttpTransferResult> finished = multi_->run(kPollMilliseconds);
    if (stopping_) return;
    if (finished.empty()) continue;
    std::lock_guard<std::mutex> lock(resultsMutex_);
    for (auto& result : finished) results_.push_back(std::move(result));
    resultsReady_.store(true, std::memory_order_release);
  }
}

RefPtr<HttpRequest> HttpClient::takeInFlight(unsigned long id) {
  auto it = inFlight_.find(id);
  if (it == inFlight_.end()) {
    log("HttpClient: answer %lu has no request", id);
    return {};
  }
  RefPtr<HttpRequest> request = std::move(it->second);
  inFlight_.erase(it);
  return request;
}

void HttpClient::dispatchResponses() {
  if (!resultsReady_.load(std::memory_order_acquire) || dispatching_) return;
  {
    std::lock_guard<std::mutex> lock(resultsMutex_);
    handling_.swap(results_);
    resultsReady_.store(false, std::memory_order_relaxed);
  }
  dispatching_ = true;
  for (auto& result : handling_) {
    RefPtr<HttpRequest> request = takeInFlight(result.id);
    if (!request) continue;
    auto* response = new HttpResponse();
    response->init(request.get(), std::move(result));
    // Taken off the request before the call, so a handler may install a new
    // callback and send the same request again.
    HttpRequest::ResponseCallback callback = request->getResponseCallback();
    request->clearResponseCallback();
    if (callback) callback(this, response);
    response->release();
  }
  handling_.clear();
  dispatching_ = false;
}

}  // namespace engine
