#pragma once

#include <cstdint>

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
};
