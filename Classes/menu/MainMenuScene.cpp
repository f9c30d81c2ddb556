/*
 * Runs the title screen and carries the player into the menu. Entering picks a route: the first
 * tutorial game, the payment login, binding an account, a stored id, or the login choice. Social
 * login results reach static handlers that store them and set weiboState, which updateWeibo polls
 * and acts on. The routes other than the first game meet in enterMenu, which starts a chain where
 * each good answer sends the next request: login, hearts, gold, diamonds, share message, rank,
 * then the menu. An error stops the chain and brings the start button back.
 */
#include "menu/MainMenuScene.h"

#include <vector>

#include "account/NetData.h"
#include "account/UserData.h"
#include "app/ChannelName.h"
#include "app/LocalSettings.h"
#include "app/MyPurchaseResult.h"
#include "config/PlayerInfo.h"
#include "config/PlayerLoader.h"
#include "config/StringManager.h"
#include "config/TextLoader.h"
#include "engine/2d/LabelTTF.h"
#include "engine/2d/MenuItem.h"
#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/platform/UrlOpener.h"
#include "engine/plugin/SocialManager.h"
#include "game/GameData.h"
#include "menu/BaseMenuLayer.h"
#include "menu/ConfirmDialog.h"
#include "menu/DialogController.h"
#include "menu/MenuController.h"
#include "menu/MenuScene.h"
#include "menu/NickInputDialog.h"
#include "menu/WeiboLoginDialog.h"
#include "net/HttpBindRequest.h"
#include "net/HttpBuyHeartListRequest.h"
#include "net/HttpChangeNameRequest.h"
#include "net/HttpGetDiamondListRequest.h"
#include "net/HttpGetGoldListRequest.h"
#include "net/HttpLoginRequest.h"
#include "net/HttpRankRequest.h"
#include "net/HttpRegistRequest.h"
#include "net/HttpShareMsgRequest.h"

namespace {

// Returns the slot by reference, so one local static serves creating, looking up and clearing the
// title.
MainMenuScene*& instanceSlot() {
  static MainMenuScene* instance = nullptr;
  return instance;
}

std::string text(const char* key) { return TextLoader::shareTextLoader()->getString(key); }

// A tutorial that did not get past its first game starts again.
constexpr int kFirstTutorialGame = 1;
// A stored index up to this one is set back to 1 in init: 7 restarts the tutorial, 11 is kept.
// onEnter then compares the index with 1 to choose the first game.
constexpr int kLastFirstGameStep = 10;

// Hands the response to a new request object of the type that was sent. Callers then ask it for
// its error text, where an empty one means success. The pointer is returned without a retain, so
// it is for use at once, not for keeping.
template <class Request>
Request* readAnswer(engine::HttpClient* client, engine::HttpResponse* response) {
  Request* request = Request::create();
  request->onHttpResponse(client, response);
  return request;
}

}  // namespace

// If creation yields null, the slot stays null and the next call tries again. hasMainMenuScene
// asks without creating anything.
MainMenuScene* MainMenuScene::shareMainMenuScene() {
  MainMenuScene*& instance = instanceSlot();
  if (!instance) {
    instance = engine::createAndInit<MainMenuScene>();
    if (instance) instance->retain();  // the singleton's own reference
  }
  return instance;
}

bool MainMenuScene::hasMainMenuScene() { return instanceSlot() != nullptr; }

// The slot is emptied first, so code that runs during the removal finds no title. The release
// comes last because it gives up the singleton's own reference and may delete the object.
void MainMenuScene::cleanMainMenuScene() {
  MainMenuScene*& instance = instanceSlot();
  if (!instance) return;
  MainMenuScene* old = instance;
  instance = nullptr;
  old->ownerScene_.reset();
  old->removeFromParent();
  old->release();
}

void MainMenuScene::attachPaymentLogin() {
  MyPurchaseResult::hooks().paymentLogin = [](const std::string& id) { onPaymentLogin(id); };
}

// An empty id is ignored. The id is stored before the title is looked up, because
// afterPaymentLogin reads it back from the settings.
void MainMenuScene::onPaymentLogin(const std::string& playerId) {
  if (playerId.empty()) return;
  GameData::shareData()->setPaymentLogin(true);
  LocalSettings::setPlatformId(playerId);
  MainMenuScene*& title = instanceSlot();
  // Before the title was entered the report is only kept: entering goes on from it.
  if (!title || !title->entered_) return;
  MenuScene::shareGameScene()->removeWaitNet();
  title->afterPaymentLogin();
}

