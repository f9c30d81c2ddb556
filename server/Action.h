#pragma once

#include <google/protobuf/message_lite.h>

#include <memory>
#include <string>

#include "ActionContext.h"

// One action of the request catalogue: reads its request message, runs its
// rule inside the request's transaction and builds the answer message.
class Action {
 public:
  struct Outcome {
    std::unique_ptr<google::protobuf::MessageLite> answer;
    bool commit = false;  // false: every change of the request is rolled back
  };
  // A request message read from its plain bytes.
  class ParsedRequest {
   public:
    virtual ~ParsedRequest() = default;
  };
  virtual ~Action() = default;

  // Reads the request, outside any transaction; null when the bytes are not
  // this action's request.
  virtual std::unique_ptr<ParsedRequest> parse(const std::string& plain) const = 0;
  virtual Outcome run(ActionContext& context, const ParsedRequest& request) const = 0;
  // The answer message carrying an error text (or the answer type's failure mark).
  virtual std::unique_ptr<google::protobuf::MessageLite> errorAnswer(const std::string& text) const = 0;

  // Login and registration always travel under the default key.
  bool usesDefaultKey = false;
  // May be sent before a session exists (under the default key).
  bool allowedWithoutSession = false;
};
