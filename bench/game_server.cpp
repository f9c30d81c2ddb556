// The development game server under K concurrent keep-alive clients on
// loopback, each running login -> new game -> result loops with its own
// session key; and, round for round in turn with it, as many clients against
// a bare cpp-httplib server that echoes the same bodies, so that both meet the
// same load of the machine. Reports requests per second, the p50, p99 and
// worst latency per request, the requests that took 40 ms or more (a
// delayed-acknowledgement stall), for both ("echo_..."), and the game
// server's share of the echo server's throughput, with the processor time its
// database writer spends per request ("writer_cpu_us": the writer serves one
// request at a time, so this bounds the rate) and the requests per commit
// ("per_commit"). Each client connects before the clock starts; K is 1, 4 and
// 16, each for a fixed number of rounds.
//
// The aims on this machine: a share of at least a third, a p99 under 10 ms,
// and no stalls.
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>
#include <thread>
#include <vector>

#include "Protocol.pb.h"
#include "ServerConfigLoader.h"
#include "ServerInstance.h"
#include "ServerLog.h"
#include "SqliteStorage.h"
#include "net/IdeaKey.h"
#include "net/MessageEnvelope.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kLoopsPerClient = 50;
constexpr int kRounds = 4;
constexpr double kStallUs = 40000;

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// One game server for the whole run, on a fresh database.
struct GameServerUnderTest {
  SystemClock clock;
  std::string folder;
  std::unique_ptr<ServerInstance> instance;
  IdeaKey defaultKey;

  GameServerUnderTest() {
    ServerLog::setQuiet(true);
    folder = (std::filesystem::temp_directory_path() / ("bench_game_server_" + std::to_string(::getpid())))
                 .string();
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    ServerConfig config;
    std::string error;
    if (!ServerConfigLoader::fromText(readFile(std::string(GAME_RESOURCES_DIR) + "/deploy.json"), config,
                                      error))
      std::abort();
    defaultKey = config.defaultKey;
    instance = ServerInstance::open(folder + "/game.db", config, clock, true, error);
    if (!instance || instance->bind("127.0.0.1", 0) <= 0) std::abort();
    instance->start();
  }
  ~GameServerUnderTest() {
    instance->stop();
    instance.reset();
    std::filesystem::remove_all(folder);
  }
  static GameServerUnderTest& get() {
    static GameServerUnderTest server;
    return server;
  }
};

struct EchoServer {
  httplib::Server http;
  std::thread thread;
  int port = 0;
  EchoServer() {
    http.set_tcp_nodelay(true);
    http.set_keep_alive_max_count(1000000);
    // As many workers as the game server: one per kept-alive connection.
    http.new_task_queue = [] { return new httplib::ThreadPool(GameServer::kWorkerThreads); };
    http.Post(R"(/VorraServer/(\w+)\.action)",
              [](const httplib::Request& request, httplib::Response& response) {
                response.set_header("coversize", request.get_header_value("coversize"));
                response.set_content(request.body, "application/octet-stream");
              });
    port = http.bind_to_any_port("127.0.0.1");
    thread = std::thread([this] { http.listen_after_bind(); });
    while (!http.is_running()) std::this_thread::yield();
  }
  ~EchoServer() {
    http.stop();
    thread.join();
  }
  static EchoServer& get() {
    static EchoServer server;
    return server;
  }
};

// One player: a keep-alive connection, a guest account and its session key.
class Player {
 public:
  Player(int port, const IdeaKey& defaultKey) : http_("127.0.0.1", port), key_(defaultKey) {
    http_.set_tcp_nodelay(true);
    http_.set_keep_alive(true);
  }

