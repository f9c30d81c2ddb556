#include "net/HttpPetPageRequest.h"

#include "Protocol.pb.h"
#include "account/UserData.h"
#include "config/PetParam.h"
#include "net/HttpRequestSupport.h"

void HttpPetPageRequest::onHttpRequest(engine::Ref* target, HttpHandler handler) {
  AtkPageRequest message;
  message.set_userid(HttpRequestSupport::userId());
  sendHttpRequest(kAction, &message, target, handler);
}

void HttpPetPageRequest::onHttpResponse(engine::HttpClient* client, engine::HttpResponse* response) {
  (void)client;
  AtkPageResponse answer;
  if (!readHttpResponse(&answer, response)) return;
  if (HttpRequestSupport::takeError(this, answer)) return;
  PetParam* param = PetParam::shareGameParam();
  param->lotteryOncePrice = answer.lotteryonce();
  param->lotteryOnceType = answer.lotteryoncetype();
  param->lotteryTenPrice = answer.lotteryten();
  param->lotteryTenType = answer.lotterytentype();
  const Equip& slots = answer.equiptlist();
  UserData::shareUserData()->IndexUnlock = slots.indexunlock();
  HttpRequestSupport::applyEquippedPets(slots);
  param->equipPrice = slots.equiptmoney();
  param->equipPriceType = slots.moneytype();
  HttpRequestSupport::readPetList(answer.petlist());
}
