#include "SqliteStorage.h"

#include <sqlite3.h>

#include <chrono>
#include <unordered_map>

#include "ServerLog.h"
#include "StorageError.h"
#include "StorageSchema.h"

namespace {
constexpr std::size_t kMaxConnections = 64;
constexpr int kBusyTimeoutMs = 10000;
constexpr auto kCheckpointInterval = std::chrono::milliseconds(500);

// Waits for another process's writer in steps of 100 microseconds (SQLite's
// own timeout sleeps whole milliseconds and more), for at most kBusyTimeoutMs.
int waitBriefly(void*, int attempt) {
  if (attempt >= kBusyTimeoutMs * 10) return 0;
  std::this_thread::sleep_for(std::chrono::microseconds(100));
  return 1;
}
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

  SqlRows query(const std::string& sql, const SqlArgs& args) override {
    sqlite3_stmt* statement = prepare(sql, args);
    SqlRows rows;
    int rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
      const int columns = sqlite3_column_count(statement);
      std::vector<SqlValue> values;
      values.reserve(static_cast<std::size_t>(columns));
      for (int i = 0; i < columns; ++i) {
        switch (sqlite3_column_type(statement, i)) {
          case SQLITE_NULL:
            values.emplace_back(std::monostate{});
            break;
          case SQLITE_INTEGER:
            values.emplace_back(static_cast<int64_t>(sqlite3_column_int64(statement, i)));
            break;
          default: {
            const unsigned char* text = sqlite3_column_text(statement, i);
            values.emplace_back(std::string(text ? reinterpret_cast<const char*>(text) : "",
                                            static_cast<std::size_t>(sqlite3_column_bytes(statement, i))));
          }
        }
      }
      rows.emplace_back(std::move(values));
    }
    sqlite3_reset(statement);
    if (rc != SQLITE_DONE) fail(sql);
    return rows;
  }

  // Plain statements outside the cache (transaction control, pragmas).
  bool run(const char* sql, std::string* error = nullptr) {
    char* message = nullptr;
    const int rc = sqlite3_exec(db_, sql, nullptr, nullptr, &message);
    if (rc != SQLITE_OK && error) *error = message ? message : sqlite3_errstr(rc);
    sqlite3_free(message);
    return rc == SQLITE_OK;
  }
  bool inTransaction() const { return !sqlite3_get_autocommit(db_); }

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
  std::unordered_map<std::string, sqlite3_stmt*> statements_;
};

std::unique_ptr<SqliteStorage> SqliteStorage::open(const std::string& path, std::string& error) {
  std::unique_ptr<SqliteStorage> storage(new SqliteStorage(path));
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
  if (!first->run("PRAGMA journal_mode=WAL", &detail)) {
    error = "database " + path + ": cannot switch to write-ahead logging: " + detail;
    return nullptr;
  }
  storage->all_.push_back(std::move(first));
  storage->idle_.push_back(storage->all_.back().get());
  storage->checkpointer_ = storage->connect(error);
  if (!storage->checkpointer_) return nullptr;
  storage->checkpointThread_ = std::thread([raw = storage.get()] { raw->checkpointLoop(); });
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

SqliteStorage::SqliteStorage(std::string path) : path_(std::move(path)) {}

SqliteStorage::~SqliteStorage() {
  {
    std::lock_guard<std::mutex> lock(checkpointMutex_);
    stopping_ = true;
  }
  checkpointWake_.notify_all();
  if (checkpointThread_.joinable()) checkpointThread_.join();
}

void SqliteStorage::checkpointLoop() {
  std::unique_lock<std::mutex> lock(checkpointMutex_);
  while (!stopping_) {
    checkpointWake_.wait_for(lock, kCheckpointInterval);
    if (stopping_) break;
    lock.unlock();
    // Passive: copies what no reader still needs, without blocking writers.
    checkpointer_->run("PRAGMA wal_checkpoint(PASSIVE)");
    lock.lock();
  }
  checkpointer_->run("PRAGMA wal_checkpoint(PASSIVE)");
}

std::unique_ptr<SqliteStorage::Connection> SqliteStorage::connect(std::string& error) {
  sqlite3* db = nullptr;
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
  if (sqlite3_open_v2(path_.c_str(), &db, flags, nullptr) != SQLITE_OK) {
    error = "database " + path_ + " cannot be opened: " + (db ? sqlite3_errmsg(db) : "out of memory");
    sqlite3_close(db);
    return nullptr;
  }
  auto connection = std::make_unique<Connection>(db);
  sqlite3_busy_handler(db, waitBriefly, nullptr);
  connection->run("PRAGMA synchronous=NORMAL");
  connection->run("PRAGMA wal_autocheckpoint=0");
  connection->run("PRAGMA foreign_keys=ON");
  return connection;
}

SqliteStorage::Connection* SqliteStorage::borrow() {
  std::unique_lock<std::mutex> lock(mutex_);
  if (idle_.empty() && all_.size() < kMaxConnections) {
    std::string error;
    std::unique_ptr<Connection> fresh = connect(error);
    if (fresh) {
      all_.push_back(std::move(fresh));
      return all_.back().get();
    }
    ServerLog::write("storage: %s", error.c_str());
  }
  available_.wait(lock, [this] { return !idle_.empty(); });
  Connection* connection = idle_.back();
  idle_.pop_back();
  return connection;
}

void SqliteStorage::giveBack(Connection* connection) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    idle_.push_back(connection);
  }
  available_.notify_one();
}

Storage::Outcome SqliteStorage::transact(const Work& work) {
  Connection* connection = borrow();
  std::lock_guard<std::mutex> turn(writers_);
  Outcome outcome = Outcome::Failed;
  std::string error;
  if (!connection->run("BEGIN IMMEDIATE", &error)) {
    ServerLog::write("storage: cannot begin a transaction: %s", error.c_str());
    giveBack(connection);
    return Outcome::Failed;
  }
  try {
    if (work(*connection)) {
      if (connection->run("COMMIT", &error)) {
        outcome = Outcome::Committed;
      } else {
        ServerLog::write("storage: commit failed: %s", error.c_str());
      }
    } else {
      outcome = Outcome::RolledBack;
    }
  } catch (const StorageError& failure) {
    ServerLog::write("storage: %s", failure.what());
  }
  if (connection->inTransaction()) connection->run("ROLLBACK");
  giveBack(connection);
  return outcome;
}
