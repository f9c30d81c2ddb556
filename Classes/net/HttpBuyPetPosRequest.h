#pragma once

#include "net/HttpRequestBase.h"

// Buys the next pet slot ("buyEquip"); the answer names the price of the one after.
class HttpBuyPetPosRequest : public HttpRequestBase {
 public:
  static constexpr const char* kAction = "buyEquip";

  static HttpBuyPetPosRequest* create() { return engine::createAndInit<HttpBuyPetPosRequest>(); }

  void onHttpRequest(engine::Ref* target, HttpHandler handler) override;
  void onHttpResponse(engine::HttpClient* client, engine::HttpResponse* response) override;
};
