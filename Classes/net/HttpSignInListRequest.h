#pragma once

#include "net/HttpRequestBase.h"

// The daily sign-in cycle ("checkinList").
class HttpSignInListRequest : public HttpRequestBase {
 public:
  static constexpr const char* kAction = "checkinList";

  static HttpSignInListRequest* create() { return engine::createAndInit<HttpSignInListRequest>(); }

  void onHttpRequest(engine::Ref* target, HttpHandler handler) override;
  void onHttpResponse(engine::HttpClient* client, engine::HttpResponse* response) override;

  int checkinDays = 0;  // days signed in this cycle
  bool bCheckin = false;
};
