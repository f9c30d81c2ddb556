#pragma once

#include <string>

#include "net/HttpRequestBase.h"

// Renames the player ("modifyNickname").
class HttpChangeNameRequest : public HttpRequestBase {
 public:
  static constexpr const char* kAction = "modifyNickname";

  static HttpChangeNameRequest* create() { return engine::createAndInit<HttpChangeNameRequest>(); }

  void onHttpRequest(engine::Ref* target, HttpHandler handler) override;
  void onHttpResponse(engine::HttpClient* client, engine::HttpResponse* response) override;

  void setNickname(const std::string& nickname) { nickname_ = nickname; }

 private:
  std::string nickname_;
};
