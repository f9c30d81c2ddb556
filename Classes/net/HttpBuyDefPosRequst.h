#pragma once

#include "net/HttpRequestBase.h"

// Buys a PK defence slot ("defBuyEquip").
class HttpBuyDefPosRequst : public HttpRequestBase {
 public:
  static constexpr const char* kAction = "defBuyEquip";

  static HttpBuyDefPosRequst* create() { return engine::createAndInit<HttpBuyDefPosRequst>(); }

  void onHttpRequest(engine::Ref* target, HttpHandler handler) override;
  void onHttpResponse(engine::HttpClient* client, engine::HttpResponse* response) override;
};
