#include "net/HttpGetDiamondListRequest.h"

#include "Protocol.pb.h"
#include "account/NetData.h"
#include "app/ChannelName.h"
#include "net/HttpRequestSupport.h"

void HttpGetDiamondListRequest::onHttpRequest(engine::Ref* target, HttpHandler handler) {
  DiamondListRequest message;
  message.set_versionid(getVersionID());
  sendHttpRequest(kAction, &message, target, handler);
}

void HttpGetDiamondListRequest::onHttpResponse(engine::HttpClient* client, engine::HttpResponse* response) {
  (void)client;
  DiamondListResponse answer;
  if (!readHttpResponse(&answer, response)) return;
  if (HttpRequestSupport::takeError(this, answer)) return;
  NetData* data = NetData::shareNetData();
  data->initDiamondList();
  for (const DiamondList& pack : answer.diamondlist()) data->addDiamondList(pack);
}
