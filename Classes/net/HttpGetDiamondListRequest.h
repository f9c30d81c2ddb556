#pragma once

#include "net/HttpRequestBase.h"

// The diamond packs of the distribution channel ("diamondList").
class HttpGetDiamondListRequest : public HttpRequestBase {
 public:
  static constexpr const char* kAction = "diamondList";

  static HttpGetDiamondListRequest* create() { return engine::createAndInit<HttpGetDiamondListRequest>(); }

  void onHttpRequest(engine::Ref* target, HttpHandler handler) override;
  void onHttpResponse(engine::HttpClient* client, engine::HttpResponse* response) override;
};
