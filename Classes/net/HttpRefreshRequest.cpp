#include "net/HttpRefreshRequest.h"

#include "Protocol.pb.h"
#include "net/HttpRequestSupport.h"

void HttpRefreshRequest::onHttpRequest(engine::Ref* target, HttpHandler handler) {
  RefreshRequest message;
  message.set_userid(HttpRequestSupport::userId());
  sendHttpRequest(kAction, &message, target, handler);
}

void HttpRefreshRequest::onHttpResponse(engine::HttpClient* client, engine::HttpResponse* response) {
  (void)client;
  RefreshResponse answer;
  if (!readHttpResponse(&answer, response)) return;
  if (HttpRequestSupport::takeError(this, answer)) return;
  HttpRequestSupport::applyUserInfo(answer.userinfo());
}
