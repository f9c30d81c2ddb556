#include "net/HttpBuyHeartListRequest.h"

#include "Protocol.pb.h"
#include "account/NetData.h"
#include "engine/base/Log.h"
#include "net/HttpRequestSupport.h"

void HttpBuyHeartListRequest::onHttpRequest(engine::Ref* target, HttpHandler handler) {
  sendHttpRequest(kAction, nullptr, target, handler);
}

void HttpBuyHeartListRequest::onHttpResponse(engine::HttpClient* client, engine::HttpResponse* response) {
  (void)client;
  HeartListResponse answer;
  if (!readHttpResponse(&answer, response)) return;
  const bool failed = HttpRequestSupport::takeError(this, answer);
  // An error answer without an offer keeps the one the shop shows.
  if (!failed || answer.has_heartlist()) NetData::shareNetData()->setHeartOffer(answer.heartlist());
  engine::log("heart data read finish!");
}
