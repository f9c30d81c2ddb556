#pragma once

#include "net/HttpRequestBase.h"

// The PK opponents ("getPKList").
class HttpPKListRequest : public HttpRequestBase {
 public:
  static constexpr const char* kAction = "getPKList";

  static HttpPKListRequest* create() { return engine::createAndInit<HttpPKListRequest>(); }

  void onHttpRequest(engine::Ref* target, HttpHandler handler) override;
  void onHttpResponse(engine::HttpClient* client, engine::HttpResponse* response) override;
};
