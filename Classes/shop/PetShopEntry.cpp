/*
 * Requests the pet page behind a waiting indicator and opens the pet screen only when the answer
 * carries no error text.
 */
#include "shop/PetShopEntry.h"

#include "config/TextLoader.h"
#include "menu/ConfirmDialog.h"
#include "menu/DialogController.h"
#include "menu/MenuController.h"
#include "menu/MenuScene.h"
#include "net/HttpPetPageRequest.h"
#include "shop/PetShopLayer.h"

void PetShopEntry::open() {
  MenuScene::shareGameScene()->addWaitNet(TextLoader::shareTextLoader()->getString("waitting_net"));
  // The request retains its target until the handler has run.
  HttpPetPageRequest::create()->onHttpRequest(create(),
                                              HttpRequestBase::handler(&PetShopEntry::onHttpPetPageResponse));
}

void PetShopEntry::onHttpPetPageResponse(engine::HttpClient* client, engine::HttpResponse* response) {
  HttpPetPageRequest* reader = HttpPetPageRequest::create();
  reader->onHttpResponse(client, response);
  // Comes before the error check, so neither outcome leaves the indicator up.
  MenuScene::shareGameScene()->removeWaitNet();
  if (!reader->getErrorText().empty()) {
    if (auto* dialog = ConfirmDialog::create(reader->getErrorText()))
      DialogController::shareData()->pushDialog(dialog);
    return;
  }
  // The layer gets no arguments: its init reads prices and pets from PetParam, so it must be
  // created after the answer has been read.
  MenuController::shareData()->push(PetShopLayer::create());
}
