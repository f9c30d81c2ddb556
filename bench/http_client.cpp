// Costs of the HTTP client on the main thread: the per-frame dispatch when no
// answer is waiting, and one request/answer round trip over loopback.
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <thread>

#include "engine/base/Ref.h"
#include "engine/network/HttpClient.h"

using engine::HttpClient;
using engine::HttpRequest;
using engine::HttpResponse;

namespace {

// Derives from Ref so that it can be reference-counted and serve as the target of a response
// callback; init() has nothing to set up.
struct Counter : engine::Ref {
  int answers = 0;
  bool init() { return true; }
  void onResponse(HttpClient*, HttpResponse* response) {
    // A failed answer leaves the count unchanged, so the wait in the round trip cannot rely on
    // this number alone.
    if (response->isSucceed()) ++answers;
  }
};

void BM_DispatchWithNothingPending(benchmark::State& state) {
  HttpClient* client = HttpClient::getInstance();
  for (auto _ : state) client->dispatchResponses();
  HttpClient::destroyInstance();
}
BENCHMARK(BM_DispatchWithNothingPending);

void BM_LoopbackRoundTrip(benchmark::State& state) {
  httplib::Server server;
  server.set_tcp_nodelay(true);
  server.set_keep_alive_max_count(1000000);
  server.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
    res.set_content(req.body, "application/octet-stream");
  });
  // Binding before the thread starts makes the port known in time for the URL below.
  int port = server.bind_to_any_port("127.0.0.1");
  std::thread serverThread([&] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::yield();

  const std::string url = "http://127.0.0.1:" + std::to_string(port) + "/echo";
  const std::string body(static_cast<size_t>(state.range(0)), 'x');
  HttpClient* client = HttpClient::getInstance();
  auto* counter = engine::createAndInit<Counter>();
  // Each iteration drains the autorelease pool, so the counter needs a reference of its own, given
  // back once the client is destroyed.
  counter->retain();
  for (auto _ : state) {
    HttpRequest* request = HttpRequest::create();
    request->setUrl(url);
    request->setRequestType(HttpRequest::Type::POST);
    request->setHeaders({"Content-Type: application/octet-stream"});
    request->setRequestData(body.data(), body.size());
    request->setResponseCallback(HttpRequest::ResponseCallback(counter, &Counter::onResponse));
    // With 5 answers so far, a success makes it 6 and ends the wait; after a failure it stays 5,
    // and the wait ends when nothing is pending.
    int before = counter->answers;
    client->send(request);
    while (counter->answers == before && client->pendingCount() > 0) client->dispatchResponses();
    engine::AutoreleasePool::current().drain();
  }
  state.counters["answered"] = counter->answers;
  HttpClient::destroyInstance();
  counter->release();
  server.stop();
  serverThread.join();
}
// Wall-clock time is used because the main thread's processor time would leave out work done on
// the server thread.
BENCHMARK(BM_LoopbackRoundTrip)->Arg(64)->Arg(100000)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
