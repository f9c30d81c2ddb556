#pragma once

#include "net/HttpRequestBase.h"

// The gold packs of the shop ("goldList").
class HttpGetGoldListRequest : public HttpRequestBase {
 public:
  static constexpr const char* kAction = "goldList";

  static HttpGetGoldListRequest* create() { return engine::createAndInit<HttpGetGoldListRequest>(); }

  void onHttpRequest(engine::Ref* target, HttpHandler handler) override;
  void onHttpResponse(engine::HttpClient* client, engine::HttpResponse* response) override;
};
