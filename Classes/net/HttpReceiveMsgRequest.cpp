#include "net/HttpReceiveMsgRequest.h"

#include "Protocol.pb.h"
#include "account/UserMessageData.h"
#include "net/HttpRequestSupport.h"

void HttpReceiveMsgRequest::onHttpRequest(engine::Ref* target, HttpHandler handler) {
  AcceptHeartRequest message;
  for (const auto& entry : UserMessageData::shareMessageData()->messages)
    if (entry->received) message.add_messageid(entry->messageId);
  message.set_userid(HttpRequestSupport::userId());
  sendHttpRequest(kAction, &message, target, handler);
}

void HttpReceiveMsgRequest::onHttpResponse(engine::HttpClient* client, engine::HttpResponse* response) {
  (void)client;
  AcceptHeartResponse answer;
  if (!readHttpResponse(&answer, response)) return;
  if (HttpRequestSupport::takeError(this, answer)) return;
  UserMessageData* inbox = UserMessageData::shareMessageData();
  for (int id : answer.messageid()) inbox->delMessage(id);
  HttpRequestSupport::applyUserInfo(answer.userinfo());
}
