#pragma once

#include "net/HttpRequestBase.h"

// Last week's world ranking ("rankLastWeekWorld").
class HttpRankLastWeekRequest : public HttpRequestBase {
 public:
  static constexpr const char* kAction = "rankLastWeekWorld";

  static HttpRankLastWeekRequest* create() { return engine::createAndInit<HttpRankLastWeekRequest>(); }

  void onHttpRequest(engine::Ref* target, HttpHandler handler) override;
  void onHttpResponse(engine::HttpClient* client, engine::HttpResponse* response) override;
};
