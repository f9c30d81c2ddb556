#pragma once

#include "net/HttpRequestBase.h"

// Buys a gold pack with diamonds ("gold").
class HttpBuyGoldRequest : public HttpRequestBase {
 public:
  static constexpr const char* kAction = "gold";

  static HttpBuyGoldRequest* create() { return engine::createAndInit<HttpBuyGoldRequest>(); }

  void onHttpRequest(engine::Ref* target, HttpHandler handler) override;
  void onHttpResponse(engine::HttpClient* client, engine::HttpResponse* response) override;

  void setPackId(int packId) { packId_ = packId; }

 private:
  int packId_ = 0;
};
