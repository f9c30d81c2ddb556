#include "game/GameResultHandoff.h"

#include "engine/base/Log.h"
#include "game/GameData.h"
#include "game/HttpGameResultRequest.h"
#include "game/UserGameItem.h"

GameResultHandoff::Next GameResultHandoff::apply(engine::HttpClient* client, engine::HttpResponse* response,
                                                 std::string* errorText) {
  engine::RefPtr<HttpGameResultRequest> reader(HttpGameResultRequest::create());
  reader->onHttpResponse(client, response);
  UserGameItem::shareUserGameItem()->clearUserGameItem();
  if (!reader->getErrorText().empty()) {
    engine::log("GameScene: result failed: %s", reader->getErrorText().c_str());
    if (errorText) *errorText = reader->getErrorText();
    return Next::Error;
  }
  if (GameData::shareData()->isSpecialFlag()) return Next::LuckDraw;
  return Next::Results;
}
