/*
 * Runs the HTTP client against real servers on the loopback address and checks what was sent, what
 * came back, and who holds which object meanwhile. A request goes out on the client's side without
 * blocking the test; its answer waits until dispatchResponses is called, and the handler then runs
 * on the test thread and stores a copy. The server records requests on its own threads, under a
 * lock. Most tests therefore send, wait for a number of answers, and compare both records. The
 * last tests set up TLS servers with a certificate made on the spot.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/network/HttpClient.h"

using engine::AutoreleasePool;
using engine::HttpClient;
using engine::HttpRequest;
using engine::HttpResponse;
using engine::Ref;
using Clock = std::chrono::steady_clock;

namespace {

// What one handler call saw; copied out because the receiver may be gone when checked.
struct Answer {
  bool succeed = false;
  // Starts at a value the client does not report in these tests, where 0 means that no HTTP answer
  // arrived.
  long code = -1;
  std::string error, body, header, tag;
  std::thread::id thread;
};

struct Receiver : Ref {
  // Counts live receivers, so that a test can tell when the client has dropped its reference to a
  // callback target.
  static int alive;
  std::vector<Answer>* answers = nullptr;
  std::function<void(HttpClient*, HttpResponse*)> alsoDo;
  Receiver() { ++alive; }
  ~Receiver() override { --alive; }
  // Keeps a plain pointer, so the vector must outlive the receiver. The fixture's vector does, as
  // the fixture checks in TearDown that no receiver is left.
  bool init(std::vector<Answer>* sink) {
    answers = sink;
    return true;
  }
  void onResponse(HttpClient* client, HttpResponse* response) {
    Answer a;
    a.succeed = response->isSucceed();
    a.code = response->getResponseCode();
    a.error = response->getErrorBuffer();
    // Copied by range, so zero bytes in the body survive.
    a.body.assign(response->getResponseData().begin(), response->getResponseData().end());
    a.header.assign(response->getResponseHeader().begin(), response->getResponseHeader().end());
    a.tag = response->getHttpRequest()->getTag();
    a.thread = std::this_thread::get_id();
    answers->push_back(a);
    // Runs after the answer is stored, so an answer to a request sent from here is recorded behind
    // this one.
    if (alsoDo) alsoDo(client, response);
  }
};
int Receiver::alive = 0;

// What the server was sent, recorded on its own threads.
struct Seen {
  std::string method, path, body, versionId, contentType, contentLength;
  int clientPort = -1;
  // Holds the values of the repeated X-Order header as they arrived.
  std::vector<std::string> order;
  bool hadExpect = false;
};

// A port nothing listens on: bound once by us, then closed.
int closedPort() {
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  // The port stays zero, which lets the system pick a free one; getsockname then tells which it
  // was.
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
  socklen_t length = sizeof addr;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &length);
  ::close(fd);
  // The address structure holds the port in network byte order.
  return ntohs(addr.sin_port);
}

class HttpClientTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Starts from a new client, so that time limits, size limits, the CA file and open connections
    // of an earlier test have no influence.
    HttpClient::destroyInstance();
    // Small answers go out at once instead of being held back to be joined with later data.
    server_.set_tcp_nodelay(true);
    // The server closes a connection after this many requests. The limit must stay above the 50
    // that one test sends over a single connection.
    server_.set_keep_alive_max_count(200);
    // Copied into the handlers, which run on server threads, so the shared list is touched only
    // under the lock.
    auto record = [this](const httplib::Request& req) {
      std::lock_guard<std::mutex> lock(seenMutex_);
      Seen s;
      s.method = req.method;
      s.path = req.path;
      s.body = req.body;
      s.versionId = req.get_header_value("versionid");
      s.contentType = req.get_header_value("Content-Type");
      s.contentLength = req.get_header_value("Content-Length");
      s.hadExpect = req.has_header("Expect");
      s.clientPort = req.remote_port;
      for (size_t i = 0; i < req.get_header_value_count("X-Order"); ++i)
        s.order.push_back(req.get_header_value("X-Order", i));
      seen_.push_back(s);
    };
    server_.Post("/echo", [record](const httplib::Request& req, httplib::Response& res) {
      record(req);
      res.set_header("coversize", "3");
      // The prefix sets an answer to an empty body ("got:") apart from an empty answer.
      res.set_content("got:" + req.body, "application/octet-stream");
    });
    server_.Post("/sink", [record](const httplib::Request& req, httplib::Response& res) {
      record(req);
      // Returns just the size, which spares sending a large body back.
      res.set_content(std::to_string(req.body.size()), "text/plain");
    });
    server_.Get("/hello", [record](const httplib::Request& req, httplib::Response& res) {
      record(req);
      res.set_content("hello", "text/plain");
    });
    server_.Get("/fail", [record](const httplib::Request& req, httplib::Response& res) {
      record(req);
      res.status = 500;
      res.set_content("oops", "text/plain");
    });
    server_.Get("/slow", [this, record](const httplib::Request& req, httplib::Response& res) {
      record(req);
      // Holds the answer until a test releases it. The five-second bound lets the server thread
      // finish even if no test does.
      auto until = Clock::now() + std::chrono::seconds(5);
      while (!releaseSlow_ && Clock::now() < until) std::this_thread::sleep_for(std::chrono::milliseconds(5));
      res.set_content("late", "text/plain");
    });
    server_.Get("/big", [](const httplib::Request& req, httplib::Response& res) {
      const size_t n = std::stoul(req.get_param_value("n"));
      if (!req.has_param("chunked")) {
        // Content set as a whole is sent with its length announced in the header.
        res.set_content(std::string(n, 'B'), "application/octet-stream");
        return;
      }
      // A chunked answer announces no total length, so the client can find out its size only while
      // receiving.
      res.set_chunked_content_provider("application/octet-stream",
                                       [n](size_t offset, httplib::DataSink& sink) {
                                         if (offset >= n) {
                                           // Ends the chunked answer. Without it the client would
                                           // go on waiting for more.
                                           sink.done();
                                           return true;
                                         }
                                         // Sends pieces of up to 100 bytes: n = 999 gives nine
                                         // full ones and a last one of 99.
                                         const std::string piece(std::min<size_t>(100, n - offset), 'B');
                                         return sink.write(piece.data(), piece.size());
                                       });
    });
    // Binding comes before the thread starts, so the port is known here and a failure shows on the
    // test thread.
    port_ = server_.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port_, 0);
    // The loop below waits for the server to report that it runs, so that no test starts, or stops
    // it, too early.
    serverThread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }

  // The order matters. The client goes first, which ends its transfers and drops its requests.
  // Then the slow handler is released, since the server's thread cannot be joined while a handler
  // is still waiting. The pool is drained before the count because autoreleased requests still
  // hold their callbacks.
  void TearDown() override {
    HttpClient::destroyInstance();
    releaseSlow_ = true;
    server_.stop();
    serverThread_.join();
    AutoreleasePool::current().drain();
    EXPECT_EQ(Receiver::alive, 0) << "every callback target is released";
  }

  std::string url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }

  // An autoreleased request whose answer lands in answers_.
  HttpRequest* request(const std::string& path, HttpRequest::Type type, const std::string& tag = "") {
    HttpRequest* r = HttpRequest::create();
    r->setUrl(url(path));
    r->setRequestType(type);
    r->setTag(tag);
    // The callback retains its receiver, so the receiver lives at least as long as the request
    // keeps the callback.
    r->setResponseCallback(HttpRequest::ResponseCallback(receiver(), &Receiver::onResponse));
    return r;
  }
  // Each call makes a new autoreleased receiver, and all of them write to the same list.
  Receiver* receiver() { return engine::createAndInit<Receiver>(&answers_); }

  // Calls dispatchResponses like the director's frame loop until `count` answers arrived.
  bool waitForAnswers(size_t count, std::chrono::milliseconds limit = std::chrono::milliseconds(10000)) {
    // The count is the total in the list, not the number of new answers, so a test that waits
    // repeatedly clears the list or raises the count. The default limit is longer than the five
    // seconds the slow handler can take.
    auto until = Clock::now() + limit;
    while (answers_.size() < count && Clock::now() < until) {
      HttpClient::getInstance()->dispatchResponses();
      // The sleep is skipped once enough answers are in, so a fast answer costs no extra wait.
      if (answers_.size() < count) std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    // One dispatch may deliver several answers, so more than asked for also counts as success.
    return answers_.size() >= count;
  }

  std::vector<Seen> seen() {
    // Returns a copy made under the lock, which the test can read while the server goes on
    // recording.
    std::lock_guard<std::mutex> lock(seenMutex_);
    return seen_;
  }

  httplib::Server server_;
  std::thread serverThread_;
  int port_ = 0;
  // Atomic because the test thread sets it while a server thread polls it.
  std::atomic<bool> releaseSlow_{false};
  std::mutex seenMutex_;
  std::vector<Seen> seen_;
  // Needs no lock, because handlers run only on the thread that dispatches.
  std::vector<Answer> answers_;
};

TEST_F(HttpClientTest, PostSendsTheHeaderLinesInOrderAndTheBody) {
  // The second byte is zero, so both directions must go by length and not stop at it.
  const std::string body("\x01\x00\x02 binary\xff", 11);
  HttpRequest* r = request("/echo", HttpRequest::Type::POST, "login");
  r->setHeaders({"versionid:3", "X-Order: first", "X-Order: second", "Content-Type: application/octet-stream",
                 "X-Order: third", "Expect: ", "Content-Length: " + std::to_string(body.size())});
  r->setRequestData(body.data(), body.size());
  HttpClient::getInstance()->send(r);
  ASSERT_TRUE(waitForAnswers(1));

  std::vector<Seen> got = seen();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].method, "POST");
  EXPECT_EQ(got[0].body, body);
  EXPECT_EQ(got[0].versionId, "3");
  EXPECT_EQ(got[0].contentType, "application/octet-stream");
  EXPECT_EQ(got[0].contentLength, "11");
  // Lines with the same name must all be sent, and in the order given, although other headers
  // stand between them.
  EXPECT_EQ(got[0].order, (std::vector<std::string>{"first", "second", "third"}));
  EXPECT_FALSE(got[0].hadExpect) << "an empty Expect line suppresses the continue exchange";

  const Answer& a = answers_[0];
  EXPECT_TRUE(a.succeed);
  EXPECT_EQ(a.code, 200);
  EXPECT_EQ(a.error, "");
  EXPECT_EQ(a.body, "got:" + body);
  EXPECT_EQ(a.tag, "login");
  // A match at position 0 means that the stored header starts with the status line.
  EXPECT_EQ(a.header.rfind("HTTP/1.1 200", 0), 0u) << a.header;
  // The header is kept raw, with its line ends.
  EXPECT_NE(a.header.find("coversize: 3\r\n"), std::string::npos) << a.header;
}

TEST_F(HttpClientTest, LargeBodiesGoOutWithoutWaitingForContinue) {
  // Past 1 MiB libcurl would first ask the server for "100 Continue".
  const std::string body(1200 * 1024, 'L');
  // No Expect line is given here, unlike in the test above, so keeping that header out is up to
  // the client.
  HttpRequest* r = request("/sink", HttpRequest::Type::POST);
  r->setHeaders({"Content-Type: application/octet-stream"});
  r->setRequestData(body.data(), body.size());
  HttpClient::getInstance()->send(r);
  ASSERT_TRUE(waitForAnswers(1));
  // All 1,228,800 bytes must have arrived.
  EXPECT_EQ(answers_[0].body, std::to_string(body.size()));
  ASSERT_EQ(seen().size(), 1u);
  EXPECT_FALSE(seen()[0].hadExpect);
}

TEST_F(HttpClientTest, GetAndPostWithoutBodyReachTheServer) {
  HttpClient::getInstance()->send(request("/hello", HttpRequest::Type::GET, "get"));
  HttpRequest* empty = request("/echo", HttpRequest::Type::POST_NO_BODY, "post");
  empty->setRequestData("ignored", 7);  // a request without body sends none, whatever it holds
  HttpClient::getInstance()->send(empty);
  ASSERT_TRUE(waitForAnswers(2));

  // Both run at once, so they may arrive in either order.
  std::vector<Seen> got = seen();
  ASSERT_EQ(got.size(), 2u);
  // "GET" sorts before "POST", and the tags "get" and "post" used further down sort the same way,
  // so index 0 is the GET in both lists.
  std::sort(got.begin(), got.end(), [](const Seen& a, const Seen& b) { return a.method < b.method; });
  EXPECT_EQ(got[0].method, "GET");
  EXPECT_EQ(got[1].method, "POST");
  EXPECT_EQ(got[1].body, "");
  // A POST without a body still states its length, as zero.
  EXPECT_EQ(got[1].contentLength, "0");
  std::sort(answers_.begin(), answers_.end(), [](const Answer& a, const Answer& b) { return a.tag < b.tag; });
  EXPECT_EQ(answers_[0].body, "hello");
  EXPECT_TRUE(answers_[0].succeed);
  EXPECT_EQ(answers_[1].body, "got:");
}

TEST_F(HttpClientTest, FailuresAreReportedWithCodeAndErrorText) {
  // One second is well below the five for which the slow handler holds back, so that case ends by
  // timing out.
  HttpClient::getInstance()->setTimeoutForRead(1);
  struct Case {
    std::string url;
    long code;
    std::string errorFragment;
    std::string body;
  };
  // An HTTP error status still hands on its code and body, while the three cases without an HTTP
  // answer report code 0 and no body. Some fragments leave out the first letter so that they match
  // with a capital or a small one.
  const Case cases[] = {
      {url("/fail"), 500, "HTTP status 500", "oops"},
      {"http://127.0.0.1:" + std::to_string(closedPort()) + "/", 0, "onnect", ""},
      {url("/slow"), 0, "timed out", ""},
      {"file:///etc/passwd", 0, "rotocol", ""},  // the client speaks HTTP only
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    // Waiting counts all stored answers, so the one from the case before would end the next wait
    // at once.
    answers_.clear();
    HttpRequest* r = request("", HttpRequest::Type::GET);
    r->setUrl(c.url);
    HttpClient::getInstance()->send(r);
    ASSERT_TRUE(waitForAnswers(1));
    const Answer& a = answers_[0];
    EXPECT_FALSE(a.succeed);
    EXPECT_EQ(a.code, c.code);
    EXPECT_NE(a.error.find(c.errorFragment), std::string::npos) << a.error;
    EXPECT_EQ(a.body, c.body);
  }
}

TEST_F(HttpClientTest, AnswersAreHandledOnlyInsideDispatchOnTheCallingThread) {
  HttpClient::getInstance()->send(request("/hello", HttpRequest::Type::GET));
  // Waits until the server has seen the request, so the pause after it has to cover no more than
  // the way back.
  auto until = Clock::now() + std::chrono::seconds(5);
  while (seen().empty() && Clock::now() < until) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  std::this_thread::sleep_for(std::chrono::milliseconds(100));  // the answer is back by now, waiting
  EXPECT_TRUE(answers_.empty()) << "no handler may run outside dispatchResponses";
  // A request counts as pending until its answer is handled, even when the transfer is over.
  EXPECT_EQ(HttpClient::getInstance()->pendingCount(), 1u);

  // Called directly and once: the waiting answer must be delivered by a single call.
  HttpClient::getInstance()->dispatchResponses();
  ASSERT_EQ(answers_.size(), 1u);
  EXPECT_EQ(answers_[0].thread, std::this_thread::get_id());
  EXPECT_EQ(HttpClient::getInstance()->pendingCount(), 0u);
}

TEST_F(HttpClientTest, TheDirectorsFrameLoopDeliversAnswers) {
  engine::Director::getInstance()->reset();
  HttpClient::getInstance()->send(request("/hello", HttpRequest::Type::GET));
  auto until = Clock::now() + std::chrono::seconds(5);
  while (answers_.empty() && Clock::now() < until) {
    // Stands in for waitForAnswers, as the test must not call dispatchResponses itself.
    engine::Director::getInstance()->mainLoop(1.0f / 60);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_EQ(answers_.size(), 1u);
  EXPECT_EQ(answers_[0].body, "hello");
}

TEST_F(HttpClientTest, RequestAndTargetAreRetainedUntilTheAnswerWasHandled) {
  HttpRequest* r = request("/hello", HttpRequest::Type::GET);
  r->retain();  // only to observe its count; the client must hold its own reference
  HttpClient::getInstance()->send(r);
  AutoreleasePool::current().drain();  // a frame ends: only the client and the callback hold them
  EXPECT_EQ(Receiver::alive, 1);
  // One reference is the test's and one the client's; the pool's went with the drain.
  EXPECT_EQ(r->getReferenceCount(), 2u);

  ASSERT_TRUE(waitForAnswers(1));
  // The request itself is still alive here, held by the test, so its target can be gone only
  // because the callback was given up after handling.
  EXPECT_EQ(Receiver::alive, 0) << "the target is let go once handled";
  EXPECT_EQ(r->getReferenceCount(), 1u);
  r->release();
}

TEST_F(HttpClientTest, HandlersMaySendNewRequests) {
  Receiver* chained = receiver();
  // Sends from inside dispatchResponses, so the client must cope with a new request while it is
  // delivering answers. The new request gets a plain receiver, which sends nothing further and
  // ends the chain.
  chained->alsoDo = [this](HttpClient* client, HttpResponse* response) {
    if (response->getHttpRequest()->getTag() == "first")
      client->send(request("/hello", HttpRequest::Type::GET, "from-handler"));
  };
  HttpRequest* first = request("/hello", HttpRequest::Type::GET, "first");
  // Replaces the plain receiver that request() installed.
  first->setResponseCallback(HttpRequest::ResponseCallback(chained, &Receiver::onResponse));
  HttpClient::getInstance()->send(first);
  for (const char* tag : {"second", "third", "fourth"})
    HttpClient::getInstance()->send(request("/hello", HttpRequest::Type::GET, tag));

  // Four requests are sent from here and one from the handler.
  ASSERT_TRUE(waitForAnswers(5));
  std::vector<std::string> tags;
  for (const auto& a : answers_) tags.push_back(a.tag);
  // Transfers run side by side, so only the order of the chained pair is fixed.
  auto at = [&](const char* tag) { return std::find(tags.begin(), tags.end(), tag) - tags.begin(); };
  EXPECT_LT(at("first"), at("from-handler")) << "sent only once the first answer was handled";
  std::sort(tags.begin(), tags.end());
  EXPECT_EQ(tags, (std::vector<std::string>{"first", "fourth", "from-handler", "second", "third"}));
}

TEST_F(HttpClientTest, AStuckTransferHoldsUpNoOther) {
  HttpClient::getInstance()->send(request("/slow", HttpRequest::Type::GET, "stuck"));
  // Waits until the slow handler has begun, so that one transfer is known to be stuck before the
  // others are sent.
  auto until = Clock::now() + std::chrono::seconds(5);
  while (seen().empty() && Clock::now() < until) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  for (const char* tag : {"a", "b", "c"})
    HttpClient::getInstance()->send(request("/hello", HttpRequest::Type::GET, tag));

  // The stuck one answers only when released, which happens after these.
  ASSERT_TRUE(waitForAnswers(3));
  std::vector<std::string> tags;
  for (const auto& a : answers_) tags.push_back(a.tag);
  std::sort(tags.begin(), tags.end());
  EXPECT_EQ(tags, (std::vector<std::string>{"a", "b", "c"}));
  // The stuck request is still counted, so it was neither dropped nor answered.
  EXPECT_EQ(HttpClient::getInstance()->pendingCount(), 1u);

  releaseSlow_ = true;
  ASSERT_TRUE(waitForAnswers(4));
  // It was released after the other three had been stored, so it must be the fourth.
  EXPECT_EQ(answers_[3].tag, "stuck");
  EXPECT_EQ(answers_[3].body, "late");
}

TEST_F(HttpClientTest, AnswersAboveTheLimitFailTheirTransfer) {
  // The limit itself is still allowed: 1000 bytes pass and 1001 fail.
  HttpClient::getInstance()->setMaxResponseSize(1000);
  struct Case {
    std::string path;
    bool succeed;
  };
  // The chunked answer of 5000 bytes passes the limit with its eleventh piece of 100, so the
  // client must add up what it receives. One of 999 bytes shows that a missing length alone is no
  // reason to fail.
  const Case cases[] = {
      {"/big?n=1000", true},
      {"/big?n=1001", false},            // refused by its announced length
      {"/big?n=5000&chunked=1", false},  // no length announced: cut off on the way
      {"/big?n=999&chunked=1", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    answers_.clear();
    HttpClient::getInstance()->send(request(c.path, HttpRequest::Type::GET));
    ASSERT_TRUE(waitForAnswers(1));
    EXPECT_EQ(answers_[0].succeed, c.succeed) << answers_[0].error;
    if (c.succeed) continue;
    EXPECT_NE(answers_[0].error.find("larger than 1000 bytes"), std::string::npos) << answers_[0].error;
    EXPECT_EQ(answers_[0].body, "") << "nothing of a refused answer is handed on";
  }
  // The limit belongs to the instance, so a new client is back at the default of 4 MiB.
  HttpClient::destroyInstance();
  EXPECT_EQ(HttpClient::getInstance()->getMaxResponseSize(), 4u * 1024 * 1024);
}

TEST_F(HttpClientTest, ARequestWithoutURLFailsWithoutTheNetwork) {
  HttpRequest* r = request("", HttpRequest::Type::POST, "nowhere");
  // Overwrites the address that request() filled in.
  r->setUrl("");
  HttpClient::getInstance()->send(r);
  // Even this failure is delivered through dispatchResponses, so callers have a single path for
  // all outcomes.
  ASSERT_TRUE(waitForAnswers(1));
  EXPECT_FALSE(answers_[0].succeed);
  EXPECT_EQ(answers_[0].code, 0);
  EXPECT_EQ(answers_[0].error, "no URL");
  EXPECT_EQ(answers_[0].tag, "nowhere");
}

TEST_F(HttpClientTest, SequentialRequestsOfAnySizeShareOneKeptAliveConnection) {
  // Small and large bodies (a large one goes out in several writes) over one
  // connection; how long a round trip takes is measured by bench_http_client.
  const std::string small(300, 's'), large(100000, 'L');
  for (int i = 0; i < 50; ++i) {
    // Even rounds send 300 bytes and odd rounds 100,000, so each size follows the other on the
    // same connection.
    const std::string& body = i % 2 ? large : small;
    HttpRequest* r = request("/sink", HttpRequest::Type::POST, std::to_string(i));
    r->setHeaders({"Content-Type: application/octet-stream"});
    r->setRequestData(body.data(), body.size());
    HttpClient::getInstance()->send(r);
    // Each answer is awaited before the next request goes out. Requests sent together run side by
    // side and would need several connections.
    ASSERT_TRUE(waitForAnswers(i + 1));
    ASSERT_TRUE(answers_.back().succeed) << answers_.back().error;
    EXPECT_EQ(answers_.back().body, std::to_string(body.size()));
    // Lets go of this round's request and receiver, as the end of a frame would.
    AutoreleasePool::current().drain();
  }
  std::vector<Seen> got = seen();
  ASSERT_EQ(got.size(), 50u);
  // The client's port identifies the connection as the server sees it, so one port throughout
  // means that it was reused.
  for (const Seen& s : got) EXPECT_EQ(s.clientPort, got[0].clientPort) << "one kept-alive connection";
}

TEST_F(HttpClientTest, ShutdownStopsTheWorkerAndDropsUnansweredRequests) {
  HttpClient::getInstance()->send(request("/slow", HttpRequest::Type::GET));
  HttpClient::getInstance()->send(request("/hello", HttpRequest::Type::GET));
  // After this the client alone keeps the requests, and through them the receivers, alive.
  AutoreleasePool::current().drain();
  auto until = Clock::now() + std::chrono::seconds(5);
  while (seen().empty() && Clock::now() < until) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  // Both count, even if the quick answer is already back, because nothing has been dispatched yet.
  ASSERT_EQ(Receiver::alive, 2);

  auto start = Clock::now();
  HttpClient::destroyInstance();
  // The bound lies below the five seconds of the slow handler, so a shutdown that waited for the
  // server would fail here.
  EXPECT_LT(Clock::now() - start, std::chrono::seconds(3)) << "the transfer under way is abandoned";
  EXPECT_EQ(Receiver::alive, 0) << "dropped requests release their targets";
  EXPECT_TRUE(answers_.empty());

  // A fresh client works after the old one was torn down.
  HttpClient::getInstance()->send(request("/hello", HttpRequest::Type::GET));
  // Lets the handler left over from the abandoned transfer finish as well.
  releaseSlow_ = true;
  ASSERT_TRUE(waitForAnswers(1));
  EXPECT_TRUE(answers_[0].succeed);
}

// A self-signed certificate made on the spot, for a server no one should trust.
struct SelfSignedCertificate {
  EVP_PKEY* key = EVP_EC_gen("P-256");
  X509* cert = X509_new();
  SelfSignedCertificate() {
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    // Valid from now on for 3600 seconds, one hour.
    X509_gmtime_adj(X509_getm_notBefore(cert), 0);
    X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    // The length of -1 makes OpenSSL measure the string itself.
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                               -1, -1, 0);
    // Subject and issuer are the same name, and the key signs its own certificate, which makes it
    // self-signed.
    X509_set_issuer_name(cert, name);
    // Signing comes last because the signature covers the fields set above.
    X509_sign(cert, key, EVP_sha256());
  }
  // Each test declares the certificate before its server, so it is destroyed after the server that
  // uses it.
  ~SelfSignedCertificate() {
    X509_free(cert);
    EVP_PKEY_free(key);
  }
};

TEST_F(HttpClientTest, HttpsRefusesAServerWhoseCertificateIsNotTrusted) {
  SelfSignedCertificate certificate;
  httplib::SSLServer tls(certificate.cert, certificate.key);
  ASSERT_TRUE(tls.is_valid());
  // Raised on a server thread and read by the test, hence atomic.
  std::atomic<int> served{0};
  tls.Get("/secret", [&](const httplib::Request&, httplib::Response& res) {
    ++served;
    res.set_content("secret", "text/plain");
  });
  int port = tls.bind_to_any_port("127.0.0.1");
  std::thread tlsThread([&] { tls.listen_after_bind(); });
  while (!tls.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));

  HttpRequest* r = request("", HttpRequest::Type::GET);
  r->setUrl("https://127.0.0.1:" + std::to_string(port) + "/secret");
  HttpClient::getInstance()->send(r);
  // The result is only stored here. A failed ASSERT would leave the test at once, and destroying a
  // thread that was not joined ends the program.
  bool answered = waitForAnswers(1);
  tls.stop();
  tlsThread.join();

  ASSERT_TRUE(answered);
  EXPECT_FALSE(answers_[0].succeed);
  EXPECT_EQ(answers_[0].code, 0);
  EXPECT_NE(answers_[0].error.find("certificate"), std::string::npos) << answers_[0].error;
  EXPECT_EQ(answers_[0].body, "");
  // The error text alone would not show whether the request had already gone out, so the handler's
  // count must be zero.
  EXPECT_EQ(served, 0) << "nothing may be sent to an unverified peer";
}

TEST_F(HttpClientTest, HttpsWorksWithCertificateChecksAgainstATrustedAuthority) {
  SelfSignedCertificate certificate;
  // Enters the address used in the URL as an alternative name, since the client checks not only
  // who signed the certificate but also for which host it was made.
  X509_EXTENSION* san = X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1");
  X509_add_ext(certificate.cert, san, -1);
  // The certificate has taken its own copy of the extension, so this one is freed here.
  X509_EXTENSION_free(san);
  // The constructor's signature does not cover the added extension, so the certificate is signed
  // anew.
  X509_sign(certificate.cert, certificate.key, EVP_sha256());
  // A self-signed certificate is its own authority, so the same certificate, written as PEM,
  // serves as the list of trusted ones.
  std::string pem = ::testing::TempDir() + "trusted_ca.pem";
  FILE* out = std::fopen(pem.c_str(), "w");
  ASSERT_NE(out, nullptr);
  PEM_write_X509(out, certificate.cert);
  std::fclose(out);

  httplib::SSLServer tls(certificate.cert, certificate.key);
  ASSERT_TRUE(tls.is_valid());
  tls.set_keep_alive_max_count(1);  // closes after the answer, so stopping it does not wait
  tls.Get("/secret",
          [](const httplib::Request&, httplib::Response& res) { res.set_content("secret", "text/plain"); });
  int port = tls.bind_to_any_port("127.0.0.1");
  std::thread tlsThread([&] { tls.listen_after_bind(); });
  while (!tls.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));

  // Set before sending, so that the transfer already uses the new authority.
  HttpClient::getInstance()->setCaFile(pem);
  HttpRequest* r = request("", HttpRequest::Type::GET);
  r->setUrl("https://127.0.0.1:" + std::to_string(port) + "/secret");
  HttpClient::getInstance()->send(r);
  bool answered = waitForAnswers(1);
  tls.stop();
  tlsThread.join();
  // Removed only after the wait, because the client may read the file at any time during the
  // transfer.
  std::remove(pem.c_str());

  ASSERT_TRUE(answered);
  EXPECT_TRUE(answers_[0].succeed) << answers_[0].error;
  EXPECT_EQ(answers_[0].body, "secret");
}

TEST_F(HttpClientTest, TimeOutsBelowOneSecondAreRefused) {
  HttpClient* client = HttpClient::getInstance();
  // Valid values other than those tried below, so that a refused call can be seen to leave the
  // earlier setting in place.
  client->setTimeoutForConnect(4);
  client->setTimeoutForRead(9);
  engine::LogCapture log;
  client->setTimeoutForConnect(0);
  client->setTimeoutForRead(-1);
  EXPECT_TRUE(log.contains("refused"));
  EXPECT_EQ(client->getTimeoutForConnect(), 4);
  EXPECT_EQ(client->getTimeoutForRead(), 9);
}

}  // namespace
