#pragma once

#include "net/HttpRequestBase.h"

// The pet screen: draw and slot prices, the slots and the owned pets ("atkPage").
class HttpPetPageRequest : public HttpRequestBase {
 public:
  static constexpr const char* kAction = "atkPage";

  static HttpPetPageRequest* create() { return engine::createAndInit<HttpPetPageRequest>(); }

  void onHttpRequest(engine::Ref* target, HttpHandler handler) override;
  void onHttpResponse(engine::HttpClient* client, engine::HttpResponse* response) override;
};
