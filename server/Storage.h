#pragma once

#include <functional>
#include <string>

#include "SqlValue.h"

// The statements of one open transaction. Statements are plain SQL with '?'
// placeholders and no engine-specific syntax, so that another database can
// stand behind the same actions.
class StorageTransaction {
 public:
  virtual ~StorageTransaction() = default;
  // Runs a statement; returns the number of rows it changed.
  virtual int64_t execute(const std::string& sql, const SqlArgs& args = {}) = 0;
  // Runs an INSERT into a table with an integer key; returns the key given
  // to the new row.
  virtual int64_t insert(const std::string& sql, const SqlArgs& args = {}) = 0;
  // Runs a query and returns its rows.
  virtual SqlRows query(const std::string& sql, const SqlArgs& args = {}) = 0;
};

// The only way the server reaches its data: every piece of state (accounts,
// sessions, games, ledger, catalogue) lives behind it, so that several server
// processes can serve one database.
class Storage {
 public:
  enum class Outcome { Committed, RolledBack, Failed };
  // Runs `work` in one transaction that takes the write lock at once, so that
  // concurrent changes of one balance are serialised. Committed when `work`
  // returns true, rolled back when it returns false. A database failure rolls
  // back and is reported as Failed (and logged).
  using Work = std::function<bool(StorageTransaction&)>;
  virtual Outcome transact(const Work& work) = 0;
  // Runs `work` in a read-only transaction beside the writers: it sees what
  // was committed before it began and may not change anything. Committed
  // when `work` returns true, RolledBack when false, Failed on a database
  // failure (logged).
  virtual Outcome read(const Work& work) = 0;
  virtual ~Storage() = default;
};
