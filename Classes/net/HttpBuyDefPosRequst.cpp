#include "net/HttpBuyDefPosRequst.h"

#include "Protocol.pb.h"
#include "net/HttpRequestSupport.h"

void HttpBuyDefPosRequst::onHttpRequest(engine::Ref* target, HttpHandler handler) {
  DefBuyEquipRequest message;
  message.set_userid(HttpRequestSupport::userId());
  sendHttpRequest(kAction, &message, target, handler);
}

void HttpBuyDefPosRequst::onHttpResponse(engine::HttpClient* client, engine::HttpResponse* response) {
  (void)client;
  DefBuyEquipResponse answer;
  if (!readHttpResponse(&answer, response)) return;
  if (HttpRequestSupport::takeError(this, answer)) return;
  HttpRequestSupport::applyUserInfo(answer.userinfo());
}
