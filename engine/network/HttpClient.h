#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/network/HttpRequest.h"
#include "engine/network/HttpResponse.h"
#include "engine/network/HttpTransfer.h"

namespace engine {

class CurlMulti;

// Asynchronous HTTP: send() queues a request, one worker thread runs all
// transfers side by side on libcurl's multi interface (a server that never
// answers holds up only its own requests, until their time-out), and the
// answers wait until the main thread calls dispatchResponses() (once per
// frame, from the director), where the handlers run. Answers come in the
// order their transfers ended. A request and its callback target stay
// retained until its answer was handled.
class HttpClient {
 public:
  static HttpClient* getInstance();
  // Stops and joins the worker; answers not yet handled are dropped (their
  // requests released). Runs at exit too; tests call it for a fresh client.
  // Never from inside a response handler.
  static void destroyInstance();

  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // Main thread. Retains the request; its content is copied now.
  void send(HttpRequest* request);

  // Time-outs for requests sent afterwards; values below 1 s are refused,
  // since no request may wait forever.
  void setTimeoutForConnect(int seconds);
  void setTimeoutForRead(int seconds);
  // Trust the authorities in this PEM file instead of the system's (a private
  // server's own authority); checks stay on either way.
  void setCaFile(const std::string& pemPath) { caFile_ = pemPath; }
  const std::string& getCaFile() const { return caFile_; }  // the whole transfer, connecting included
  int getTimeoutForConnect() const { return connectTimeoutSeconds_; }
  int getTimeoutForRead() const { return totalTimeoutSeconds_; }

  // Answers longer than this fail their transfer ("answer larger than ...");
  // 4 MiB unless set. Applies to requests sent afterwards; 0 is refused.
  void setMaxResponseSize(size_t bytes);
  size_t getMaxResponseSize() const { return maxResponseBytes_; }

  // Main thread: runs the handlers of the answers that arrived, in the order
  // they arrived. Costs one atomic load when nothing arrived.
  // Handlers may send new requests; their answers come in a later call.
  void dispatchResponses();

  // Requests sent and not yet handled.
  size_t pendingCount() const { return inFlight_.size(); }

 private:
  HttpClient();
  void workerLoop();
  RefPtr<HttpRequest> takeInFlight(unsigned long id);

  int frameHookId_ = 0;
  std::string caFile_;

  // How long the worker waits at most between looks at its queue; new work
  // and shutdown wake it at once.
  static constexpr int kPollMilliseconds = 1000;
  int connectTimeoutSeconds_ = 10;
  int totalTimeoutSeconds_ = 30;
  size_t maxResponseBytes_ = 4 * 1024 * 1024;
  unsigned long nextId_ = 1;

  // Main thread only: the requests in flight by transfer id.
  std::map<unsigned long, RefPtr<HttpRequest>> inFlight_;
  std::vector<HttpTransferResult> handling_;
  bool dispatching_ = false;

  std::mutex jobsMutex_;
  std::condition_variable jobsReady_;
  std::deque<HttpTransferSpec> jobs_;
  std::atomic<bool> stopping_{false};

  std::mutex resultsMutex_;
  std::vector<HttpTransferResult> results_;
  std::atomic<bool> resultsReady_{false};

  std::unique_ptr<CurlMulti> multi_;  // worker only, but wakeup()
  std::thread worker_;
};

}  // namespace engine
