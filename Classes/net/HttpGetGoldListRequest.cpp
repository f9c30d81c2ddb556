#include "net/HttpGetGoldListRequest.h"

#include "Protocol.pb.h"
#include "account/NetData.h"
#include "net/HttpRequestSupport.h"

void HttpGetGoldListRequest::onHttpRequest(engine::Ref* target, HttpHandler handler) {
  const GoldListRequest message;
  sendHttpRequest(kAction, &message, target, handler);
}

void HttpGetGoldListRequest::onHttpResponse(engine::HttpClient* client, engine::HttpResponse* response) {
  (void)client;
  GoldListResponse answer;
  if (!readHttpResponse(&answer, response)) return;
  if (HttpRequestSupport::takeError(this, answer)) return;
  NetData* data = NetData::shareNetData();
  data->initGoldList();
  for (const GoldList& pack : answer.goldlist()) data->addGoldList(pack);
}
