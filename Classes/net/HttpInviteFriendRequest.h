#pragma once

#include <string>

#include "net/HttpRequestBase.h"

// Invites a friend of the social network ("invite"). The answer has no error
// text: a refusal is only logged. On success the caller shows the success
// text (`getSuccessText`).
class HttpInviteFriendRequest : public HttpRequestBase {
 public:
  static constexpr const char* kAction = "invite";

  static HttpInviteFriendRequest* create() { return engine::createAndInit<HttpInviteFriendRequest>(); }

  void onHttpRequest(engine::Ref* target, HttpHandler handler) override;
  void onHttpResponse(engine::HttpClient* client, engine::HttpResponse* response) override;

  void setFriendPlatformId(const std::string& id) { friendPlatformId_ = id; }
  bool isInvited() const { return invited_; }
  // The message dialog text for an accepted invitation.
  static std::string getSuccessText();

 private:
  std::string friendPlatformId_;
  bool invited_ = false;
};
