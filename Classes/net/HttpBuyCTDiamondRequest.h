#pragma once

#include <string>

#include "net/HttpRequestBase.h"

// Orders a diamond pack through the carrier payment of another channel ("ctdiamond").
class HttpBuyCTDiamondRequest : public HttpRequestBase {
 public:
  static constexpr const char* kAction = "ctdiamond";

  static HttpBuyCTDiamondRequest* create() { return engine::createAndInit<HttpBuyCTDiamondRequest>(); }

  void onHttpRequest(engine::Ref* target, HttpHandler handler) override;
  void onHttpResponse(engine::HttpClient* client, engine::HttpResponse* response) override;

  void setPackId(int packId) { packId_ = packId; }

  bool result = false;
  std::string bookId;
  int rmb = 0;

 private:
  int packId_ = 0;
};
