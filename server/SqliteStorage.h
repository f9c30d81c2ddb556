#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Storage.h"

struct sqlite3;

// Storage in one SQLite file in write-ahead-log mode: readers never wait for
// the writer, and several server processes may open the same file. Each
// transaction borrows a connection from a small pool (one per server thread
// at most); statements are prepared once per connection.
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

  std::string path_;
  std::mutex mutex_;
  std::condition_variable available_;
  std::vector<std::unique_ptr<Connection>> all_;
  std::vector<Connection*> idle_;
};
