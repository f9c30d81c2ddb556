/*
 * Sends user, pet and slot ids and checks the answer for an error only. The equipped pets in
 * UserData are not changed here; a failure shows in the request's error text.
 */
#include "net/HttpUsePetRequest.h"

#include "Protocol.pb.h"
#include "net/HttpRequestSupport.h"

void HttpUsePetRequest::onHttpRequest(engine::Ref* target, HttpHandler handler) {
  EquiptPetRequest message;
  message.set_userid(HttpRequestSupport::userId());
  message.set_petid(petId_);
  message.set_equiptid(slot_);
  sendHttpRequest(kAction, &message, target, handler);
}

void HttpUsePetRequest::onHttpResponse(engine::HttpClient* client, engine::HttpResponse* response) {
  (void)client;
  EquiptPetReponse answer;
  if (!readHttpResponse(&answer, response)) return;
  HttpRequestSupport::takeError(this, answer);
}
