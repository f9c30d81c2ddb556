#include "game/GameResultHandoff.h"

#include "engine/base/Log.h"
#include "game/GameData.h"
#include "game/HttpGameResultRequest.h"
#include "game/UserGameItem.h"

GameResultHandoff::Next GameResultHandoff::apply(engine::HttpClient* client, engine::HttpResponse* response) {
  engine::RefPtr<HttpGameResultRequest> reader(HttpGameResultRequest::create());
  reader->onHttpResponse(client, response);
  UserGameItem::shareUserGameItem()->clearUserGameItem();
  if (!reader->getErrorText().empty()) {
    // A confirm dialog shows the text here with the menus; both of its
    // buttons lead back to the menu.
    engine::log("GameScene: result failed: %s", reader->getErrorText().c_str());
    return Next::Menu;
  }
  if (GameData::shareData()->isSpecialFlag()) {
    engine::log("GameScene: special game finished with %d gold", GameData::shareData()->getGold());
    return Next::LuckDraw;
  }
  return Next::Results;
}
