#pragma once

#include "net/HttpRequestBase.h"

// Upgrades the bullets ("bullet"). A refused upgrade still reports the
// level and the next price, which the account takes.
class HttpBulletUpdateRequest : public HttpRequestBase {
 public:
  static constexpr const char* kAction = "bullet";

  static HttpBulletUpdateRequest* create() { return engine::createAndInit<HttpBulletUpdateRequest>(); }

  void onHttpRequest(engine::Ref* target, HttpHandler handler) override;
  void onHttpResponse(engine::HttpClient* client, engine::HttpResponse* response) override;
};
