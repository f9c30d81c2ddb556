#include "net/HttpRankLastWeekRequest.h"

#include "Protocol.pb.h"
#include "account/UserData.h"
#include "net/HttpRequestSupport.h"

void HttpRankLastWeekRequest::onHttpRequest(engine::Ref* target, HttpHandler handler) {
  LastWeekWorldRankRequest message;
  message.set_userid(HttpRequestSupport::userId());
  sendHttpRequest(kAction, &message, target, handler);
}

void HttpRankLastWeekRequest::onHttpResponse(engine::HttpClient* client, engine::HttpResponse* response) {
  (void)client;
  LastWeekWorldRankResponse answer;
  if (!readHttpResponse(&answer, response)) return;
  UserData* user = UserData::shareUserData();
  user->lastWeekRanking.clear();
  if (HttpRequestSupport::takeError(this, answer)) return;
  for (const RankPlayerInfo& info : answer.rankusers()) user->addRankPlayerInfo(info, user->lastWeekRanking);
}
