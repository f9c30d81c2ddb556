#include "net/HttpLuckDrawRequest.h"

#include "Protocol.pb.h"
#include "game/GameData.h"
#include "net/HttpRequestSupport.h"

void HttpLuckDrawRequest::onHttpRequest(engine::Ref* target, HttpHandler handler) {
  LotteryRequest message;
  message.set_userid(HttpRequestSupport::userId());
  message.set_gameid(GameData::shareData()->getNewGameId());
  sendHttpRequest(kAction, &message, target, handler);
}

void HttpLuckDrawRequest::onHttpResponse(engine::HttpClient* client, engine::HttpResponse* response) {
  (void)client;
  LotteryResponse answer;
  if (!readHttpResponse(&answer, response)) return;
  if (HttpRequestSupport::takeError(this, answer)) return;
  times = answer.tmies();
  multiple = answer.multiple();
  goldBase = answer.goldbase();
  needDiamond = answer.needdiamond();
  isLottery = answer.islottery();
  HttpRequestSupport::applyUserInfo(answer.userinfo());
}
