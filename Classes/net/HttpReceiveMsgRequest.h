#pragma once

#include "net/HttpRequestBase.h"

// Accepts the rewards of the messages the player marked ("accept"); the
// accepted messages leave the inbox.
class HttpReceiveMsgRequest : public HttpRequestBase {
 public:
  static constexpr const char* kAction = "accept";

  static HttpReceiveMsgRequest* create() { return engine::createAndInit<HttpReceiveMsgRequest>(); }

  void onHttpRequest(engine::Ref* target, HttpHandler handler) override;
  void onHttpResponse(engine::HttpClient* client, engine::HttpResponse* response) override;
};
