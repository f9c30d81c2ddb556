#pragma once

#include "net/HttpRequestBase.h"

// Orders a diamond pack through the carrier payment of one channel
// ("cudiamond"). Its answer is a diamond order, which the caller reads
// through HttpBuyDiamondRequest.
class HttpBuyCUDiamondRequest : public HttpRequestBase {
 public:
  static constexpr const char* kAction = "cudiamond";

  static HttpBuyCUDiamondRequest* create() { return engine::createAndInit<HttpBuyCUDiamondRequest>(); }

  void onHttpRequest(engine::Ref* target, HttpHandler handler) override;
  void onHttpResponse(engine::HttpClient* client, engine::HttpResponse* response) override;

  void setPackId(int packId) { packId_ = packId; }

 private:
  int packId_ = 0;
};
