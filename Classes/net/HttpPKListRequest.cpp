#include "net/HttpPKListRequest.h"

#include "Protocol.pb.h"
#include "net/HttpRequestSupport.h"

void HttpPKListRequest::onHttpRequest(engine::Ref* target, HttpHandler handler) {
  getPKListRequest message;
  message.set_userid(HttpRequestSupport::userId());
  sendHttpRequest(kAction, &message, target, handler);
}

void HttpPKListRequest::onHttpResponse(engine::HttpClient* client, engine::HttpResponse* response) {
  (void)client;
  getPKListResponse answer;
  if (!readHttpResponse(&answer, response)) return;
  HttpRequestSupport::takeError(this, answer);
}
