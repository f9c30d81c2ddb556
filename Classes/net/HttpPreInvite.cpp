#include "net/HttpPreInvite.h"

#include "Protocol.pb.h"
#include "account/NetData.h"
#include "net/HttpRequestSupport.h"

void HttpPreInvite::onHttpRequest(engine::Ref* target, HttpHandler handler) {
  PreInviteRequest message;
  message.set_platformid(HttpRequestSupport::platformId());
  sendHttpRequest(kAction, &message, target, handler);
}

void HttpPreInvite::onHttpResponse(engine::HttpClient* client, engine::HttpResponse* response) {
  (void)client;
  PreInviteResponse answer;
  if (!readHttpResponse(&answer, response)) return;
  NetData::shareNetData()->readPreInvite(answer);
}
