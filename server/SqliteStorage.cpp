#include "SqliteStorage.h"

#include <pthread.h>
#include <sqlite3.h>
#include <time.h>

#include <chrono>
#include <exception>
#include <future>
#include <string_view>
#include <unordered_map>

#include "BufferedLogVfs.h"
#include "ServerLog.h"
#include "StorageError.h"
#include "StorageSchema.h"

namespace {
constexpr int kBusyTimeoutMs = 10000;

// Waits for another process's writer in steps of 100 microseconds (SQLite's
// own timeout sleeps whole milliseconds and more), for at most kBusyTimeoutMs.
uint64_t threadCpuNanoseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<uint64_t>(now.tv_sec) * 1000000000u + static_cast<uint64_t>(now.tv_nsec);
}

// By default SQLite counts every allocation under one process-wide mutex,
// which the writer and every reader then take for each statement. Set before
// the library's first use; should something have used it already, it keeps
// counting and only runs slower.
void configureLibrary() {
  static const bool configured = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0) == SQLITE_OK;
  (void)configured;
}

// The statement cache's hash: the length and a few bytes from the middle and
// the end, where statements of one table and shape differ, rather than every
// byte of a long statement on every call. Statements that collide are told
// apart by the map's full comparison.
struct StatementHash {
  std::size_t operator()(const std::string& sql) const {
    constexpr std::size_t kPiece = 16;
    const std::size_t size = sql.size();
    if (size <= 3 * kPiece) return std::hash<std::string_view>()(sql);
    const std::string_view middle(sql.data() + size / 2 - kPiece / 2, kPiece);
    const std::string_view tail(sql.data() + size - kPiece, kPiece);
    std::size_t hash = std::hash<std::string_view>()(middle);
    hash = hash * 31 + std::hash<std::string_view>()(tail);
    return hash * 31 + size;
  }
};

int waitBriefly(void* steps, int attempt) {
  if (attempt >= (steps ? *static_cast<const int*>(steps) : kBusyTimeoutMs * 10)) return 0;
  std::this_thread::sleep_for(std::chrono::microseconds(100));
  return 1;
}

// Starting the log again waits for readers for at most 20 ms: a reader that
// holds on longer (another program reading the file) only delays it.
constexpr auto kRestartWait = std::chrono::milliseconds(20);
constexpr int kRestartWaitSteps = 200;  // steps of waitBriefly
}  // namespace

class SqliteStorage::Connection : public StorageTransaction {
 public:
  explicit Connection(sqlite3* db) : db_(db) {}
  ~Connection() override {
    for (auto& entry : statements_) sqlite3_finalize(entry.second);
    sqlite3_close(db_);
  }

