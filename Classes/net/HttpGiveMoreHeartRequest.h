#pragma once

#include <string>

#include "net/HttpRequestBase.h"

// Sends a friend more hearts for diamonds ("moreHeart").
class HttpGiveMoreHeartRequest : public HttpRequestBase {
 public:
  static constexpr const char* kAction = "moreHeart";

  static HttpGiveMoreHeartRequest* create() { return engine::createAndInit<HttpGiveMoreHeartRequest>(); }

  void onHttpRequest(engine::Ref* target, HttpHandler handler) override;
  void onHttpResponse(engine::HttpClient* client, engine::HttpResponse* response) override;

  void setFriendPlatformId(const std::string& id) { friendPlatformId_ = id; }

 private:
  std::string friendPlatformId_;
};
