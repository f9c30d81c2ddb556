#pragma once

#include "Protocol.pb.h"
#include "net/HttpRequestBase.h"

// Reports a finished game (score, gold, defeated enemies, items, the removed
// blocks by type) under the action "result"; the answer's granted values go
// into the game data.
class HttpGameResultRequest : public HttpRequestBase {
 public:
  static constexpr const char* kAction = "result";

  static HttpGameResultRequest* create() { return engine::createAndInit<HttpGameResultRequest>(); }

  void onHttpRequest(engine::Ref* target, HttpHandler handler) override;
  void onHttpResponse(engine::HttpClient* client, engine::HttpResponse* response) override;

  // The message as it is sent, from the game data and the chosen items.
  static GameResultRequest buildMessage(bool result);
  // Applies an answer already read; false (error text set) when it carries one.
  bool applyAnswer(const GameResultResponse& answer);

  void setResult(bool result) { result_ = result; }

 private:
  bool result_ = false;
};
