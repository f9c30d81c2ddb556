#include "net/HttpGiveMoreHeartRequest.h"

#include "Protocol.pb.h"
#include "account/UserData.h"
#include "net/HttpRequestSupport.h"

void HttpGiveMoreHeartRequest::onHttpRequest(engine::Ref* target, HttpHandler handler) {
  MoreHeartRequest message;
  message.set_userid(HttpRequestSupport::userId());
  message.set_friendplatformid(friendPlatformId_);
  sendHttpRequest(kAction, &message, target, handler);
}

void HttpGiveMoreHeartRequest::onHttpResponse(engine::HttpClient* client, engine::HttpResponse* response) {
  (void)client;
  MoreHeartResponse answer;
  if (!readHttpResponse(&answer, response)) return;
  if (HttpRequestSupport::takeError(this, answer)) return;
  if (!answer.result()) return;
  UserData* user = UserData::shareUserData();
  user->Diamond = answer.diamond();
  user->topBarRefresh();
}
