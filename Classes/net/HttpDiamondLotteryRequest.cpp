#include "net/HttpDiamondLotteryRequest.h"

#include "Protocol.pb.h"
#include "net/HttpRequestSupport.h"

void HttpDiamondLotteryRequest::onHttpRequest(engine::Ref* target, HttpHandler handler) {
  DiamondLotteryRequest message;
  message.set_userid(HttpRequestSupport::userId());
  message.set_isdef(isDef_);
  sendHttpRequest(kAction, &message, target, handler);
}

void HttpDiamondLotteryRequest::onHttpResponse(engine::HttpClient* client, engine::HttpResponse* response) {
  (void)client;
  DiamondLotteryResponse answer;
  if (!readHttpResponse(&answer, response)) return;
  if (HttpRequestSupport::takeError(this, answer)) return;
  HttpRequestSupport::readPetList(answer.petlist());
  petIds.assign(answer.petidlist().begin(), answer.petidlist().end());
  HttpRequestSupport::applyUserInfo(answer.userinfo());
}
