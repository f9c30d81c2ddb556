// The SQLite storage: shared commits, the log written at each commit, the log
// started again on a busy server, and a damaged file refused.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <stdexcept>
#include <thread>
#include <vector>

#include "DevServer.h"
#include "ServerConfig.h"
#include "ServerInstance.h"
#include "ServerLog.h"
#include "SqliteStorage.h"
#include "TempDir.h"

namespace {

class ServerStorageTest : public ::testing::Test {
 protected:
  void SetUp() override { ServerLog::setQuiet(true); }
  void TearDown() override { ServerLog::setQuiet(false); }

  std::unique_ptr<SqliteStorage> open(const SqliteStorage::Tuning& tuning = {}) {
    std::string error;
    std::unique_ptr<SqliteStorage> storage = SqliteStorage::open(path, error, tuning);
    EXPECT_TRUE(storage) << error;
    return storage;
  }

  // A storage that checkpoints often and starts its log again once it is 64
  // pages long, holding a table of notes.
  std::unique_ptr<SqliteStorage> openBusyNotes(std::chrono::milliseconds restartRetryAfter) {
    SqliteStorage::Tuning tuning;
    tuning.checkpointEvery = std::chrono::milliseconds(20);
    tuning.restartLogPages = 64;
    tuning.restartRetryAfter = restartRetryAfter;
    std::unique_ptr<SqliteStorage> storage = open(tuning);
    if (storage)
      EXPECT_TRUE(run(*storage, "CREATE TABLE notes (id INTEGER PRIMARY KEY, body TEXT NOT NULL)"));
    return storage;
  }

  static bool run(Storage& storage, const std::string& sql, const SqlArgs& args = {}) {
    return storage.transact([&](StorageTransaction& tx) {
      tx.execute(sql, args);
      return true;
    }) == Storage::Outcome::Committed;
  }

  // The first number of a query's first row, read beside the writer.
  static int64_t number(Storage& storage, const std::string& sql, const SqlArgs& args = {}) {
    int64_t value = -1;
    storage.read([&](StorageTransaction& tx) {
      value = tx.query(sql, args)[0].integer(0);
      return true;
    });
    return value;
  }

  // The pages the log holds now (another connection's passive checkpoint
  // reports it and changes nothing a reader could see).
  int logPages() const {
    sqlite3* db = nullptr;
    int pages = -1, copied = -1;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
        sqlite3_exec(db, "SELECT COUNT(*) FROM sqlite_master", nullptr, nullptr, nullptr) == SQLITE_OK) {
      // The server's own checkpoint may be running: asked again until it is not.
      for (int attempt = 0; attempt < 1000 && pages < 0; ++attempt) {
        if (sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, &pages, &copied) != SQLITE_OK)
          pages = -1;
        if (pages < 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
    }
    sqlite3_close(db);
    return pages;
  }

