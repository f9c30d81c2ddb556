#pragma once

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Storage.h"

struct sqlite3;

// Storage in one SQLite file in write-ahead-log mode: readers never wait for
// the writer, and several server processes may open the same file. Each
// transaction borrows a connection from a small pool (one per server thread
// at most); statements are prepared once per connection.
//
// Writers of this process take turns on a mutex before asking SQLite for the
// write lock, so they never fall into SQLite's sleeping retry; writers of
// other processes are waited for in short steps. Checkpoints (which copy the
// log back into the database and synchronise the disk) run on a background
// thread, never inside a player's request.
class SqliteStorage : public Storage {
 public:
  // Opens (creating when absent) and checks the file and lays out the tables.
  // Null, with the reason in `error`, when the file cannot be opened, is not a
  // database or fails the integrity check; nothing in it is changed then.
  static std::unique_ptr<SqliteStorage> open(const std::string& path, std::string& error);
  ~SqliteStorage() override;

  Outcome transact(const Work& work) override;
  const std::string& path() const { return path_; }

 private:
  class Connection;
  explicit SqliteStorage(std::string path);
  std::unique_ptr<Connection> connect(std::string& error);
  Connection* borrow();
  void giveBack(Connection* connection);
  void checkpointLoop();

  std::string path_;
  std::mutex mutex_;
  std::condition_variable available_;
  std::vector<std::unique_ptr<Connection>> all_;
  std::vector<Connection*> idle_;
  std::mutex writers_;

  std::unique_ptr<Connection> checkpointer_;
  std::mutex checkpointMutex_;
  std::condition_variable checkpointWake_;
  bool stopping_ = false;
  std::thread checkpointThread_;
};
