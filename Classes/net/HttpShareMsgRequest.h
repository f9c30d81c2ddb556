#pragma once

#include "net/HttpRequestBase.h"

// Fetches the text and the link the player shares on the social networks ("share").
class HttpShareMsgRequest : public HttpRequestBase {
 public:
  static constexpr const char* kAction = "share";

  static HttpShareMsgRequest* create() { return engine::createAndInit<HttpShareMsgRequest>(); }

  void onHttpRequest(engine::Ref* target, HttpHandler handler) override;
  void onHttpResponse(engine::HttpClient* client, engine::HttpResponse* response) override;
};
