#include "net/HttpChangeNameRequest.h"

#include "Protocol.pb.h"
#include "net/HttpRequestSupport.h"

void HttpChangeNameRequest::onHttpRequest(engine::Ref* target, HttpHandler handler) {
  ModifyNicknameRequest message;
  message.set_userid(HttpRequestSupport::userId());
  message.set_nickname(nickname_);
  sendHttpRequest(kAction, &message, target, handler);
}

void HttpChangeNameRequest::onHttpResponse(engine::HttpClient* client, engine::HttpResponse* response) {
  (void)client;
  ModifyNicknameResponse answer;
  if (!readHttpResponse(&answer, response)) return;
  if (HttpRequestSupport::takeError(this, answer)) return;
  HttpRequestSupport::applyUserInfo(answer.userinfo());
}