  TempDir folder;
  const std::string path = folder.path() + "game.db";
};

const std::string kNote(2000, 'n');  // about two pages of 1 KiB

// Requests that arrive together share a commit; each keeps its own outcome.
TEST_F(ServerStorageTest, TransactionsRunTogetherKeepTheirOwnOutcomes) {
  std::unique_ptr<SqliteStorage> storage = open();
  ASSERT_TRUE(storage);
  ASSERT_TRUE(run(*storage, "CREATE TABLE marks (id INTEGER PRIMARY KEY)"));
  constexpr int kWorks = 48;
  std::vector<Storage::Outcome> outcomes(kWorks);
  std::vector<std::thread> threads;
  for (int i = 0; i < kWorks; ++i) {
    threads.emplace_back([&, i] {
      outcomes[i] = storage->transact([i](StorageTransaction& tx) {
        tx.execute("INSERT INTO marks (id) VALUES (?)", {int64_t{i}});
        if (i % 3 == 0) tx.execute("INSERT INTO nowhere VALUES (1)");  // fails in the database
        if (i % 3 == 1) throw std::runtime_error("a rule broke");
        return i % 6 != 2;  // some roll back
      });
    });
  }
  for (std::thread& thread : threads) thread.join();
  std::vector<int64_t> kept;
  storage->transact([&](StorageTransaction& tx) {
    for (const SqlRow& row : tx.query("SELECT id FROM marks ORDER BY id")) kept.push_back(row.integer(0));
    return false;
  });
  std::vector<int64_t> expected;
  for (int i = 0; i < kWorks; ++i) {
    SCOPED_TRACE(i);
    const Storage::Outcome outcome = i % 3 != 2   ? Storage::Outcome::Failed
                                     : i % 6 == 2 ? Storage::Outcome::RolledBack
                                                  : Storage::Outcome::Committed;
    EXPECT_EQ(outcomes[i], outcome);
    if (outcome == Storage::Outcome::Committed) expected.push_back(i);
  }
  EXPECT_EQ(kept, expected);
}

// The log's frames are gathered and written at the commit: transactions far
// larger than one write, and larger than the page cache (whose pages spill
// into the log before the commit), reach the file whole, a rolled back one
// leaves nothing behind, and another connection (as another process would)
// and a fresh start both read exactly what was committed.
TEST_F(ServerStorageTest, LargeAndRolledBackTransactionsReachTheFileAsCommitted) {
  auto fill = [](Storage& storage, int rows, char mark, bool keep) {
    return storage.transact([&](StorageTransaction& tx) {
      for (int i = 0; i < rows; ++i)
        tx.execute("INSERT INTO blobs (mark, body) VALUES (?, ?)",
                   {std::string(1, mark), std::string(4000, mark)});
      return keep;
    });
  };
  auto countOf = [](Storage& storage, char mark) {
    return number(storage, "SELECT COUNT(*) FROM blobs WHERE mark = ? AND length(body) = 4000",
                  {std::string(1, mark)});
  };
  {
    std::unique_ptr<SqliteStorage> storage = open();
    ASSERT_TRUE(storage);
    ASSERT_TRUE(
        run(*storage, "CREATE TABLE blobs (id INTEGER PRIMARY KEY, mark TEXT NOT NULL, body TEXT NOT NULL)"));
    // About 12 MB: several times the page cache, hundreds of single writes.
    ASSERT_EQ(fill(*storage, 3000, 'a', true), Storage::Outcome::Committed);
    ASSERT_EQ(fill(*storage, 3000, 'b', false), Storage::Outcome::RolledBack);
    ASSERT_EQ(fill(*storage, 5, 'c', true), Storage::Outcome::Committed);
    std::unique_ptr<SqliteStorage> other = open();
    ASSERT_TRUE(other);
    EXPECT_EQ(countOf(*other, 'a'), 3000);
    EXPECT_EQ(countOf(*other, 'b'), 0);
    EXPECT_EQ(countOf(*other, 'c'), 5);
  }
  std::unique_ptr<SqliteStorage> reopened = open();
  ASSERT_TRUE(reopened);
  EXPECT_EQ(countOf(*reopened, 'a'), 3000);
  EXPECT_EQ(countOf(*reopened, 'b'), 0);
  EXPECT_EQ(countOf(*reopened, 'c'), 5);
}

// A busy server always has someone reading, so the log would never start
// again from its beginning by itself: it is started again once it is long,
// and soon holds far fewer pages than were written through it.
TEST_F(ServerStorageTest, TheLogStartsAgainWhileReadersNeverStop) {
  std::unique_ptr<SqliteStorage> storage = openBusyNotes(std::chrono::milliseconds(50));
  ASSERT_TRUE(storage);
  // Four readers, each reading for a while: someone is reading at every
  // moment but for a few microseconds now and then.
  std::atomic<bool> writing{true};
  std::vector<std::thread> readers;
  for (int i = 0; i < 4; ++i)
    readers.emplace_back([&] {
      while (writing)
        storage->read([](StorageTransaction& tx) {
          for (int query = 0; query < 50; ++query) tx.query("SELECT MAX(id) FROM notes");
          return true;
        });
    });
  // The writer never pauses; the log's length is looked at beside it.
  std::atomic<int> rows{0};
  std::thread writer([&] {
    while (writing)
      if (run(*storage, "INSERT INTO notes (body) VALUES (?)", {kNote})) ++rows;
  });
  const auto start = std::chrono::steady_clock::now();
  int pages = 0;
  do {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    pages = logPages();
  } while ((rows < 2000 || pages >= rows) &&
           std::chrono::steady_clock::now() - start < std::chrono::seconds(10));
  const int written = rows;
  writing = false;
  writer.join();
  for (std::thread& reader : readers) reader.join();
  EXPECT_LT(pages, written) << "the log still holds every page written";
  EXPECT_EQ(number(*storage, "SELECT COUNT(*) FROM notes"), rows.load());
}

// Another program holding a read open on the file keeps the log from
// starting again; the writer tries once, waits a moment, and goes on writing
// without trying again for a while.
TEST_F(ServerStorageTest, AReaderThatHoldsOnDelaysTheLogsStartOnlyOnce) {
  std::unique_ptr<SqliteStorage> storage = openBusyNotes(SqliteStorage::Tuning().restartRetryAfter);
  ASSERT_TRUE(storage);
  ASSERT_TRUE(run(*storage, "INSERT INTO notes (body) VALUES ('first')"));
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open_v2(path.c_str(), &other, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN; SELECT COUNT(*) FROM notes;", nullptr, nullptr, nullptr), SQLITE_OK);
  const auto start = std::chrono::steady_clock::now();
  int rows = 1;
  while (rows < 1000 || std::chrono::steady_clock::now() - start < std::chrono::milliseconds(200)) {
    ASSERT_TRUE(run(*storage, "INSERT INTO notes (body) VALUES (?)", {kNote}));
    ++rows;
  }
  EXPECT_EQ(storage->writerLoad().logRestartsHeldUp, 1u) << "tried again and again while the reader held on";
  sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  EXPECT_EQ(number(*storage, "SELECT COUNT(*) FROM notes"), rows);
}

TEST_F(ServerStorageTest, ADamagedDatabaseFileIsRefusedAndLeftAsItWas) {
  const std::string garbage(8192, '\x5a');
  std::ofstream(path, std::ios::binary) << garbage;
  ServerConfig config;
  ManualClock clock(DevServer::kDefaultStartMs);
  std::string error;
  EXPECT_FALSE(ServerInstance::open(path, config, clock, true, error));
  EXPECT_NE(error.find(path), std::string::npos) << error;
  EXPECT_NE(error.find("not a database"), std::string::npos) << error;
  std::ifstream in(path, std::ios::binary);
  const std::string after((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(after, garbage);
}

}  // namespace
