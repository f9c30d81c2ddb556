#pragma once

#include <cstdint>
#include <functional>
#include <vector>

class StorageTransaction;
struct ServerConfig;

// What an action sees of its request beyond the message: the open
// transaction, the time, and whose request it is.
struct ActionContext {
  StorageTransaction& tx;
  int64_t now;
  // The account named by the request's "weiboid" header; 0 when none.
  int64_t userId;
  // Whether the body was enciphered with that account's session key.
  bool hasSession;
  const ServerConfig& config;
  // Reads that fill in the answer once the request's changes are committed,
  // run beside the writer so that they keep no other request waiting. Null
  // where the answer is filled in at once.
  std::vector<std::function<void(StorageTransaction&)>>* afterCommit = nullptr;

  // Runs `fill` after the commit when that is possible, otherwise now.
  void fillAfterCommit(std::function<void(StorageTransaction&)> fill) {
    if (afterCommit) {
      afterCommit->push_back(std::move(fill));
    } else {
      fill(tx);
    }
  }
};
