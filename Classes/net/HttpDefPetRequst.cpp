#include "net/HttpDefPetRequst.h"

#include "Protocol.pb.h"
#include "net/HttpRequestSupport.h"

void HttpDefPetRequst::onHttpRequest(engine::Ref* target, HttpHandler handler) {
  DefPageRequest message;
  message.set_userid(HttpRequestSupport::userId());
  sendHttpRequest(kAction, &message, target, handler);
}

void HttpDefPetRequst::onHttpResponse(engine::HttpClient* client, engine::HttpResponse* response) {
  (void)client;
  DefPageResponse answer;
  if (!readHttpResponse(&answer, response)) return;
  HttpRequestSupport::takeError(this, answer);
}
