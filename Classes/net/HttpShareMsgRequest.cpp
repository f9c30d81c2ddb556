/*
 * Asks for the share text by user id and stores text and link in UserData. An unreadable answer or
 * a server error leaves the earlier values in place.
 */
#include "net/HttpShareMsgRequest.h"

#include "Protocol.pb.h"
#include "account/UserData.h"
#include "net/HttpRequestSupport.h"

void HttpShareMsgRequest::onHttpRequest(engine::Ref* target, HttpHandler handler) {
  ShareRequest message;
  message.set_userid(HttpRequestSupport::userId());
  sendHttpRequest(kAction, &message, target, handler);
}

void HttpShareMsgRequest::onHttpResponse(engine::HttpClient* client, engine::HttpResponse* response) {
  (void)client;
  ShareResponse answer;
  if (!readHttpResponse(&answer, response)) return;
  if (HttpRequestSupport::takeError(this, answer)) return;
  UserData* user = UserData::shareUserData();
  // The text already ends with the link, so shareText is complete without shareLink.
  user->shareText = answer.shareversion() + answer.sharelink();
  user->shareLink = answer.sharelink();
}
