#include "net/HttpBuyPKTimesRequest.h"

#include "Protocol.pb.h"
#include "net/HttpRequestSupport.h"

void HttpBuyPKTimesRequest::onHttpRequest(engine::Ref* target, HttpHandler handler) {
  BuyPKTimesRequest message;
  message.set_userid(HttpRequestSupport::userId());
  sendHttpRequest(kAction, &message, target, handler);
}

void HttpBuyPKTimesRequest::onHttpResponse(engine::HttpClient* client, engine::HttpResponse* response) {
  (void)client;
  BuyPKTimesResponse answer;
  if (!readHttpResponse(&answer, response)) return;
  if (HttpRequestSupport::takeError(this, answer)) return;
  HttpRequestSupport::applyUserInfo(answer.userinfo());
}