// May run more than once on the same object: onEnter calls it again when startMenu_ is null.
// Actions, selectors and children of the earlier run are therefore removed first, or they would be
// there twice.
bool MainMenuScene::init() {
  engine::log("mainmenuScene init");
  if (!engine::Layer::init()) return false;
  // Entered again after the menu: the title is built anew.
  stopAllActions();
  unscheduleAllSelectors();
  removeAllChildrenWithCleanup(true);

  if (getVersionID() == kPaymentLoginVersion) LocalSettings::setPlatformType("CM_GameBase");
  StringManager::sharedManager()->loadStrings("strings/MAIN_CN", 0);
  setKeypadEnabled(true);

  logo_ = engine::Sprite::create("menuscene/logo.png");
  logo_->setAnchorPoint(engine::Vec2(0.5f, 0));
  // The anchor is the bottom centre, so the logo's top stays 30 units below 1280: a logo 200 high
  // gets y 1050 and ends at 1250.
  logo_->setPosition(360, 1280 - logo_->getContentSize().height - 30);
  addChild(logo_, 1);
  runAppear(logo_, 0);

  auto* start =
      engine::MenuItemLabel::create(engine::Sprite::create("menuscene/start.png"),
                                    engine::Callback<engine::Ref*>(this, &MainMenuScene::onNormalBtn));
  startMenu_ = engine::Menu::create({start});
  int index = 1;
  // The first item waits 0.2 seconds and each further one 0.2 more, so the menu appears after the
  // logo, which has no delay.
  for (engine::Node* item : startMenu_->getChildren()) runAppear(item, 0.2f * index++);
  startMenu_->alignItemsHorizontallyWithPadding(75);
  startMenu_->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
  startMenu_->setPosition(360, 180);
  addChild(startMenu_, 1);

  auto* version = engine::LabelTTF::create(text("game_version"), "Marker Felt", 30);
  version->setAnchorPoint(engine::Vec2(1, 0));
  version->setPosition(710, 5);
  addChild(version, 1);

  if (LocalSettings::getTutorialIndex() <= kLastFirstGameStep)
    LocalSettings::setTutorialIndex(kFirstTutorialGame);
  scheduleUpdate();
  return true;
}

// Hides the node and shrinks it to nothing almost at once, so that it isn't seen at full size
// during the delay. It is then shown and grows to scale 1 in half a second, with a bounce at the
// end.
void MainMenuScene::runAppear(engine::Node* node, float delay) {
  auto* bounce = engine::EaseBounceOut::create(engine::ScaleTo::create(0.5f, 1));
  node->runAction(
      engine::Sequence::create({engine::Hide::create(), engine::ScaleTo::create(0.0001f, 0),
                                engine::DelayTime::create(delay), engine::Show::create(), bounce}));
}

void MainMenuScene::onEnter() {
  engine::log("mainmenuScene onEnter1");
  // GotoRankLayer leaves startMenu_ null, so coming back from the menu rebuilds the title before
  // the base class enters it. On a first entry the title is already built.
  if (!startMenu_) init();
  engine::log("mainmenuScene onEnter2");
  engine::Layer::onEnter();
  entered_ = true;

  const bool paymentLogin = getVersionID() == kPaymentLoginVersion;
  // The payment version passes over this branch because its login has to come first;
  // afterPaymentLogin makes the same tutorial check later.
  if (!paymentLogin && LocalSettings::getTutorialIndex() == kFirstTutorialGame) {
    setKeypadEnabled(false);
    // Leaving the title from inside its own entry would pull it from the scene
    // being entered: the first game starts on the next tick.
    runAction(engine::CallFunc::create(this, &MainMenuScene::startFirstGame));
    return;
  }
  engine::log("mainmenuScene onEnter3");
  hideStartMenu();

  if (paymentLogin) {
    engine::log("CM login!");
    if (!GameData::shareData()->isPaymentLogin()) {
      // While this is set, update puts the waiting indicator back whenever it is missing;
      // afterPaymentLogin clears it.
      awaitingPaymentLogin_ = true;
      showWaiting(text("cm_login_msg"));
      return;
    }
    engine::log("mainmenuScene onEnter5");
    afterPaymentLogin();
    return;
  }

  // Polling starts before any authorisation does, so a state set by a handler is acted on at a
  // following 0.2 second tick, outside the social service's own callback.
  schedule(&MainMenuScene::updateWeibo, 0.2f);
  // A mode of 1 or 2 was set earlier by BindSinaWeibo or BindTencentWeibo. The network is
  // authorised as for a login, and getUserResultHandler later uses the mode to tell binding from
  // logging in.
  if (bindMode == 1) {
    LoginSinaWeibo();
    return;
  }
  if (bindMode == 2) {
    LoginTencentWeibo();
    return;
  }
  const std::string platformId = LocalSettings::getPlatformId();
  if (platformId.empty()) {
    engine::log("getVersionID()==%d", getVersionID());
    weiboLoginSchedule(nullptr);
  } else {
    UserData::shareUserData()->platformId = platformId;
    enterMenu();
  }
}

