#include "net/HttpRegistRequest.h"

#include "Protocol.pb.h"
#include "account/UserData.h"
#include "account/WireInt.h"
#include "app/LocalSettings.h"
#include "net/HttpRequestSupport.h"

void HttpRegistRequest::onHttpRequest(engine::Ref* target, HttpHandler handler) {
  RegistRequest message;
  message.set_platformid("visit");
  sendHttpRequest(kAction, &message, target, handler);
}

void HttpRegistRequest::onHttpResponse(engine::HttpClient* client, engine::HttpResponse* response) {
  (void)client;
  RegistResponse answer;
  if (!readHttpResponse(&answer, response)) return;
  if (HttpRequestSupport::takeError(this, answer)) return;
  UserData* user = UserData::shareUserData();
  user->userId = WireInt::low32(answer.userid());
  user->platformId = answer.platformid();
  user->Sign = answer.nickname();
  LocalSettings::setPlatformId(answer.platformid());
}
