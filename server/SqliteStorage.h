#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "ReadGate.h"
#include "Storage.h"

struct sqlite3;

// Storage in one SQLite file in write-ahead-log mode, which several server
// processes may open at once; statements are prepared once per connection.
//
// The transactions of this process run in batches on one writer connection:
// whatever requests are waiting share one database transaction, each inside
// a savepoint of its own, so that one of them rolling back leaves the others
// alone, and the batch pays for one commit. A request that finds nobody
// writing and nobody waiting runs at once on its own thread; the others are
// taken in turn by a writer thread, so that no request thread ever waits for
// another to hand over the write lock (a work must not start a transaction
// of its own: it would wait for itself). Writers of other processes are
// waited for in short steps. Checkpoints (which copy the log back into the database
// and synchronise the disk) run on a background thread, never inside a
// player's request. The log is written through BufferedLogVfs: one write per
// commit rather than two per page.
class SqliteStorage : public Storage {
 public:
  struct Tuning {
    // How often the log is copied back into the database.
    std::chrono::milliseconds checkpointEvery{500};
    // The log's length, in pages, at which it is started again.
    int restartLogPages = 65536;
    // After a start that another program's read held up, the next is tried
    // this much later.
    std::chrono::milliseconds restartRetryAfter{5000};
  };
  // Opens (creating when absent) and checks the file and lays out the tables.
  // Null, with the reason in `error`, when the file cannot be opened, is not a
  // database or fails the integrity check; nothing in it is changed then.
  static std::unique_ptr<SqliteStorage> open(const std::string& path, std::string& error);
  static std::unique_ptr<SqliteStorage> open(const std::string& path, std::string& error, Tuning tuning);
  ~SqliteStorage() override;

  Outcome transact(const Work& work) override;
  Outcome read(const Work& work) override;
  const std::string& path() const { return path_; }

  // Requests sharing one commit at most.
  static constexpr std::size_t kMaxBatch = 32;

  // What the writer connection has done so far: every request waits for it
  // in turn, so its processor time per request bounds the server's rate.
  struct WriterLoad {
    uint64_t batches = 0;  // commits
    uint64_t works = 0;    // transactions run in them
    uint64_t cpuNanoseconds = 0;
    uint64_t logRestarts = 0;        // the log started again from its beginning
    uint64_t logRestartsHeldUp = 0;  // tries that readers held up
  };
  WriterLoad writerLoad() const;

 private:
  class Connection;
  struct Pending;
  SqliteStorage(std::string path, Tuning tuning);
  std::unique_ptr<Connection> connect(std::string& error);
  void writeLoop();
  // Whether the writer thread may take the queue, or stop (under queueMutex_).
  bool writerMayGo() const;
  // Returns (holding the lock) once the writer thread may go.
  void awaitBatch(std::unique_lock<std::mutex>& lock);
  // Runs a batch and counts it in the writer's load.
  void runBatch(const std::vector<Pending*>& batch);
  void writeBatch(const std::vector<Pending*>& batch);
  void checkpointLoop();
  // Copies the log back; asks the writer to start it again once it is long.
  void checkpoint();
  // Starts the log again (on the writer, between transactions).
  void restartLog();
  Connection* borrowReader(std::string& error);
  void giveBackReader(Connection* reader);

  std::string path_;
  const Tuning tuning_;
  std::atomic<bool> restartWanted_{false};  // the log is long
  // After a start that readers held up, the next is not tried before this.
  std::atomic<std::chrono::steady_clock::time_point> restartNotBefore_{};
  std::unique_ptr<Connection> writer_;
  std::mutex queueMutex_;
  std::condition_variable queued_;
  std::deque<Pending*> queue_;
  bool stopping_ = false;
  bool writing_ = false;       // a batch holds the writer connection
  bool writerAsleep_ = false;  // the writer thread waits on queued_
  std::atomic<uint64_t> batches_{0}, works_{0}, writerCpuNs_{0}, logRestarts_{0}, logRestartsHeldUp_{0};
  std::thread writerThread_;

  ReadGate readGate_;  // closed while the log starts again
  std::mutex readersMutex_;
  std::vector<std::unique_ptr<Connection>> readers_;
  std::vector<Connection*> idleReaders_;

  std::unique_ptr<Connection> checkpointer_;
  std::mutex checkpointMutex_;
  std::condition_variable checkpointWake_;
  bool checkpointStopping_ = false;
  std::thread checkpointThread_;
};
