#pragma once

#include <cstdint>

#include "net/HttpRequestBase.h"

// Asks all friends at once for hearts ("askHeart"); the answer says when the
// player may ask again.
class HttpNewRequireHeartRequest : public HttpRequestBase {
 public:
  static constexpr const char* kAction = "askHeart";

  static HttpNewRequireHeartRequest* create() { return engine::createAndInit<HttpNewRequireHeartRequest>(); }

  void onHttpRequireHeartRequest(engine::Ref* target, HttpHandler handler);
  void onHttpRequireHeartResponse(engine::HttpClient* client, engine::HttpResponse* response);

  int64_t askTime = 0;  // seconds until the player may ask again
  bool result = false;
};
