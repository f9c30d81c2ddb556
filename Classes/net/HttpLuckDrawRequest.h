#pragma once

#include "net/HttpRequestBase.h"

// One turn of the luck wheel after a special game ("lottery").
class HttpLuckDrawRequest : public HttpRequestBase {
 public:
  static constexpr const char* kAction = "lottery";

  static HttpLuckDrawRequest* create() { return engine::createAndInit<HttpLuckDrawRequest>(); }

  void onHttpRequest(engine::Ref* target, HttpHandler handler) override;
  void onHttpResponse(engine::HttpClient* client, engine::HttpResponse* response) override;

  int times = 0;  // turns left
  int multiple = 0;
  int goldBase = 0;
  int needDiamond = 0;
  bool isLottery = false;
};
