#pragma once

#include "net/HttpRequestBase.h"

// Fetches the account snapshot again ("refresh").
class HttpRefreshRequest : public HttpRequestBase {
 public:
  static constexpr const char* kAction = "refresh";

  static HttpRefreshRequest* create() { return engine::createAndInit<HttpRefreshRequest>(); }

  void onHttpRequest(engine::Ref* target, HttpHandler handler) override;
  void onHttpResponse(engine::HttpClient* client, engine::HttpResponse* response) override;
};
