#include "net/HttpBindRequest.h"

#include "Protocol.pb.h"
#include "account/UserData.h"
#include "app/LocalSettings.h"
#include "net/HttpRequestSupport.h"

void HttpBindRequest::onHttpRequest(engine::Ref* target, HttpHandler handler) {
  UserData* user = UserData::shareUserData();
  BindRequest message;
  message.set_userid(HttpRequestSupport::userId());
  message.set_platformid(user->bindPlatformId);
  message.set_platformname(user->bindPlatformName);
  sendHttpRequest(kAction, &message, target, handler);
}

void HttpBindRequest::onHttpResponse(engine::HttpClient* client, engine::HttpResponse* response) {
  (void)client;
  BindResponse answer;
  if (!readHttpResponse(&answer, response)) return;
  if (HttpRequestSupport::takeError(this, answer)) {
    LocalSettings::setPlatformType("visit");
    return;
  }
  HttpRequestSupport::applyUserInfo(answer.userinfo());
}
