#include "net/HttpLoginRequest.h"

#include "Protocol.pb.h"
#include "account/UserMessageData.h"
#include "app/LocalSettings.h"
#include "config/GameItemLoader.h"
#include "config/TextLoader.h"
#include "engine/base/Log.h"
#include "net/CIdea.h"
#include "net/HttpRequestSupport.h"

void HttpLoginRequest::onHttpRequest(engine::Ref* target, HttpHandler handler) {
  LoginRequest message;
  message.set_platformid(LocalSettings::getPlatformId());
  message.set_platformname(LocalSettings::getPlatformType());
  message.set_version(TextLoader::shareTextLoader()->getString("game_version"));
  engine::log("get game version: %s", message.version().c_str());
  engine::log("-------------platformname: %s", message.platformname().c_str());
  engine::log("-------------login id: %s", message.platformid().c_str());

  // The server answers a login under the default key; a new client half per
  // login keeps an old session key from ever coming back.
  CIdea* cipher = CIdea::getInstance();
  cipher->setDefaultKey();
  cipher->setClientKey();
  message.set_clientkey(cipher->getClientKeyLong());
  sendHttpRequest(kAction, &message, target, handler);
}

void HttpLoginRequest::onHttpResponse(engine::HttpClient* client, engine::HttpResponse* response) {
  (void)client;
  LoginResponse answer;
  if (!readHttpResponse(&answer, response)) return;
  if (HttpRequestSupport::takeError(this, answer)) {
    if (!answer.has_download()) return;
    newVersion_ = true;
    newVersionName_ = answer.newversion();
    download_ = answer.download();
    desc_ = answer.desc();
    isForce_ = answer.isforce();
    if (isForce_ != 0) return;
  }
  // An answer that did not parse (another key, a broken body) reads as empty;
  // taking it as a login would switch to a session key the server never made.
  if (!answer.has_serverkey()) {
    engine::log("login: the answer carries no server key; not logged in");
    setErrorText(TransportTexts::connectionFailure());
    return;
  }
  readLoginContent(answer);
}

void HttpLoginRequest::readLoginContent(const LoginResponse& answer) {
  HttpRequestSupport::applyUserInfo(answer.userinfo());

  GameItemLoader* items = GameItemLoader::shareGameItemLoader();
  for (const Item& item : answer.itemspve()) items->loadGameItem(0, item);
  items->fixOnlineData(0);
  for (const Item& item : answer.itemspvp()) items->loadGameItem(1, item);
  items->fixOnlineData(1);

  if (answer.has_userpetequip()) HttpRequestSupport::applyEquippedPets(answer.userpetequip());

  UserMessageData* inbox = UserMessageData::shareMessageData();
  for (const std::string& text : answer.content()) inbox->addDailyNotice(text);

  CIdea* cipher = CIdea::getInstance();
  cipher->setServerKey(answer.serverkey());
  cipher->setKey();
}
