#include "net/HttpBuyHeartRequest.h"

#include "Protocol.pb.h"
#include "net/HttpRequestSupport.h"

void HttpBuyHeartRequest::onHttpBuyHeartRequest(engine::Ref* target, HttpHandler handler) {
  BuyHeartRequest message;
  message.set_userid(static_cast<int32_t>(HttpRequestSupport::userId()));
  message.set_heartid(heartId_);
  sendHttpRequest(kAction, &message, target, handler);
}

void HttpBuyHeartRequest::onHttpBuyHeartResponse(engine::HttpClient* client, engine::HttpResponse* response) {
  (void)client;
  BuyHeartResponse answer;
  if (!readHttpResponse(&answer, response)) return;
  HttpRequestSupport::takeError(this, answer);
  HttpRequestSupport::applyUserInfo(answer.userinfo());
}
