#include "net/HttpGiveHeartRequest.h"

#include <ctime>

#include "Protocol.pb.h"
#include "account/UserData.h"
#include "net/HttpRequestSupport.h"

void HttpGiveHeartRequest::onHttpRequest(engine::Ref* target, HttpHandler handler) {
  SendHeartRequest message;
  message.set_userid(HttpRequestSupport::userId());
  message.set_platformid(HttpRequestSupport::platformId());
  message.set_friendplatformid(friendPlatformId_);
  sendHttpRequest(kAction, &message, target, handler);
}

void HttpGiveHeartRequest::onHttpResponse(engine::HttpClient* client, engine::HttpResponse* response) {
  (void)client;
  SendHeartResponse answer;
  if (!readHttpResponse(&answer, response)) return;
  if (HttpRequestSupport::takeError(this, answer)) return;
  recordWait(answer.friendplatformid(), answer.sendtime());
  HttpRequestSupport::applyUserInfo(answer.userinfo());
}

void HttpGiveHeartRequest::recordWait(const std::string& friendPlatformId, int64_t seconds) {
  Friend* friendData = UserData::shareUserData()->getFriendData(friendPlatformId);
  if (!friendData) return;
  friendData->waitSeconds = static_cast<int>(seconds);
  friendData->readyTime = static_cast<int>(std::time(nullptr) + seconds);
}
