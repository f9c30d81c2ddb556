#pragma once

#include "net/HttpRequestBase.h"

// The PK defence pets ("defPage").
class HttpDefPetRequst : public HttpRequestBase {
 public:
  static constexpr const char* kAction = "defPage";

  static HttpDefPetRequst* create() { return engine::createAndInit<HttpDefPetRequst>(); }

  void onHttpRequest(engine::Ref* target, HttpHandler handler) override;
  void onHttpResponse(engine::HttpClient* client, engine::HttpResponse* response) override;
};
