#pragma once

#include <string>

#include "net/HttpRequestBase.h"

// Orders a diamond pack ("diamond"; "cmdiamond" on the channel of version id 7);
// the answer brings the order the payment service completes.
class HttpBuyDiamondRequest : public HttpRequestBase {
 public:
  static HttpBuyDiamondRequest* create() { return engine::createAndInit<HttpBuyDiamondRequest>(); }

  void onHttpRequest(engine::Ref* target, HttpHandler handler) override;
  void onHttpResponse(engine::HttpClient* client, engine::HttpResponse* response) override;

  void setPackId(int packId) { packId_ = packId; }
  // The action of the channel this build was made for.
  static std::string action();

  bool result = false;
  std::string bookId;
  std::string chargeCode;

 private:
  int packId_ = 0;
};
