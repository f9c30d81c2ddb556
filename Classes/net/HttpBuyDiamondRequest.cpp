#include "net/HttpBuyDiamondRequest.h"

#include "Protocol.pb.h"
#include "app/ChannelName.h"
#include "net/HttpRequestSupport.h"

void HttpBuyDiamondRequest::onHttpRequest(engine::Ref* target, HttpHandler handler) {
  BuyDiamondRequest message;
  message.set_uid(packId_);
  message.set_userid(HttpRequestSupport::userId());
  sendHttpRequest(action(), &message, target, handler);
}

void HttpBuyDiamondRequest::onHttpResponse(engine::HttpClient* client, engine::HttpResponse* response) {
  (void)client;
  BuyDiamondResponse answer;
  if (!readHttpResponse(&answer, response)) return;
  if (HttpRequestSupport::takeError(this, answer)) return;
  result = answer.result();
  bookId = answer.bookid();
  chargeCode = answer.chargecode();
}

std::string HttpBuyDiamondRequest::action() {
  constexpr int kMobileChannel = 7;
  return getVersionID() == kMobileChannel ? "cmdiamond" : "diamond";
}