  int64_t execute(const std::string& sql, const SqlArgs& args) override {
    sqlite3_stmt* statement = prepare(sql, args);
    int rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
    }
    sqlite3_reset(statement);
    if (rc != SQLITE_DONE) fail(sql);
    return sqlite3_changes(db_);
  }

  int64_t insert(const std::string& sql, const SqlArgs& args) override {
    execute(sql, args);
    return sqlite3_last_insert_rowid(db_);
  }

  SqlRows query(const std::string& sql, const SqlArgs& args) override {
    sqlite3_stmt* statement = prepare(sql, args);
    const int columns = sqlite3_column_count(statement);
    std::vector<SqlValue> values;
    int rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
      if (values.empty()) values.reserve(static_cast<std::size_t>(columns));
      for (int i = 0; i < columns; ++i) {
        // One look-up of the column, then its type and value from it.
        sqlite3_value* value = sqlite3_column_value(statement, i);
        switch (sqlite3_value_type(value)) {
          case SQLITE_NULL:
            values.emplace_back(std::monostate{});
            break;
          case SQLITE_INTEGER:
            values.emplace_back(static_cast<int64_t>(sqlite3_value_int64(value)));
            break;
          default: {
            const unsigned char* text = sqlite3_value_text(value);
            values.emplace_back(std::in_place_type<std::string>,
                                text ? reinterpret_cast<const char*>(text) : "",
                                static_cast<std::size_t>(sqlite3_value_bytes(value)));
          }
        }
      }
    }
    sqlite3_reset(statement);
    if (rc != SQLITE_DONE) fail(sql);
    return SqlRows(static_cast<std::size_t>(columns), std::move(values));
  }

  // Plain statements outside the cache (transaction control, pragmas).
  bool run(const char* sql, std::string* error = nullptr) {
    char* message = nullptr;
    const int rc = sqlite3_exec(db_, sql, nullptr, nullptr, &message);
    if (rc != SQLITE_OK && error) *error = message ? message : sqlite3_errstr(rc);
    sqlite3_free(message);
    return rc == SQLITE_OK;
  }
  // Transaction control, run often: prepared once like the other statements.
  bool control(const std::string& sql, std::string* error = nullptr) {
    sqlite3_stmt*& statement = statements_[sql];
    if (!statement && sqlite3_prepare_v2(db_, sql.c_str(), static_cast<int>(sql.size()), &statement,
                                         nullptr) != SQLITE_OK) {
      if (error) *error = sqlite3_errmsg(db_);
      statements_.erase(sql);
      return false;
    }
    const int rc = sqlite3_step(statement);
    if (rc != SQLITE_DONE && error) *error = sqlite3_errmsg(db_);
    sqlite3_reset(statement);
    return rc == SQLITE_DONE;
  }
  bool inTransaction() const { return !sqlite3_get_autocommit(db_); }
  sqlite3* handle() const { return db_; }

 private:
  sqlite3_stmt* prepare(const std::string& sql, const SqlArgs& args) {
    sqlite3_stmt*& statement = statements_[sql];
    if (!statement && sqlite3_prepare_v2(db_, sql.c_str(), static_cast<int>(sql.size()), &statement,
                                         nullptr) != SQLITE_OK) {
      statements_.erase(sql);
      fail(sql);
    }
    sqlite3_clear_bindings(statement);
    for (std::size_t i = 0; i < args.size(); ++i) {
      const int index = static_cast<int>(i) + 1;
      if (const int64_t* number = std::get_if<int64_t>(&args[i])) {
        sqlite3_bind_int64(statement, index, *number);
      } else if (const std::string* text = std::get_if<std::string>(&args[i])) {
        sqlite3_bind_text(statement, index, text->data(), static_cast<int>(text->size()), SQLITE_TRANSIENT);
      } else {
        sqlite3_bind_null(statement, index);
      }
    }
    return statement;
  }
  [[noreturn]] void fail(const std::string& sql) {
    throw StorageError(std::string(sqlite3_errmsg(db_)) + " in: " + sql.substr(0, 80));
  }

  sqlite3* db_;
  std::unordered_map<std::string, sqlite3_stmt*, StatementHash> statements_;
};

// A request waiting for its turn. Its outcome is handed over through a
// future, which wakes the request's thread only if it is already asleep, and
// with one call rather than a lock hand-over.
struct SqliteStorage::Pending {
  explicit Pending(const Work& w) : work(w), finishedFuture(finished.get_future()) {}
  const Work& work;
  Outcome outcome = Outcome::Failed;
  std::promise<void> finished;
  std::future<void> finishedFuture;

  void finish() {
    // The request's thread may return (and drop this) as soon as it is told:
    // the promise is moved out first, so that it outlives the telling.
    std::promise<void> telling = std::move(finished);
    telling.set_value();
  }
  Outcome await() {
    finishedFuture.wait();
    return outcome;
  }
};

std::unique_ptr<SqliteStorage> SqliteStorage::open(const std::string& path, std::string& error) {
  return open(path, error, Tuning());
}

