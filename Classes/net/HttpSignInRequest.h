/*
 * Declares the request for one award: setAwardId has to come before onHttpRequest, which copies
 * the id into the message; without it the id is 0.
 */
#pragma once

#include "net/HttpRequestBase.h"

// Collects today's sign-in gift ("doCheckInAward").
class HttpSignInRequest : public HttpRequestBase {
 public:
  static constexpr const char* kAction = "doCheckInAward";

  static HttpSignInRequest* create() { return engine::createAndInit<HttpSignInRequest>(); }

  void onHttpRequest(engine::Ref* target, HttpHandler handler) override;
  void onHttpResponse(engine::HttpClient* client, engine::HttpResponse* response) override;

  void setAwardId(int awardId) { awardId_ = awardId; }

 private:
  int awardId_ = 0;
};
