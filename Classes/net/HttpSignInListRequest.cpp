/*
 * Asks for the sign-in cycle by user id, keeps the day count and flag on the request and hands the
 * whole answer to NetData.
 */
#include "net/HttpSignInListRequest.h"

#include "Protocol.pb.h"
#include "account/NetData.h"
#include "net/HttpRequestSupport.h"

void HttpSignInListRequest::onHttpRequest(engine::Ref* target, HttpHandler handler) {
  CheckInListRequest message;
  message.set_userid(HttpRequestSupport::userId());
  sendHttpRequest(kAction, &message, target, handler);
}

void HttpSignInListRequest::onHttpResponse(engine::HttpClient* client, engine::HttpResponse* response) {
  (void)client;
  CheckInListResponse answer;
  if (!readHttpResponse(&answer, response)) return;
  if (HttpRequestSupport::takeError(this, answer)) return;
  // Reached after both checks only; a failed answer leaves the fields as they were.
  checkinDays = answer.checkindays();
  bCheckin = answer.bcheckin();
  NetData::shareNetData()->readSignInList(answer);
}
