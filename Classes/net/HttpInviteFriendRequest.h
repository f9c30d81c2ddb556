#pragma once

#include <functional>
#include <string>

#include "net/HttpRequestBase.h"

// Invites a friend of the social network ("invite"). The answer has no error
// text: a refusal is only logged. An accepted invitation shows the success
// text through the notice the screens install (this layer knows no screen).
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
  // Shows a message to the player; none: the success is only logged.
  using Notice = std::function<void(const std::string& text)>;
  static void setSuccessNotice(Notice notice) { successNotice() = std::move(notice); }

 private:
  static Notice& successNotice();

  std::string friendPlatformId_;
  bool invited_ = false;
};
