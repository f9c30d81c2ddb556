#include "engine/network/HttpClient.h"

#include <curl/curl.h>

#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/network/CurlTransport.h"

namespace engine {

std::unique_ptr<HttpClient>& HttpClient::slot() {
  static std::unique_ptr<HttpClient> instance;
  return instance;
}

HttpClient* HttpClient::getInstance() {
  auto& instance = slot();
  if (!instance) instance.reset(new HttpClient());
  return instance.get();
}

void HttpClient::destroyInstance() { slot().reset(); }

HttpClient::HttpClient() {
  curl_global_init(CURL_GLOBAL_DEFAULT);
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
  if (worker_.joinable()) worker_.join();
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

  inFlight_.push_back(InFlight{spec.id, request});
  {
    std::lock_guard<std::mutex> lock(jobsMutex_);
    jobs_.push_back(std::move(spec));
  }
  jobsReady_.notify_one();
}

// The worker only moves plain data between the queues: it never touches a
// Ref (their counts are not atomic) and never logs (the sink is the main thread's).
void HttpClient::workerLoop() {
  CurlTransport transport(stopping_);
  for (;;) {
    HttpTransferSpec spec;
    {
      std::unique_lock<std::mutex> lock(jobsMutex_);
      jobsReady_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
      if (stopping_) return;
      spec = std::move(jobs_.front());
      jobs_.pop_front();
    }
    HttpTransferResult result = transport.perform(spec);
    if (stopping_) return;
    {
      std::lock_guard<std::mutex> lock(resultsMutex_);
      results_.push_back(std::move(result));
      resultsReady_.store(true, std::memory_order_release);
    }
  }
}

RefPtr<HttpRequest> HttpClient::takeInFlight(unsigned long id) {
  // One worker taking jobs first in first out: the answer is nearly always the front.
  for (auto it = inFlight_.begin(); it != inFlight_.end(); ++it) {
    if (it->id == id) {
      RefPtr<HttpRequest> request = std::move(it->request);
      inFlight_.erase(it);
      return request;
    }
  }
  log("HttpClient: answer %lu has no request", id);
  return {};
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
