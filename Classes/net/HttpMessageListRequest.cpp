#include "net/HttpMessageListRequest.h"

#include "Protocol.pb.h"
#include "account/UserMessageData.h"
#include "net/HttpRequestSupport.h"

void HttpMessageListRequest::onHttpRequest(engine::Ref* target, HttpHandler handler) {
  PrivateMessageRequest message;
  message.set_platformid(HttpRequestSupport::platformId());
  message.set_userid(HttpRequestSupport::userId());
  sendHttpRequest(kAction, &message, target, handler);
}

void HttpMessageListRequest::onHttpResponse(engine::HttpClient* client, engine::HttpResponse* response) {
  (void)client;
  PrivateMessageResponse answer;
  if (!readHttpResponse(&answer, response)) return;
  if (HttpRequestSupport::takeError(this, answer)) return;
  UserMessageData::shareMessageData()->readMessageList(answer);
}
