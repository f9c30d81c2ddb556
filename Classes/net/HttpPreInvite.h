#pragma once

#include "net/HttpRequestBase.h"

// What inviting pays and whom the player invited already ("preinvite").
class HttpPreInvite : public HttpRequestBase {
 public:
  static constexpr const char* kAction = "preinvite";

  static HttpPreInvite* create() { return engine::createAndInit<HttpPreInvite>(); }

  void onHttpRequest(engine::Ref* target, HttpHandler handler) override;
  void onHttpResponse(engine::HttpClient* client, engine::HttpResponse* response) override;
};
