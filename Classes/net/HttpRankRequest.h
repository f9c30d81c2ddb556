#pragma once

#include "net/HttpRequestBase.h"

// The world ranking of this week ("rankWorld").
class HttpRankRequest : public HttpRequestBase {
 public:
  static constexpr const char* kAction = "rankWorld";

  static HttpRankRequest* create() { return engine::createAndInit<HttpRankRequest>(); }

  void onHttpRequest(engine::Ref* target, HttpHandler handler) override;
  void onHttpResponse(engine::HttpClient* client, engine::HttpResponse* response) override;
};
