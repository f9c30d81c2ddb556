#include "net/HttpBuyPetPosRequest.h"

#include "Protocol.pb.h"
#include "config/PetParam.h"
#include "net/HttpRequestSupport.h"

void HttpBuyPetPosRequest::onHttpRequest(engine::Ref* target, HttpHandler handler) {
  EquiptPetRequest message;
  message.set_userid(HttpRequestSupport::userId());
  sendHttpRequest(kAction, &message, target, handler);
}

void HttpBuyPetPosRequest::onHttpResponse(engine::HttpClient* client, engine::HttpResponse* response) {
  (void)client;
  BuyEquiptResponse answer;
  if (!readHttpResponse(&answer, response)) return;
  if (HttpRequestSupport::takeError(this, answer)) return;
  HttpRequestSupport::applyUserInfo(answer.userinfo());
  PetParam* param = PetParam::shareGameParam();
  param->equipPrice = answer.equipmoney();
  param->equipPriceType = answer.moneytype();
}
