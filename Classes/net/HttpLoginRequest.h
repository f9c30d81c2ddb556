#pragma once

#include <string>

#include "net/HttpRequestBase.h"

class LoginResponse;

// Logs the player in ("login") and agrees the session key: the request goes out
// under the default key with a fresh client half, and only a login the server
// accepted switches to the key built with the server's half. A server asking
// for a newer version refuses the login when it forces the update; otherwise
// the player may go on with this one.
class HttpLoginRequest : public HttpRequestBase {
 public:
  static constexpr const char* kAction = "login";

  static HttpLoginRequest* create() { return engine::createAndInit<HttpLoginRequest>(); }

  void onHttpRequest(engine::Ref* target, HttpHandler handler) override;
  void onHttpResponse(engine::HttpClient* client, engine::HttpResponse* response) override;

  bool isNewVersion() const { return newVersion_; }
  const std::string& getNewVersion() const { return newVersionName_; }
  const std::string& getDownload() const { return download_; }
  const std::string& getDesc() const { return desc_; }
  int getIsForce() const { return isForce_; }

 private:
  static void readLoginContent(const LoginResponse& answer);

  bool newVersion_ = false;
  std::string newVersionName_;
  std::string download_;
  std::string desc_;
  int isForce_ = 0;
};