// Actor 0, if there is one, is marked as an enemy and added to the enemy list before play starts.
// The title then cleans itself away, which drops the singleton's reference, so keep holds it until
// this method returns.
void MainMenuScene::startFirstGame() {
  setKeypadEnabled(false);
  if (PlayerInfo* first = PlayerLoader::sharePlayerLoader()->getActorAt(0)) {
    first->isEnemy = true;
    GameData::shareData()->getEnemyPets().emplace_back(first);
  }
  engine::RefPtr<MainMenuScene> keep(this);
  MenuScene::shareGameScene()->startPlay(false);
  cleanMainMenuScene();
}

// Called from onEnter when the login is already known, or from onPaymentLogin when it arrives
// later. The wait flag goes first, so that update does not bring the login message back over what
// follows.
void MainMenuScene::afterPaymentLogin() {
  awaitingPaymentLogin_ = false;
  if (LocalSettings::getTutorialIndex() == kFirstTutorialGame) {
    startFirstGame();
    return;
  }
  UserData::shareUserData()->platformId = LocalSettings::getPlatformId();
  enterMenu();
}

// Ties input to the dialogs on every frame: while one shows on the owner scene, the back key and
// the start menu are off, otherwise both are on. Visibility is left alone, so a menu hidden by
// hideStartMenu stays hidden.
void MainMenuScene::update(float dt) {
  (void)dt;
  // Every report of the payment side takes the indicator down; only the login ends the wait.
  if (awaitingPaymentLogin_ && !MenuScene::shareGameScene()->isWaitNetLayer())
    showWaiting(text("cm_login_msg"));
  if (DialogController::shareData()->isDialogShowing(ownerScene_.get())) {
    setKeypadEnabled(false);
    if (startMenu_) startMenu_->setEnabled(false);
  } else {
    enableKeyPad(nullptr);
  }
}

void MainMenuScene::enableKeyPad(engine::Ref* sender) {
  (void)sender;
  setKeypadEnabled(true);
  if (startMenu_) startMenu_->setEnabled(true);
}

void MainMenuScene::exitGame() { engine::Director::getInstance()->end(); }

// takeBackKey is asked last, so it is not called while the waiting indicator or a dialog is up.
// Input goes off before the exit dialog opens, and closing the dialog turns it on again. If no
// dialog can be made, update restores input on a later frame.
void MainMenuScene::keyBackClicked() {
  if (MenuScene::shareGameScene()->isWaitNetLayer()) return;
  if (DialogController::shareData()->isDialogShowing(ownerScene_.get())) return;
  if (!DialogController::shareData()->takeBackKey()) return;
  setKeypadEnabled(false);
  if (startMenu_) startMenu_->setEnabled(false);
  auto* exit = ConfirmDialog::create(text("menu_exit"), ConfirmDialog::kTypeExit, nullptr);
  if (!exit) return;
  exit->closeCallback = engine::Callback<engine::Ref*>(this, &MainMenuScene::enableKeyPad);
  DialogController::shareData()->pushDialog(ownerScene_.get(), exit);
}

// ---- start menu, messages, waiting ----

void MainMenuScene::showStartMenu() {
  // The menu is null between GotoRankLayer and the next init, and there is nothing to show then.
  if (!startMenu_) return;
  startMenu_->setVisible(true);
  startMenu_->setEnabled(true);
}

