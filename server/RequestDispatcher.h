#pragma once

#include <string>

#include "ActionTable.h"
#include "ServerClock.h"
#include "ServerConfig.h"
#include "Storage.h"

// Turns one HTTP request into one answer: picks the key (the default key for
// login and registration, otherwise the session of the account the
// "weiboid" header names), deciphers and checks the body, runs the action in
// one transaction, completes the answer from what was committed, and
// enciphers it with the same key. Only the action itself waits for its turn
// at writing; the key, the body and the answer's reading happen beside it.
class RequestDispatcher {
 public:
  struct Reply {
    int status = 200;
    std::string body;
    int padding = 0;
  };

  RequestDispatcher(Storage& storage, const ServerClock& clock, const ServerConfig& config,
                    const ActionTable& actions)
      : storage_(storage), clock_(clock), config_(config), actions_(actions) {}

  Reply dispatch(const std::string& actionName, const std::string& weiboIdHeader,
                 const std::string& paddingHeader, const std::string& body) const;

  // A payment provider's signed notice that an order was paid: 200 with
  // "credited" or "already credited", 403 "refused".
  Reply confirmPayment(const std::string& bookId, const std::string& receipt,
                       const std::string& signature) const;

  // Header values as the client writes them: a signed 32-bit decimal, a
  // padding digit. Anything else reads as -1.
  static int64_t parseUserId(const std::string& text);
  static int parsePadding(const std::string& text);

 private:
  Storage& storage_;
  const ServerClock& clock_;
  const ServerConfig& config_;
  const ActionTable& actions_;
};
