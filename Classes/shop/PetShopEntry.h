#pragma once

#include "engine/base/Ref.h"
#include "engine/network/HttpClient.h"

// The way into the pet screen from the home layer and the item shop: asks
// for the pet page, then pushes PetShopLayer with what it brought (or shows
// the error text and stays).
class PetShopEntry : public engine::Ref {
 public:
  static PetShopEntry* create() { return engine::createAndInit<PetShopEntry>(); }
  bool init() { return true; }

  // Sends the request with the waiting indicator; the object keeps itself
  // alive until the answer.
  static void open();
  void onHttpPetPageResponse(engine::HttpClient* client, engine::HttpResponse* response);
};