  bool post(const std::string& action, const google::protobuf::MessageLite& message, const IdeaKey& key,
            google::protobuf::MessageLite* answer, std::vector<double>& latencies) {
    MessageEnvelope::Sealed sealed = MessageEnvelope::seal(message, key);
    httplib::Headers headers{{"weiboid", std::to_string(userId_)},
                             {"coversize", std::to_string(sealed.padding)}};
    const Clock::time_point start = Clock::now();
    auto reply = http_.Post(("/VorraServer/" + action + ".action").c_str(), headers, sealed.body.data(),
                            sealed.body.size(), "application/octet-stream");
    latencies.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    if (!reply || reply->status != 200) return false;
    if (answer) {
      const int padding = std::atoi(reply->get_header_value("coversize").c_str());
      MessageEnvelope::open(reply->body.data(), reply->body.size(), padding, *answer, key);
    }
    return true;
  }

  // Registers a guest (once) and logs it in; the session key is in force afterwards.
  bool login(const IdeaKey& defaultKey, std::vector<double>& latencies) {
    if (platformId_.empty()) {
      RegistRequest regist;
      regist.set_platformid("visit");
      RegistResponse registered;
      if (!post("doRegist", regist, defaultKey, &registered, latencies) || registered.platformid().empty())
        return false;
      platformId_ = registered.platformid();
      userId_ = registered.userid();
    }
    LoginRequest login;
    login.set_platformid(platformId_);
    login.set_platformname("visit");
    login.set_version("1.0.0");
    const int64_t clientHalf = static_cast<int64_t>(0x0102030405060708LL * (userId_ + 1));
    login.set_clientkey(clientHalf);
    LoginResponse answer;
    if (!post("login", login, defaultKey, &answer, latencies) || answer.has_error()) return false;
    unsigned char session[IdeaKey::kSize];
    IdeaKey::sessionKey(clientHalf, answer.serverkey(), session);
    key_.set(session);
    return true;
  }

  // login -> new game -> result; false when any answer is refused.
  bool playOnce(const IdeaKey& defaultKey, std::vector<double>& latencies) {
    if (!login(defaultKey, latencies)) return false;
    NewGameRequest start;
    start.set_userid(userId_);
    start.set_requestid(++requestId_);
    start.set_pk(false);
    NewGameResponse started;
    if (!post("new", start, key_, &started, latencies) || started.has_error()) return false;
    GameResultRequest result;
    result.set_userid(userId_);
    result.set_newgameid(started.newgameid());
    result.set_score(5000);
    result.set_monsterlevel(1);
    result.set_gold(100);
    result.set_usenbpet(false);
    result.set_result(true);
    GameResultResponse finished;
    return post("result", result, key_, &finished, latencies) && !finished.has_error();
  }

  // The same three bodies, answered by the echo server.
  bool echoOnce(const IdeaKey& defaultKey, std::vector<double>& latencies) {
    LoginRequest login;
    login.set_platformid("guest-0123456789abcdef0123456789abcdef");
    login.set_platformname("visit");
    login.set_version("1.0.0");
    login.set_clientkey(42);
    NewGameRequest start;
    start.set_userid(10001);
    start.set_requestid(++requestId_);
    start.set_pk(false);
    GameResultRequest result;
    result.set_userid(10001);
    result.set_newgameid(1);
    result.set_score(5000);
    result.set_monsterlevel(1);
    result.set_gold(100);
    result.set_usenbpet(false);
    result.set_result(true);
    return post("login", login, defaultKey, nullptr, latencies) &&
           post("new", start, defaultKey, nullptr, latencies) &&
           post("result", result, defaultKey, nullptr, latencies);
  }

  int64_t userId() const { return userId_; }

 private:
  httplib::Client http_;
  IdeaKey key_;
  std::string platformId_;
  int64_t userId_ = 0;
  int64_t requestId_ = 0;
};

// The requests of one kind of server over the whole run.
struct Tally {
  std::vector<double> latencies;
  double seconds = 0;
  bool ok = true;

