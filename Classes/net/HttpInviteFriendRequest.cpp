#include "net/HttpInviteFriendRequest.h"

#include "Protocol.pb.h"
#include "config/TextLoader.h"
#include "engine/base/Log.h"
#include "net/HttpRequestSupport.h"

void HttpInviteFriendRequest::onHttpRequest(engine::Ref* target, HttpHandler handler) {
  InviteRequest message;
  message.set_platformid(HttpRequestSupport::platformId());
  message.set_friendplatformid(friendPlatformId_);
  message.set_userid(HttpRequestSupport::userId());
  engine::log("send invite request!");
  sendHttpRequest(kAction, &message, target, handler);
}

void HttpInviteFriendRequest::onHttpResponse(engine::HttpClient* client, engine::HttpResponse* response) {
  (void)client;
  InviteResponse answer;
  if (!readHttpResponse(&answer, response)) return;
  if (!answer.result()) {
    engine::log("got invite response FAIL!");
    return;
  }
  engine::log("got invite response SUCCESS!");
  invited_ = true;
  HttpRequestSupport::applyUserInfo(answer.userinfo());
  if (const Notice& notice = successNotice()) notice(getSuccessText());
}

HttpInviteFriendRequest::Notice& HttpInviteFriendRequest::successNotice() {
  static Notice notice;
  return notice;
}

std::string HttpInviteFriendRequest::getSuccessText() {
  return TextLoader::shareTextLoader()->getString("invite_success");
}