void MainMenuScene::hideStartMenu() {
  if (!startMenu_) return;
  startMenu_->setVisible(false);
  startMenu_->setEnabled(false);
}

void MainMenuScene::showMessage(const std::string& message) {
  if (auto* dialog = ConfirmDialog::create(message))
    DialogController::shareData()->pushDialog(ownerScene_.get(), dialog);
}

// The common way out when a request fails. The start menu was hidden when the chain began, so it
// must come back here or the player could not try again; a new try starts from the login, not from
// the link that failed.
void MainMenuScene::chainFailed(const std::string& message) {
  removeWaiting();
  showStartMenu();
  showMessage(message);
}

void MainMenuScene::showWaiting(const std::string& message) {
  MenuScene::shareGameScene()->addWaitNet(message);
}

void MainMenuScene::removeWaiting() { MenuScene::shareGameScene()->removeWaitNet(); }

// ---- guest ----

void MainMenuScene::LoginVisit() {
  // The same word serves as type and as id. Since the stored id is then not empty, a later entry
  // goes straight to the login without offering the choice.
  LocalSettings::setPlatformType("visit");
  LocalSettings::setPlatformId("visit");
  enterMenu();
}

void MainMenuScene::registVisit(engine::Ref* sender) {
  (void)sender;
  LoginVisit();
}

void MainMenuScene::visitWarnning(float dt) {
  (void)dt;
  auto* warning = ConfirmDialog::create(text("visit_login_warnning"), 0, nullptr);
  if (!warning) return;
  // OK goes on as a guest, while closing the warning leads back to the login choice.
  warning->okCallback = engine::Callback<engine::Ref*>(this, &MainMenuScene::registVisit);
  warning->closeCallback = engine::Callback<engine::Ref*>(this, &MainMenuScene::weiboLoginSchedule);
  DialogController::shareData()->pushDialog(ownerScene_.get(), warning);
}

// ---- the login choice ----

void MainMenuScene::weiboLoginSchedule(engine::Ref* sender) {
  (void)sender;
  // The short delay opens the login dialog from a scheduled call, after the callback of a dialog
  // that is just closing has returned.
  scheduleOnce(&MainMenuScene::weiboLogin, 0.1f);
}

void MainMenuScene::weiboLogin(float dt) {
  (void)dt;
  auto* dialog = WeiboLoginDialog::create();
  if (!dialog) return;
  dialog->setCallback(engine::Callback<engine::Ref*>(this, &MainMenuScene::updateWeiboLogin));
  DialogController::shareData()->pushDialog(ownerScene_.get(), dialog);
}

void MainMenuScene::updateWeiboLogin(engine::Ref* sender) {
  // The dialog passes itself as the sender and is read for its choice; a sender of another type is
  // ignored.
  auto* dialog = dynamic_cast<WeiboLoginDialog*>(sender);
  if (!dialog) return;
  switch (dialog->choice) {
    case WeiboLoginDialog::kChoiceSina:
      LoginSinaWeibo();
      break;
    case WeiboLoginDialog::kChoiceTencent:
      LoginTencentWeibo();
      break;
    case WeiboLoginDialog::kChoiceGuest:
      scheduleOnce(&MainMenuScene::visitWarnning, 0.1f);
      break;
    default:
      // Closed without a choice: the start button offers the way in again.
      showStartMenu();
      break;
  }
}

// ---- social login ----

void MainMenuScene::LoginSinaWeibo() {
  engine::log("Authorize SinaWeibo");
  // Stored before the authorisation starts, because updateWeibo reads the type back to decide
  // which network to ask for the user info.
  LocalSettings::setPlatformType("sinaweibo");
  authSinaWeibo();
  showWaiting("SinaWeibo: Authorize...");
}

void MainMenuScene::LoginTencentWeibo() {
  engine::log("Authorize TencentWeibo");
  LocalSettings::setPlatformType("qqweibo");
  authTencentWeibo();
  showWaiting("TencentWeibo: Authorize...");
}

void MainMenuScene::authSinaWeibo() {
  engine::log("authSinaWeibo");
  engine::SocialManager::getInstance()->getService()->authorize(kSinaWeibo,
                                                                &MainMenuScene::authResultHandler);
}

