#pragma once

#include <vector>

#include "net/HttpRequestBase.h"

// Ten pet draws for diamonds ("tenLottery").
class HttpDiamondLotteryRequest : public HttpRequestBase {
 public:
  static constexpr const char* kAction = "tenLottery";

  static HttpDiamondLotteryRequest* create() { return engine::createAndInit<HttpDiamondLotteryRequest>(); }

  void onHttpRequest(engine::Ref* target, HttpHandler handler) override;
  void onHttpResponse(engine::HttpClient* client, engine::HttpResponse* response) override;

  void setIsDef(int isDef) { isDef_ = isDef; }

  std::vector<int> petIds;  // the pets drawn, in order

 private:
  int isDef_ = 0;
};
