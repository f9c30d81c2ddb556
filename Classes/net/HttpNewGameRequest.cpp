#include "net/HttpNewGameRequest.h"

#include "Protocol.pb.h"
#include "account/NetData.h"
#include "config/PlayerInfo.h"
#include "game/GameData.h"
#include "game/UserGameItem.h"
#include "net/HttpRequestSupport.h"

void HttpNewGameRequest::onHttpRequest(engine::Ref* target, HttpHandler handler) {
  NewGameRequest message;
  message.set_userid(HttpRequestSupport::userId());
  for (int type : chosenItems()) message.add_useitem(type);
  message.set_isspecial(special_);
  message.set_requestid(GameData::createNewRequestID());
  message.set_pk(false);
  sendHttpRequest(kAction, &message, target, handler);
}

void HttpNewGameRequest::onHttpResponse(engine::HttpClient* client, engine::HttpResponse* response) {
  (void)client;
  NewGameResponse answer;
  if (!readHttpResponse(&answer, response)) return;
  if (HttpRequestSupport::takeError(this, answer)) {
    if (answer.has_errortype()) {
      noPkTimes_ = answer.errortype() == NewGameResponse::ERROR_NO_PK_TIMES;
      pkPrice_ = answer.buypkmoney().money();
      pkMoneyType_ = answer.buypkmoney().moneytype();
    }
    return;
  }
  GameData* data = GameData::shareData();
  data->init();
  data->setNewGameId(answer.newgameid());
  HttpRequestSupport::applyUserInfo(answer.userinfo());
  data->getMyPets().clear();
  for (const PetInfo& pet : answer.attactpets()) data->addMyPet(pet);
  data->getEnemyPets().clear();
  for (const PetInfo& pet : answer.defensepets()) data->addEnemyPet(pet);
  NetData::shareNetData()->newGameReady = 1;
}

std::vector<int> HttpNewGameRequest::chosenItems() {
  // Item 5 includes items 1 to 4, so those are not reported beside it.
  constexpr int kAllInOne = 5;
  UserGameItem* items = UserGameItem::shareUserGameItem();
  std::vector<int> types;
  if (items->isUseItemInGame(kAllInOne)) {
    types.push_back(kAllInOne);
    for (int type = 6; type <= 8; ++type)
      if (items->isUseItemInGame(type)) types.push_back(type);
    return types;
  }
  for (int type = 1; type <= 8; ++type)
    if (items->isUseItemInGame(type)) types.push_back(type);
  return types;
}