void MainMenuScene::authTencentWeibo() {
  engine::log("authTencentWeibo");
  engine::SocialManager::getInstance()->getService()->authorize(kTencentWeibo,
                                                                &MainMenuScene::authResultHandler);
}

void MainMenuScene::getSinaWeiboUserInfo() {
  engine::log("getSinaWeiboUserInfo");
  engine::SocialManager::getInstance()->getService()->getUserInfo(kSinaWeibo,
                                                                  &MainMenuScene::getUserResultHandler);
}

void MainMenuScene::getTencentWeiboUserInfo() {
  engine::log("getTencentWeiboUserInfo");
  engine::SocialManager::getInstance()->getService()->getUserInfo(kTencentWeibo,
                                                                  &MainMenuScene::getUserResultHandler);
}

// Only one value is held: a state set before updateWeibo has handled the last one replaces it.
void MainMenuScene::SetWeiBoState(int state) {
  engine::log("SetWeiBoState: %d", state);
  weiboState = state;
}

// Only records the outcome; updateWeibo does the work. Cancelling counts as a failure and so leads
// through the same message back to the login choice. States other than success, failure and
// cancelled change nothing.
void MainMenuScene::authResultHandler(int state, int platform, const engine::StringMap& error) {
  (void)error;
  // Reports reach the title only while it exists.
  MainMenuScene* title = instanceSlot();
  const bool weibo = platform == kSinaWeibo || platform == kTencentWeibo;
  if (state == engine::ProtocolSocial::kSuccess) {
    engine::log("Auth OK");
    if (weibo) {
      engine::log("auth SinaWeibo Success!");
      if (title) title->SetWeiBoState(kWeiboAuthorised);
    }
  } else if (state == engine::ProtocolSocial::kFailure || state == engine::ProtocolSocial::kCancelled) {
    engine::log("Auth Failed");
    if (weibo) engine::log("auth SinaWeibo Failed!");
    if (title) title->SetWeiBoState(kWeiboFailed);
  }
}

void MainMenuScene::getUserResultHandler(int state, int platform, const engine::StringMap& user,
                                         const engine::StringMap& error) {
  (void)error;
  MainMenuScene* title = instanceSlot();
  if (!title) return;
  if (state != engine::ProtocolSocial::kSuccess) {
    title->SetWeiBoState(kWeiboFailed);
    return;
  }
  // The two networks give the player's id under different fields. A platform that is neither of
  // them ends here with the state unchanged.
  const char* field = platform == kSinaWeibo ? "idstr" : platform == kTencentWeibo ? "name" : nullptr;
  if (!field) return;
  auto found = user.find(field);
  if (found == user.end() || found->second.empty()) return;
  const std::string& id = found->second;
  const char* network = platform == kSinaWeibo ? "sinaweibo" : "qqweibo";
  engine::log(platform == kSinaWeibo ? "SinaWeibo id: %s" : "TencentWeibo id: %s", id.c_str());
  // When binding to this network, the id goes into the bind fields and the stored platform id
  // stays as it was. Otherwise it becomes the stored login, which enterMenu then uses.
  if (title->bindMode == platform) {
    UserData::shareUserData()->bindPlatformName = network;
    UserData::shareUserData()->bindPlatformId = id;
    title->SetWeiBoState(kWeiboBind);
  } else {
    LocalSettings::setPlatformType(network);
    LocalSettings::setPlatformId(id);
    title->SetWeiBoState(kWeiboLogin);
  }
}

void MainMenuScene::shareResultHandler(int state, int platform, const engine::StringMap& user,
                                       const engine::StringMap& error) {
  (void)platform;
  (void)user;
  if (state == engine::ProtocolSocial::kSuccess) {
    engine::log("share ok");
  } else if (state == engine::ProtocolSocial::kFailure) {
    engine::log("share failed");
    auto message = error.find("error_msg");
    const std::string title = text("share_failed");
    const bool told = message != error.end() && !message->second.empty();
    // An error_msg of "timeout" gives the share_failed text, a line break and then "timeout"; with
    // an empty or absent one the first text stands alone.
    auto* box = ConfirmDialog::create(told ? title + "\n" + message->second : title);
    if (!box) return;
    // The box goes on the running scene instead of the title's own, so a failed share can be told
    // without a title. With no running scene it is not shown.
    if (engine::Scene* running = engine::Director::getInstance()->getRunningScene())
      DialogController::shareData()->pushDialog(running, box);
  }
}

