#pragma once

#include "net/HttpRequestBase.h"

// Binds the guest account to the social network account the title scene kept
// for binding ("bind"). A refused binding leaves the player a guest.
class HttpBindRequest : public HttpRequestBase {
 public:
  static constexpr const char* kAction = "bind";

  static HttpBindRequest* create() { return engine::createAndInit<HttpBindRequest>(); }

  void onHttpRequest(engine::Ref* target, HttpHandler handler) override;
  void onHttpResponse(engine::HttpClient* client, engine::HttpResponse* response) override;
};
