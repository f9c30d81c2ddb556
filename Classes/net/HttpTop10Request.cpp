/*
 * Requests the world ranking and rebuilds the top-ten list in UserData, adding the players in the
 * order of the answer.
 */
#include "net/HttpTop10Request.h"

#include "Protocol.pb.h"
#include "account/UserData.h"
#include "net/HttpRequestSupport.h"

void HttpTop10Request::onHttpRequest(engine::Ref* target, HttpHandler handler) {
  WorldRankRequest message;
  // The top ten are the same for everyone: no user id.
  sendHttpRequest(kAction, &message, target, handler);
}

void HttpTop10Request::onHttpResponse(engine::HttpClient* client, engine::HttpResponse* response) {
  (void)client;
  Top10RankingResponse answer;
  if (!readHttpResponse(&answer, response)) return;
  UserData* user = UserData::shareUserData();
  // Cleared before the error test: a server error leaves the list empty, while an unreadable
  // answer keeps the old one.
  user->top10Ranking.clear();
  if (HttpRequestSupport::takeError(this, answer)) return;
  for (const RankPlayerInfo& info : answer.rankusers()) user->addRankPlayerInfo(info, user->top10Ranking);
}
