/*
 * Sends the platform ids of the player and of one friend, then records the wait on that friend in
 * UserData and has the list redrawn. The friend is looked up by the id in the answer, not by the
 * one kept here.
 */
#include "net/HttpRequireHeartRequest.h"

#include <ctime>

#include "Protocol.pb.h"
#include "account/UserData.h"
#include "net/HttpRequestSupport.h"

void HttpRequireHeartRequest::onHttpRequireHeartRequest(engine::Ref* target, HttpHandler handler) {
  HeartBegRequest message;
  message.set_platformid(HttpRequestSupport::platformId());
  message.set_friendplatformid(friendPlatformId_);
  sendHttpRequest(kAction, &message, target, handler);
}

void HttpRequireHeartRequest::onHttpRequireHeartResponse(engine::HttpClient* client,
                                                         engine::HttpResponse* response,
                                                         const std::function<void()>& redrawList) {
  (void)client;
  HeartBegResponse answer;
  if (!readHttpResponse(&answer, response)) return;
  Friend* friendData = UserData::shareUserData()->getFriendData(answer.friendplatformid());
  if (friendData) {
    friendData->asked = true;
    friendData->waitSeconds = static_cast<int>(answer.asktime());
    // An absolute time beside the relative wait: asktime 600 answered at clock 1000 gives 1600.
    friendData->readyTime = static_cast<int>(std::time(nullptr) + answer.asktime());
  }
  // Reached for an unknown friend too; calling an empty std::function would throw.
  if (redrawList) redrawList();
}