// Turns the state left by the handlers into the next step. Each case handled here also replaces
// the state, so that the following tick does not do the same step again.
void MainMenuScene::updateWeibo(float dt) {
  (void)dt;
  switch (weiboState) {
    case kWeiboAuthorised: {
      // Set before the request: if the answer comes during the call, the state its handler sets is
      // not overwritten here. The bind case keeps the same order.
      SetWeiBoState(kWeiboWaiting);
      const std::string type = LocalSettings::getPlatformType();
      if (type == "sinaweibo") {
        getSinaWeiboUserInfo();
      } else if (type == "qqweibo") {
        getTencentWeiboUserInfo();
      }
      break;
    }
    case kWeiboBind:
      SetWeiBoState(kWeiboWaiting);
      sendHttpBindRequest(0);
      showWaiting("BindSinaWeibo...");
      break;
    case kWeiboLogin:
      // Taken down first because enterMenu puts up its own indicator, which the other order would
      // remove.
      removeWaiting();
      enterMenu();
      SetWeiBoState(kWeiboIdle);
      break;
    case kWeiboFailed: {
      removeWaiting();
      auto* failed = ConfirmDialog::create("Get Weibo Info Fail!");
      if (failed) {
        // OK and close both lead back to the login choice, so neither button leaves the player
        // stuck on the title.
        failed->okCallback = engine::Callback<engine::Ref*>(this, &MainMenuScene::weiboLoginSchedule);
        failed->closeCallback = engine::Callback<engine::Ref*>(this, &MainMenuScene::weiboLoginSchedule);
        DialogController::shareData()->pushDialog(ownerScene_.get(), failed);
      }
      SetWeiBoState(kWeiboIdle);
      break;
    }
    default:
      break;
  }
}

// ---- binding ----

void MainMenuScene::BindSinaWeibo() {
  // Only notes the wish to bind: authorisation starts when onEnter next runs and reads the mode.
  // WeiboLogout sets it to 0, which brings back the normal login route.
  bindMode = 1;
  UserData::shareUserData()->bindPlatformName = "sinaweibo";
}

void MainMenuScene::BindTencentWeibo() {
  bindMode = 2;
  UserData::shareUserData()->bindPlatformName = "qqweibo";
}

void MainMenuScene::WeiboLogout() { bindMode = 0; }

void MainMenuScene::sendHttpBindRequest(float dt) {
  (void)dt;
  HttpBindRequest::create()->onHttpRequest(this,
                                           HttpRequestBase::handler(&MainMenuScene::onHttpBindResponse));
}

void MainMenuScene::onHttpBindResponse(engine::HttpClient* client, engine::HttpResponse* response) {
  auto* answer = readAnswer<HttpBindRequest>(client, response);
  // A failed bind leaves through chainFailed, so the start button is there for going in with the
  // stored login.
  if (!answer->getErrorText().empty()) {
    chainFailed(answer->getErrorText());
    return;
  }
  removeWaiting();
  // Bound: back into the menu with the account as it now is.
  enterMenu();
}

// ---- the login chain ----

void MainMenuScene::enterMenu() { sendHttpLoginRequest(0); }

// First link of the chain. Each link puts up its own waiting text and names the handler that sends
// the next one. The time argument is there for the scheduler's signature and is not used, so
// direct calls pass 0.
void MainMenuScene::sendHttpLoginRequest(float dt) {
  (void)dt;
  showWaiting("Login...");
  HttpLoginRequest::create()->onHttpRequest(this,
                                            HttpRequestBase::handler(&MainMenuScene::onHttpLoginResponse));
}

