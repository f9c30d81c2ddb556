/*
 * Declares the request that equips one pet: setPetId and setSlot have to be called before
 * onHttpRequest copies both values into the message; each is 0 until then.
 */
#pragma once

#include "net/HttpRequestBase.h"

// Puts a pet into a slot ("equipPet").
class HttpUsePetRequest : public HttpRequestBase {
 public:
  static constexpr const char* kAction = "equipPet";

  static HttpUsePetRequest* create() { return engine::createAndInit<HttpUsePetRequest>(); }

  void onHttpRequest(engine::Ref* target, HttpHandler handler) override;
  void onHttpResponse(engine::HttpClient* client, engine::HttpResponse* response) override;

  void setPetId(int petId) { petId_ = petId; }
  void setSlot(int slot) { slot_ = slot; }

 private:
  int petId_ = 0;
  int slot_ = 0;
};
