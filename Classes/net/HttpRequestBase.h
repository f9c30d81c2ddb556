#pragma once

#include <google/protobuf/message_lite.h>

#include <cstddef>
#include <string>

#include "engine/base/Ref.h"
#include "engine/network/HttpClient.h"
#include "engine/network/HttpRequest.h"
#include "engine/network/HttpResponse.h"

// Base of every server request: one HTTP POST of an enciphered message to
// base URL + action + ".action", answered by another enciphered message. An
// exchange uses two objects: one sends, a fresh one reads the answer inside the
// handler. Main thread only.
class HttpRequestBase : public engine::Ref {
 public:
  // A member function of the target taking (client, response).
  using HttpHandler = void (engine::Ref::*)(engine::HttpClient*, engine::HttpResponse*);
  template <class T>
  static HttpHandler handler(void (T::*member)(engine::HttpClient*, engine::HttpResponse*)) {
    return static_cast<HttpHandler>(member);
  }

  static constexpr const char* kBaseUrlSetting = "server_base_url";
  // Optional PEM file (package or writable folder) with the server's own authority.
  static constexpr const char* kCaFileSetting = "server_ca_file";
  // Larger answers fail (the client cuts them off at the same size by default).
  static constexpr std::size_t kMaxAnswerBytes = 4 * 1024 * 1024;

  virtual bool init() { return true; }

  // Builds the request message and sends it; the base version does nothing.
  virtual void onHttpRequest(engine::Ref* target, HttpHandler handler);
  // Reads and applies the answer; the base version does nothing.
  virtual void onHttpResponse(engine::HttpClient* client, engine::HttpResponse* response);

  // POSTs `message` (none: an empty body) to the action; the target is retained
  // until its handler has run.
  void sendHttpRequest(const std::string& action, const google::protobuf::MessageLite* message,
                       engine::Ref* target, HttpHandler handler);
  // Parses the answer into `message`; false when there is no answer, the
  // transfer failed, or the body is no whole number of cipher blocks or above
  // kMaxAnswerBytes (the error text then holds the connection-failure text).
  bool readHttpResponse(google::protobuf::MessageLite* message, engine::HttpResponse* response);

  // Empty on success; the server's error or the connection-failure text.
  const std::string& getErrorText() const { return errorText_; }
  void setErrorText(const std::string& text) { errorText_ = text; }

  // The server address of the deployment settings, ending with '/'.
  static std::string getBaseUrl();
  static void applyTrustedAuthority();

 private:
  std::string errorText_;
};