void MainMenuScene::onHttpLoginResponse(engine::HttpClient* client, engine::HttpResponse* response) {
  auto* answer = readAnswer<HttpLoginRequest>(client, response);
  if (answer->getErrorText().empty()) {
    sendHttpHeartListRequest(0);
    return;
  }
  showStartMenu();
  removeWaiting();
  // An error at this point can also mean that a newer version exists. Any other error is just
  // shown, with the start menu back for another try.
  if (!answer->isNewVersion()) {
    showMessage(answer->getErrorText());
    return;
  }
  downloadUrl = answer->getDownload();
  auto* notice = ConfirmDialog::create(answer->getDesc(), 0, nullptr);
  if (!notice) return;
  notice->okCallback = engine::Callback<engine::Ref*>(this, &MainMenuScene::downloadNewVersion);
  // With 0 the update is optional, and closing the notice goes on with the chain. With another
  // value no close callback is set, so closing leaves the player at the start menu, from where the
  // login is asked again.
  if (answer->getIsForce() == 0)
    notice->closeCallback = engine::Callback<engine::Ref*>(this, &MainMenuScene::cancelDownload);
  DialogController::shareData()->pushDialog(ownerScene_.get(), notice);
}

void MainMenuScene::downloadNewVersion(engine::Ref* sender) {
  (void)sender;
  engine::UrlOpener::open(downloadUrl);
  exitGame();
}

void MainMenuScene::cancelDownload(engine::Ref* sender) {
  (void)sender;
  // onHttpLoginResponse had brought the start menu back, so it is hidden again before the chain
  // goes on; a tap on it would start a second one.
  hideStartMenu();
  sendHttpHeartListRequest(0);
}

void MainMenuScene::sendHttpHeartListRequest(float dt) {
  (void)dt;
  showWaiting("Get Heart List...");
  HttpBuyHeartListRequest::create()->onHttpRequest(
      this, HttpRequestBase::handler(&MainMenuScene::onHttpBuyHeartListResponse));
}

void MainMenuScene::onHttpBuyHeartListResponse(engine::HttpClient* client, engine::HttpResponse* response) {
  auto* answer = readAnswer<HttpBuyHeartListRequest>(client, response);
  if (!answer->getErrorText().empty()) {
    chainFailed(answer->getErrorText());
    return;
  }
  // The indicator is not taken down between links. It goes in onHttpRankResponse at the end, or in
  // chainFailed when a link from here on fails.
  sendHttpGetGoldListRequest(0);
}

void MainMenuScene::sendHttpGetGoldListRequest(float dt) {
  (void)dt;
  showWaiting("Get GoldList...");
  HttpGetGoldListRequest::create()->onHttpRequest(
      this, HttpRequestBase::handler(&MainMenuScene::onHttpGetGoldListResponse));
}

void MainMenuScene::onHttpGetGoldListResponse(engine::HttpClient* client, engine::HttpResponse* response) {
  auto* answer = readAnswer<HttpGetGoldListRequest>(client, response);
  if (!answer->getErrorText().empty()) {
    chainFailed(answer->getErrorText());
    return;
  }
  sendHttpGetDiamondListRequest(0);
}

void MainMenuScene::sendHttpGetDiamondListRequest(float dt) {
  (void)dt;
  showWaiting("Get DiamondList...");
  HttpGetDiamondListRequest::create()->onHttpRequest(
      this, HttpRequestBase::handler(&MainMenuScene::onHttpGetDiamondListResponse));
}

void MainMenuScene::onHttpGetDiamondListResponse(engine::HttpClient* client, engine::HttpResponse* response) {
  auto* answer = readAnswer<HttpGetDiamondListRequest>(client, response);
  if (!answer->getErrorText().empty()) {
    chainFailed(answer->getErrorText());
    return;
  }
  sendHttpGetShareRequest(0);
}

void MainMenuScene::sendHttpGetShareRequest(float dt) {
  (void)dt;
  showWaiting("Get Share Message...");
  HttpShareMsgRequest::create()->onHttpRequest(
      this, HttpRequestBase::handler(&MainMenuScene::onHttpGetShareResponse));
}

void MainMenuScene::onHttpGetShareResponse(engine::HttpClient* client, engine::HttpResponse* response) {
  auto* answer = readAnswer<HttpShareMsgRequest>(client, response);
  if (!answer->getErrorText().empty()) {
    chainFailed(answer->getErrorText());
    return;
  }
  sendGetRank();
}

void MainMenuScene::sendGetRank() { sendHttpRankRequest(0); }

void MainMenuScene::sendHttpRankRequest(float dt) {
  (void)dt;
  showWaiting("Get Normal Rank...");
  HttpRankRequest::create()->onHttpRequest(this,
                                           HttpRequestBase::handler(&MainMenuScene::onHttpRankResponse));
}