std::unique_ptr<SqliteStorage> SqliteStorage::open(const std::string& path, std::string& error,
                                                   Tuning tuning) {
  configureLibrary();
  std::unique_ptr<SqliteStorage> storage(new SqliteStorage(path, tuning));
  std::unique_ptr<Connection> first = storage->connect(error);
  if (!first) return nullptr;
  std::string detail;
  // A file that is not a database fails here, before anything is written to it.
  SqlRows check;
  try {
    check = first->query("PRAGMA quick_check", {});
  } catch (const StorageError& failure) {
    error = "database " + path + " cannot be read: " + failure.what();
    return nullptr;
  }
  if (check.empty() || check[0].text(0) != "ok") {
    error = "database " + path + " is damaged (" + (check.empty() ? "no answer" : check[0].text(0)) +
            "); restore it from a backup or start with a new file";
    return nullptr;
  }
  // A new file gets small pages: every commit writes each page it changed to
  // the log, and a request changes a few rows in a few pages, so that small
  // pages mean a fraction of the bytes copied and checksummed per commit. A
  // file that exists keeps its own page size.
  first->run("PRAGMA page_size=1024");
  if (!first->run("PRAGMA journal_mode=WAL", &detail)) {
    error = "database " + path + ": cannot switch to write-ahead logging: " + detail;
    return nullptr;
  }
  storage->writer_ = std::move(first);
  storage->checkpointer_ = storage->connect(error);
  if (!storage->checkpointer_) return nullptr;
  SqliteStorage* raw = storage.get();
  storage->writerThread_ = std::thread([raw] { raw->writeLoop(); });
  storage->checkpointThread_ = std::thread([raw] { raw->checkpointLoop(); });
  const Outcome laidOut = storage->transact([](StorageTransaction& tx) {
    StorageSchema::create(tx);
    return true;
  });
  if (laidOut != Outcome::Committed) {
    error = "database " + path + ": cannot lay out the tables (see the log)";
    return nullptr;
  }
  return storage;
}

SqliteStorage::SqliteStorage(std::string path, Tuning tuning) : path_(std::move(path)), tuning_(tuning) {}

SqliteStorage::~SqliteStorage() {
  {
    std::lock_guard<std::mutex> lock(queueMutex_);
    stopping_ = true;
  }
  queued_.notify_all();
  if (writerThread_.joinable()) writerThread_.join();
  {
    std::lock_guard<std::mutex> lock(checkpointMutex_);
    checkpointStopping_ = true;
  }
  checkpointWake_.notify_all();
  if (checkpointThread_.joinable()) checkpointThread_.join();
}

void SqliteStorage::checkpointLoop() {
  pthread_setname_np(pthread_self(), "db-checkpoint");
  std::unique_lock<std::mutex> lock(checkpointMutex_);
  while (!checkpointStopping_) {
    checkpointWake_.wait_for(lock, tuning_.checkpointEvery);
    if (checkpointStopping_) break;
    lock.unlock();
    checkpoint();
    lock.lock();
  }
  checkpoint();
}

void SqliteStorage::checkpoint() {
  // Passive: copies what no reader still needs, without blocking writers.
  int logPages = 0, copied = 0;
  sqlite3_wal_checkpoint_v2(checkpointer_->handle(), nullptr, SQLITE_CHECKPOINT_PASSIVE, &logPages, &copied);
  if (logPages >= tuning_.restartLogPages && std::chrono::steady_clock::now() >= restartNotBefore_.load())
    restartWanted_ = true;
}

std::unique_ptr<SqliteStorage::Connection> SqliteStorage::connect(std::string& error) {
  sqlite3* db = nullptr;
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
  if (sqlite3_open_v2(path_.c_str(), &db, flags, BufferedLogVfs::name()) != SQLITE_OK) {
    error = "database " + path_ + " cannot be opened: " + (db ? sqlite3_errmsg(db) : "out of memory");
    sqlite3_close(db);
    return nullptr;
  }
  auto connection = std::make_unique<Connection>(db);
  sqlite3_busy_handler(db, waitBriefly, nullptr);
  connection->run("PRAGMA synchronous=NORMAL");
  connection->run("PRAGMA wal_autocheckpoint=0");
  connection->run("PRAGMA foreign_keys=ON");
  // Sorting and other passing work stays in memory rather than in a temporary file.
  connection->run("PRAGMA temp_store=MEMORY");
  return connection;
}

