#include "net/HttpNewRequireHeartRequest.h"

#include "Protocol.pb.h"
#include "net/HttpRequestSupport.h"

void HttpNewRequireHeartRequest::onHttpRequireHeartRequest(engine::Ref* target, HttpHandler handler) {
  AskHeartRequest message;
  message.set_userid(HttpRequestSupport::userId());
  sendHttpRequest(kAction, &message, target, handler);
}

void HttpNewRequireHeartRequest::onHttpRequireHeartResponse(engine::HttpClient* client,
                                                            engine::HttpResponse* response) {
  (void)client;
  AskHeartResponse answer;
  if (!readHttpResponse(&answer, response)) return;
  askTime = answer.asktime();
  result = answer.result();
  HttpRequestSupport::takeError(this, answer);
}