void MainMenuScene::onHttpRankResponse(engine::HttpClient* client, engine::HttpResponse* response) {
  auto* answer = readAnswer<HttpRankRequest>(client, response);
  if (!answer->getErrorText().empty()) {
    chainFailed(answer->getErrorText());
    return;
  }
  removeWaiting();
  // Set before the switch, so that menu code run by GotoRankLayer already finds the rank marked as
  // loaded.
  NetData::shareNetData()->rankLoaded = 1;
  GotoRankLayer();
}

void MainMenuScene::GotoRankLayer() {
  // A dialog still sliding away on the title would wait there, paused, for as
  // long as the menu runs (and keep itself alive through its buttons).
  if (ownerScene_) {
    // A copy of the list, because removing a child changes the scene's own list while the loop
    // runs.
    const std::vector<engine::Node*> children = ownerScene_->getChildren();
    for (engine::Node* child : children) {
      auto* dialog = dynamic_cast<BaseDialogLayer*>(child);
      // The dialog that the controller still holds as current is left in place; the others are
      // removed.
      if (dialog && dialog != DialogController::shareData()->getCurrentDialog())
        dialog->removeFromParentAndCleanup(true);
    }
  }
  engine::Director* director = engine::Director::getInstance();
  engine::Scene* menu = MenuScene::scene();
  // Pushing keeps the title's scene below the menu instead of replacing it. The check avoids
  // pushing the menu scene while it is already running.
  if (director->getRunningScene() != menu) director->pushScene(menu);
  MenuController::shareData()->BackToRankLayer();
  unscheduleUpdate();
  // This also ends the weiboState polling, which onEnter starts again when it reaches the social
  // login.
  unscheduleAllSelectors();
  // The null pointer tells the next onEnter to rebuild the title. The old nodes stay until init
  // removes them.
  startMenu_ = nullptr;
}

// ---- start button, registration, nickname ----

void MainMenuScene::onNormalBtn(engine::Ref* sender) {
  (void)sender;
  const std::string platformId = LocalSettings::getPlatformId();
  // Hidden at once, so that a second tap cannot start another login or registration while the
  // first is under way.
  hideStartMenu();
  if (!platformId.empty()) {
    UserData::shareUserData()->platformId = platformId;
    enterMenu();
  } else {
    // With no stored id the start button registers a new player instead of offering the login
    // choice again.
    regist(0);
  }
}

void MainMenuScene::regist(float dt) {
  (void)dt;
  showWaiting("Regist...");
  sendRegist(0);
}

void MainMenuScene::sendRegist(float dt) {
  (void)dt;
  HttpRegistRequest::create()->onHttpRequest(this,
                                             HttpRequestBase::handler(&MainMenuScene::onRegistResponse));
}

void MainMenuScene::onRegistResponse(engine::HttpClient* client, engine::HttpResponse* response) {
  auto* answer = readAnswer<HttpRegistRequest>(client, response);
  // Unlike the links of the login chain, this takes the indicator down on success too, because the
  // player has to type a nickname next.
  removeWaiting();
  if (!answer->getErrorText().empty()) {
    showStartMenu();
    showMessage(answer->getErrorText());
    return;
  }
  // A registered player is a guest: the login that follows says so.
  LocalSettings::setPlatformType("visit");
  if (auto* dialog = NickInputDialog::create(UserData::shareUserData()->Sign))
    DialogController::shareData()->pushDialog(ownerScene_.get(), dialog);
}

void MainMenuScene::sendModifyNickname(float dt) {
  (void)dt;
  showWaiting("Sending nickname modify request...");
  auto* request = HttpChangeNameRequest::create();
  // The nickname is taken from Sign, the same field that fills the input dialog, so the new name
  // must be in it before this is called.
  request->setNickname(UserData::shareUserData()->Sign);
  request->onHttpRequest(this, HttpRequestBase::handler(&MainMenuScene::onModifyNicknameResponse));
}

void MainMenuScene::onModifyNicknameResponse(engine::HttpClient* client, engine::HttpResponse* response) {
  auto* answer = readAnswer<HttpChangeNameRequest>(client, response);
  removeWaiting();
  // The login chain starts only once the name is accepted; after an error the start button is the
  // way on.
  if (!answer->getErrorText().empty()) {
    showStartMenu();
    showMessage(answer->getErrorText());
    return;
  }
  enterMenu();
}
