#include "net/HttpLotteryPetRequset.h"

#include "Protocol.pb.h"
#include "net/HttpRequestSupport.h"

void HttpLotteryPetRequset::onHttpRequest(engine::Ref* target, HttpHandler handler) {
  GoldLotteryRequest message;
  message.set_userid(HttpRequestSupport::userId());
  message.set_isdef(isDef_);
  sendHttpRequest(kAction, &message, target, handler);
}

void HttpLotteryPetRequset::onHttpResponse(engine::HttpClient* client, engine::HttpResponse* response) {
  (void)client;
  GoldLotteryResponse answer;
  if (!readHttpResponse(&answer, response)) return;
  if (HttpRequestSupport::takeError(this, answer)) return;
  HttpRequestSupport::readPetList(answer.petlist());
  petId = answer.petid();
  HttpRequestSupport::applyUserInfo(answer.userinfo());
}