  double rate() const { return seconds > 0 ? latencies.size() / seconds : 0; }
  double at(double q) const {
    return latencies.empty() ? 0.0 : latencies[static_cast<size_t>(q * (latencies.size() - 1))];
  }
  void report(benchmark::State& state, const std::string& prefix) {
    std::sort(latencies.begin(), latencies.end());
    state.counters[prefix + "req_per_s"] = rate();
    state.counters[prefix + "p50_us"] = at(0.50);
    state.counters[prefix + "p99_us"] = at(0.99);
    state.counters[prefix + "max_us"] = latencies.empty() ? 0.0 : latencies.back();
    state.counters[prefix + "stalls"] =
        static_cast<double>(latencies.end() - std::lower_bound(latencies.begin(), latencies.end(), kStallUs));
  }
};

// One round: every client runs its loops at once; the round's wall time counts.
template <class Run>
void runRound(std::vector<std::unique_ptr<Player>>& players, Run run, Tally& tally) {
  std::vector<std::vector<double>> latencies(players.size());
  std::vector<std::thread> threads;
  std::atomic<bool> ok{true};
  const Clock::time_point start = Clock::now();
  for (size_t i = 0; i < players.size(); ++i) {
    threads.emplace_back([&, i] {
      latencies[i].reserve(kLoopsPerClient * 3);
      for (int loop = 0; loop < kLoopsPerClient; ++loop)
        if (!run(*players[i], latencies[i])) ok = false;
    });
  }
  for (std::thread& thread : threads) thread.join();
  tally.seconds += std::chrono::duration<double>(Clock::now() - start).count();
  for (auto& list : latencies) tally.latencies.insert(tally.latencies.end(), list.begin(), list.end());
  if (!ok) tally.ok = false;
}

// K clients against the game server, and the same K against the echo server,
// round after round in turn, so that both see the same load of the machine.
void BM_GameServerAgainstEcho(benchmark::State& state) {
  GameServerUnderTest& server = GameServerUnderTest::get();
  EchoServer& echo = EchoServer::get();
  const IdeaKey key = server.defaultKey;
  std::vector<std::unique_ptr<Player>> players, echoPlayers;
  std::vector<double> setup;
  for (int i = 0; i < state.range(0); ++i) {
    players.push_back(std::make_unique<Player>(server.instance->port(), key));
    echoPlayers.push_back(std::make_unique<Player>(echo.port, key));
    // Connected (and signed up) before the clock starts.
    if (!players.back()->login(key, setup) || !echoPlayers.back()->echoOnce(key, setup)) {
      state.SkipWithError("a client could not start");
      return;
    }
  }
  // Hearts enough for every loop of the run.
  server.instance->storage().transact([](StorageTransaction& tx) {
    tx.execute("UPDATE accounts SET hearts = 1000000000 WHERE seeded = 0");
    return true;
  });
  Tally game, bare;
  auto& storage = dynamic_cast<SqliteStorage&>(server.instance->storage());
  const SqliteStorage::WriterLoad before = storage.writerLoad();
  for (auto _ : state) {
    runRound(
        echoPlayers,
        [&](Player& player, std::vector<double>& latencies) { return player.echoOnce(key, latencies); },
        bare);
    runRound(
        players,
        [&](Player& player, std::vector<double>& latencies) { return player.playOnce(key, latencies); },
        game);
  }
  if (!game.ok || !bare.ok) state.SkipWithError("a request was refused");
  game.report(state, "");
  bare.report(state, "echo_");
  state.counters["share_of_echo"] = bare.rate() > 0 ? game.rate() / bare.rate() : 0;
  // The writer's processor time per game request, and the requests per commit.
  const SqliteStorage::WriterLoad after = storage.writerLoad();
  const double requests = static_cast<double>(game.latencies.size());
  state.counters["writer_cpu_us"] =
      requests > 0 ? (after.cpuNanoseconds - before.cpuNanoseconds) / 1e3 / requests : 0;
  state.counters["per_commit"] = after.batches > before.batches
                                     ? static_cast<double>(after.works - before.works) /
                                           static_cast<double>(after.batches - before.batches)
                                     : 0;
}

}  // namespace

BENCHMARK(BM_GameServerAgainstEcho)
    ->Arg(1)
    ->Arg(4)
    ->Arg(16)
    ->Iterations(kRounds)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
