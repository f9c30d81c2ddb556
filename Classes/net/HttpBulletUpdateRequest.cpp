#include "net/HttpBulletUpdateRequest.h"

#include "Protocol.pb.h"
#include "account/UserData.h"
#include "net/HttpRequestSupport.h"

void HttpBulletUpdateRequest::onHttpRequest(engine::Ref* target, HttpHandler handler) {
  bulletUpRequest message;
  message.set_userid(HttpRequestSupport::userId());
  sendHttpRequest(kAction, &message, target, handler);
}

void HttpBulletUpdateRequest::onHttpResponse(engine::HttpClient* client, engine::HttpResponse* response) {
  (void)client;
  bulletUpResponse answer;
  if (!readHttpResponse(&answer, response)) return;
  UserData* user = UserData::shareUserData();
  // A refusal may leave out the level; an absent value must not reset the account's.
  if (answer.has_bulletlevel()) user->BulletLevel = answer.bulletlevel();
  if (answer.has_nextprice()) user->BulletUpgradeMoney = answer.nextprice();
  if (answer.has_type()) user->BulletUpgradeMoneyType = answer.type();
  HttpRequestSupport::takeError(this, answer);
  HttpRequestSupport::applyUserInfo(answer.userinfo());
}
