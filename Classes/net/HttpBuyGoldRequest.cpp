#include "net/HttpBuyGoldRequest.h"

#include "Protocol.pb.h"
#include "net/HttpRequestSupport.h"

void HttpBuyGoldRequest::onHttpRequest(engine::Ref* target, HttpHandler handler) {
  BuyGoldRequest message;
  message.set_uid(packId_);
  message.set_userid(HttpRequestSupport::userId());
  sendHttpRequest(kAction, &message, target, handler);
}

void HttpBuyGoldRequest::onHttpResponse(engine::HttpClient* client, engine::HttpResponse* response) {
  (void)client;
  BuyGoldResponse answer;
  if (!readHttpResponse(&answer, response)) return;
  if (HttpRequestSupport::takeError(this, answer)) return;
  HttpRequestSupport::applyUserInfo(answer.userinfo());
}
