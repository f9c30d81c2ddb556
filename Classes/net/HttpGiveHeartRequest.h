#pragma once

#include <cstdint>
#include <string>

#include "net/HttpRequestBase.h"

// Gives a heart to a friend ("send"); the friend can be given the next one
// after the waiting time of the answer.
class HttpGiveHeartRequest : public HttpRequestBase {
 public:
  static constexpr const char* kAction = "send";

  static HttpGiveHeartRequest* create() { return engine::createAndInit<HttpGiveHeartRequest>(); }

  void onHttpRequest(engine::Ref* target, HttpHandler handler) override;
  void onHttpResponse(engine::HttpClient* client, engine::HttpResponse* response) override;

  void setFriendPlatformId(const std::string& id) { friendPlatformId_ = id; }

 private:
  static void recordWait(const std::string& friendPlatformId, int64_t seconds);
  std::string friendPlatformId_;
};
