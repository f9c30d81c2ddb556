#pragma once

#include <stdexcept>
#include <string>

// A database failure inside a transaction: a broken file, a full disk, a
// statement refused by a constraint. The transaction is rolled back.
class StorageError : public std::runtime_error {
 public:
  explicit StorageError(const std::string& what) : std::runtime_error(what) {}
};
