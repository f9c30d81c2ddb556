/*
 * Sends the user id with the chosen award id and merges the user info of the answer into the
 * account. A server error ends the handling before the merge, leaving the account as it was.
 */
#include "net/HttpSignInRequest.h"

#include "Protocol.pb.h"
#include "net/HttpRequestSupport.h"

void HttpSignInRequest::onHttpRequest(engine::Ref* target, HttpHandler handler) {
  CheckInAwardRequest message;
  message.set_userid(HttpRequestSupport::userId());
  message.set_checkinawardid(awardId_);
  sendHttpRequest(kAction, &message, target, handler);
}

void HttpSignInRequest::onHttpResponse(engine::HttpClient* client, engine::HttpResponse* response) {
  (void)client;
  CheckInAwardResponse answer;
  if (!readHttpResponse(&answer, response)) return;
  if (HttpRequestSupport::takeError(this, answer)) return;
  HttpRequestSupport::applyUserInfo(answer.userinfo());
}
