/*
 * Declares a request that takes no parameters and holds no result itself; the ranking it brings is
 * kept in the shared UserData.
 */
#pragma once

#include "net/HttpRequestBase.h"

// The ten best players ("rankTop10").
class HttpTop10Request : public HttpRequestBase {
 public:
  static constexpr const char* kAction = "rankTop10";

  static HttpTop10Request* create() { return engine::createAndInit<HttpTop10Request>(); }

  void onHttpRequest(engine::Ref* target, HttpHandler handler) override;
  void onHttpResponse(engine::HttpClient* client, engine::HttpResponse* response) override;
};