Storage::Outcome SqliteStorage::transact(const Work& work) {
  Pending pending(work);
  {
    std::unique_lock<std::mutex> lock(queueMutex_);
    if (stopping_) return Outcome::Failed;
    if (!writing_ && queue_.empty()) {
      // Nobody is writing: this thread writes at once, without a hand-over.
      writing_ = true;
      lock.unlock();
      runBatch({&pending});
      lock.lock();
      writing_ = false;
      if (!queue_.empty() && writerAsleep_) queued_.notify_one();
      return pending.outcome;
    }
    queue_.push_back(&pending);
    if (!writing_ && writerAsleep_) queued_.notify_one();
  }
  return pending.await();
}

bool SqliteStorage::writerMayGo() const { return !writing_ && (!queue_.empty() || stopping_); }

void SqliteStorage::awaitBatch(std::unique_lock<std::mutex>& lock) {
  writerAsleep_ = true;
  queued_.wait(lock, [this] { return writerMayGo(); });
  writerAsleep_ = false;
}

void SqliteStorage::writeLoop() {
  pthread_setname_np(pthread_self(), "db-writer");
  std::vector<Pending*> batch;
  while (true) {
    {
      std::unique_lock<std::mutex> lock(queueMutex_);
      awaitBatch(lock);
      if (queue_.empty()) break;  // stopping, with nothing left to do
      batch.clear();
      while (!queue_.empty() && batch.size() < kMaxBatch) {
        batch.push_back(queue_.front());
        queue_.pop_front();
      }
      writing_ = true;
    }
    runBatch(batch);
    {
      std::lock_guard<std::mutex> lock(queueMutex_);
      writing_ = false;
    }
    for (Pending* pending : batch) pending->finish();
  }
}

SqliteStorage::Connection* SqliteStorage::borrowReader(std::string& error) {
  {
    std::lock_guard<std::mutex> lock(readersMutex_);
    if (!idleReaders_.empty()) {
      Connection* reader = idleReaders_.back();
      idleReaders_.pop_back();
      return reader;
    }
  }
  std::unique_ptr<Connection> fresh = connect(error);
  if (!fresh) return nullptr;
  fresh->run("PRAGMA query_only=1");
  // Readers read through the file rather than mapping it into memory: with
  // hundreds of reading connections, the mappings' upkeep as the file grows
  // and changes interrupts every processor and halved the server's rate.
  std::lock_guard<std::mutex> lock(readersMutex_);
  readers_.push_back(std::move(fresh));
  return readers_.back().get();
}

void SqliteStorage::giveBackReader(Connection* reader) {
  std::lock_guard<std::mutex> lock(readersMutex_);
  idleReaders_.push_back(reader);
}

Storage::Outcome SqliteStorage::read(const Work& work) {
  const ReadGate::Pass pass(readGate_);
  std::string error;
  Connection* reader = borrowReader(error);
  if (!reader) {
    ServerLog::write("storage: %s", error.c_str());
    return Outcome::Failed;
  }
  Outcome outcome = Outcome::Failed;
  if (!reader->control("BEGIN", &error)) {
    ServerLog::write("storage: cannot begin a read: %s", error.c_str());
  } else {
    try {
      outcome = work(*reader) ? Outcome::Committed : Outcome::RolledBack;
    } catch (const StorageError& failure) {
      ServerLog::write("storage: %s", failure.what());
    } catch (const std::exception& failure) {
      ServerLog::write("storage: a read stopped: %s", failure.what());
    }
    if (reader->inTransaction()) reader->control("COMMIT");
  }
  giveBackReader(reader);
  return outcome;
}

