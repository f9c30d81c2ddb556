#pragma once

#include "net/HttpRequestBase.h"

// Buys the heart offer ("heart"); the answer's account snapshot is applied
// even when the purchase was refused.
class HttpBuyHeartRequest : public HttpRequestBase {
 public:
  static constexpr const char* kAction = "heart";

  static HttpBuyHeartRequest* create() { return engine::createAndInit<HttpBuyHeartRequest>(); }

  void onHttpBuyHeartRequest(engine::Ref* target, HttpHandler handler);
  void onHttpBuyHeartResponse(engine::HttpClient* client, engine::HttpResponse* response);

  void setHeartId(int heartId) { heartId_ = heartId; }

 private:
  int heartId_ = 0;
};
