#pragma once

#include <functional>
#include <string>

#include "net/HttpRequestBase.h"

// Asks one friend for a heart ("beg"). The answer has no error test; the
// friend is marked asked and the dialog listing the friends redraws.
class HttpRequireHeartRequest : public HttpRequestBase {
 public:
  static constexpr const char* kAction = "beg";

  static HttpRequireHeartRequest* create() { return engine::createAndInit<HttpRequireHeartRequest>(); }

  void onHttpRequireHeartRequest(engine::Ref* target, HttpHandler handler);
  void onHttpRequireHeartResponse(engine::HttpClient* client, engine::HttpResponse* response,
                                  const std::function<void()>& redrawList);

  void setFriendPlatformId(const std::string& id) { friendPlatformId_ = id; }

 private:
  std::string friendPlatformId_;
};