SqliteStorage::WriterLoad SqliteStorage::writerLoad() const {
  WriterLoad load;
  load.batches = batches_.load();
  load.works = works_.load();
  load.cpuNanoseconds = writerCpuNs_.load();
  load.logRestarts = logRestarts_.load();
  load.logRestartsHeldUp = logRestartsHeldUp_.load();
  return load;
}

void SqliteStorage::restartLog() {
  // This process's reads are short: they are let finish and held back for
  // the moment the start takes. Another program's read may hold the log for
  // longer; it is waited for briefly, then the start is tried again later.
  const auto deadline = std::chrono::steady_clock::now() + kRestartWait;
  int rc = SQLITE_BUSY;
  if (readGate_.close(deadline)) {
    sqlite3_busy_handler(writer_->handle(), waitBriefly, const_cast<int*>(&kRestartWaitSteps));
    rc = sqlite3_wal_checkpoint_v2(writer_->handle(), nullptr, SQLITE_CHECKPOINT_RESTART, nullptr, nullptr);
    sqlite3_busy_handler(writer_->handle(), waitBriefly, nullptr);
    readGate_.open();
  }
  if (rc == SQLITE_OK) {
    ++logRestarts_;
  } else {
    ++logRestartsHeldUp_;
    restartNotBefore_ = std::chrono::steady_clock::now() + tuning_.restartRetryAfter;
  }
}

void SqliteStorage::runBatch(const std::vector<Pending*>& batch) {
  const uint64_t cpuBefore = threadCpuNanoseconds();
  // The log starts again from its beginning only at a moment when nobody
  // reads from it, which a busy server never has: it would grow without end.
  // Once it is long, the writer (between transactions, so that it does not
  // wait for itself) waits the moment it takes for the readers to move to the
  // database file, and the log starts again. The checkpoint just done leaves
  // little to copy.
  if (restartWanted_.exchange(false)) restartLog();
  writeBatch(batch);
  writerCpuNs_ += threadCpuNanoseconds() - cpuBefore;
  ++batches_;
  works_ += batch.size();
}

void SqliteStorage::writeBatch(const std::vector<Pending*>& batch) {
  std::string error;
  // Works whose changes wait for the batch's commit.
  std::vector<Pending*> held;
  auto loseHeld = [&] {
    for (Pending* pending : held) pending->outcome = Outcome::Failed;
    held.clear();
  };
  for (Pending* pending : batch) {
    // The first work of a transaction needs no savepoint: rolling it back
    // rolls back the transaction, which holds nothing else yet.
    const bool first = !writer_->inTransaction();
    if (first && !writer_->control("BEGIN IMMEDIATE", &error)) {
      ServerLog::write("storage: cannot begin a transaction: %s", error.c_str());
      pending->outcome = Outcome::Failed;
      continue;
    }
    if (!first) writer_->control("SAVEPOINT work");
    bool keep = false;
    bool failed = true;
    try {
      keep = pending->work(*writer_);
      failed = false;
    } catch (const StorageError& failure) {
      ServerLog::write("storage: %s", failure.what());
    } catch (const std::exception& failure) {
      ServerLog::write("storage: a transaction stopped: %s", failure.what());
    }
    if (!writer_->inTransaction()) {
      // The database ended the whole transaction: the batch so far is lost.
      loseHeld();
      pending->outcome = Outcome::Failed;
      continue;
    }
    if (keep && !failed) {
      if (!first) writer_->control("RELEASE work");
      pending->outcome = Outcome::Committed;
      held.push_back(pending);
    } else {
      if (first) {
        writer_->control("ROLLBACK");
      } else {
        writer_->control("ROLLBACK TO work");
        writer_->control("RELEASE work");
      }
      pending->outcome = failed ? Outcome::Failed : Outcome::RolledBack;
    }
  }
  if (!writer_->inTransaction()) return;
  if (!writer_->control("COMMIT", &error)) {
    ServerLog::write("storage: commit failed: %s", error.c_str());
    if (writer_->inTransaction()) writer_->control("ROLLBACK");
    loseHeld();
  }
}
