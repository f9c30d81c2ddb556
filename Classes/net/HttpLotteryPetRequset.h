#pragma once

#include "net/HttpRequestBase.h"

// One pet draw ("onceLottery").
class HttpLotteryPetRequset : public HttpRequestBase {
 public:
  static constexpr const char* kAction = "onceLottery";

  static HttpLotteryPetRequset* create() { return engine::createAndInit<HttpLotteryPetRequset>(); }

  void onHttpRequest(engine::Ref* target, HttpHandler handler) override;
  void onHttpResponse(engine::HttpClient* client, engine::HttpResponse* response) override;

  void setIsDef(int isDef) { isDef_ = isDef; }

  int petId = 0;  // the pet drawn

 private:
  int isDef_ = 0;
};
