#pragma once

#include "net/HttpRequestBase.h"

// The heart offer of the shop ("heartList"). An answer with an error still
// carries the offer, which is kept.
class HttpBuyHeartListRequest : public HttpRequestBase {
 public:
  static constexpr const char* kAction = "heartList";

  static HttpBuyHeartListRequest* create() { return engine::createAndInit<HttpBuyHeartListRequest>(); }

  void onHttpRequest(engine::Ref* target, HttpHandler handler) override;
  void onHttpResponse(engine::HttpClient* client, engine::HttpResponse* response) override;
};
