#pragma once

#include "net/HttpRequestBase.h"

// Registers a guest account ("doRegist"); the answer names the new account
// and the name proposed for it, which the player may then edit.
class HttpRegistRequest : public HttpRequestBase {
 public:
  static constexpr const char* kAction = "doRegist";

  static HttpRegistRequest* create() { return engine::createAndInit<HttpRegistRequest>(); }

  void onHttpRequest(engine::Ref* target, HttpHandler handler) override;
  void onHttpResponse(engine::HttpClient* client, engine::HttpResponse* response) override;
};
