#pragma once

#include "net/HttpRequestBase.h"

// The inbox ("message").
class HttpMessageListRequest : public HttpRequestBase {
 public:
  static constexpr const char* kAction = "message";

  static HttpMessageListRequest* create() { return engine::createAndInit<HttpMessageListRequest>(); }

  void onHttpRequest(engine::Ref* target, HttpHandler handler) override;
  void onHttpResponse(engine::HttpClient* client, engine::HttpResponse* response) override;
};
