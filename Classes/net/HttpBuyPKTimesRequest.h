#pragma once

#include "net/HttpRequestBase.h"

// Buys more PK matches ("BuyPKTimes").
class HttpBuyPKTimesRequest : public HttpRequestBase {
 public:
  static constexpr const char* kAction = "BuyPKTimes";

  static HttpBuyPKTimesRequest* create() { return engine::createAndInit<HttpBuyPKTimesRequest>(); }

  void onHttpRequest(engine::Ref* target, HttpHandler handler) override;
  void onHttpResponse(engine::HttpClient* client, engine::HttpResponse* response) override;
};
