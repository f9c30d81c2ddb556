#include "net/HttpRankRequest.h"

#include "Protocol.pb.h"
#include "account/UserData.h"
#include "net/HttpRequestSupport.h"

void HttpRankRequest::onHttpRequest(engine::Ref* target, HttpHandler handler) {
  WorldRankRequest message;
  message.set_userid(HttpRequestSupport::userId());
  sendHttpRequest(kAction, &message, target, handler);
}

void HttpRankRequest::onHttpResponse(engine::HttpClient* client, engine::HttpResponse* response) {
  (void)client;
  WorldRankResponse answer;
  if (!readHttpResponse(&answer, response)) return;
  UserData* user = UserData::shareUserData();
  user->weekRanking.clear();
  if (HttpRequestSupport::takeError(this, answer)) return;
  for (const RankPlayerInfo& info : answer.rankusers()) user->addRankPlayerInfo(info, user->weekRanking);
}
