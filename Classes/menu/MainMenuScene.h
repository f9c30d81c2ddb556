#pragma once

#include <string>

#include "engine/2d/Layer.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Scene.h"
#include "engine/2d/Sprite.h"
#include "engine/network/HttpClient.h"
#include "engine/plugin/ProtocolIAP.h"

// The title layer: logo, start button and version, and the way in — the
// first tutorial game, the distribution's payment login, the login choice
// (guest, Sina Weibo, Tencent Weibo), guest registration with a nickname,
// binding a social account, and the login chain (login, heart offer, gold
// and diamond packs, share text, weekly ranking) that ends in the menu scene.
// One for the whole run, kept with the scene that shows it.
class MainMenuScene : public engine::Layer {
 public:
  // weiboState values.
  static constexpr int kWeiboIdle = 0;
  static constexpr int kWeiboAuthorised = 2;
  static constexpr int kWeiboWaiting = 4;
  static constexpr int kWeiboLogin = 8;
  static constexpr int kWeiboFailed = 9;
  static constexpr int kWeiboBind = 10;
  // Social platforms of the login and share service.
  static constexpr int kSinaWeibo = 1;
  static constexpr int kTencentWeibo = 2;
  // The distribution that logs in through its payment service.
  static constexpr int kPaymentLoginVersion = 7;

  static MainMenuScene* shareMainMenuScene();
  // Whether the singleton exists, without creating it.
  static bool hasMainMenuScene();
  // Detaches the layer and forgets the singleton.
  static void cleanMainMenuScene();
  // The payment service's login report (distribution 7) may come before the
  // title exists: it is kept and acted on when the title is entered.
  static void attachPaymentLogin();
  static void onPaymentLogin(const std::string& playerId);

  bool init() override;
  void onEnter() override;
  void update(float dt) override;
  void keyBackClicked() override;
  void keyMenuClicked() override {}
  void enableKeyPad(engine::Ref* sender);
  void exitGame();

  // ---- guest ----
  void LoginVisit();
  void registVisit(engine::Ref* sender);
  void visitWarnning(float dt);
  // ---- the login choice and the social login ----
  void weiboLoginSchedule(engine::Ref* sender);
  void weiboLogin(float dt);
  void updateWeiboLogin(engine::Ref* dialog);
  void LoginSinaWeibo();
  void LoginTencentWeibo();
  void authSinaWeibo();
  void authTencentWeibo();
  void getSinaWeiboUserInfo();
  void getTencentWeiboUserInfo();
  void SetWeiBoState(int state);
  int getWeiBoState() const { return weiboState; }
  void updateWeibo(float dt);
  void BindSinaWeibo();
  void BindTencentWeibo();
  void WeiboLogout();
  int getBindMode() const { return bindMode; }
  // The service's reports.
  static void authResultHandler(int state, int platform, const engine::StringMap& error);
  static void getUserResultHandler(int state, int platform, const engine::StringMap& user,
                                   const engine::StringMap& error);
  static void shareResultHandler(int state, int platform, const engine::StringMap& user,
                                 const engine::StringMap& error);

  // ---- the login chain ----
  void enterMenu();
  void sendHttpLoginRequest(float dt);
  void onHttpLoginResponse(engine::HttpClient* client, engine::HttpResponse* response);
  void downloadNewVersion(engine::Ref* sender);
  void cancelDownload(engine::Ref* sender);
  void sendHttpHeartListRequest(float dt);
  void onHttpBuyHeartListResponse(engine::HttpClient* client, engine::HttpResponse* response);
  void sendHttpGetGoldListRequest(float dt);
  void onHttpGetGoldListResponse(engine::HttpClient* client, engine::HttpResponse* response);
  void sendHttpGetDiamondListRequest(float dt);
  void onHttpGetDiamondListResponse(engine::HttpClient* client, engine::HttpResponse* response);
  void sendHttpGetShareRequest(float dt);
  void onHttpGetShareResponse(engine::HttpClient* client, engine::HttpResponse* response);
  void sendGetRank();
  void sendHttpRankRequest(float dt);
  void onHttpRankResponse(engine::HttpClient* client, engine::HttpResponse* response);
  void GotoRankLayer();

  // ---- start button, registration and nickname ----
  void onNormalBtn(engine::Ref* sender);
  void regist(float dt);
  void sendRegist(float dt);
  void onRegistResponse(engine::HttpClient* client, engine::HttpResponse* response);
  void sendModifyNickname(float dt);
  void onModifyNicknameResponse(engine::HttpClient* client, engine::HttpResponse* response);
  // ---- binding ----
  void sendHttpBindRequest(float dt);
  void onHttpBindResponse(engine::HttpClient* client, engine::HttpResponse* response);

  engine::Scene* getOwnerScene() const { return ownerScene_.get(); }
  void setOwnerScene(engine::Scene* scene) { ownerScene_ = scene; }
  engine::Menu* getStartMenu() const { return startMenu_; }
  engine::Sprite* getLogo() const { return logo_; }
  const std::string& getDownloadUrl() const { return downloadUrl; }

 private:
  void runAppear(engine::Node* node, float delay);
  // Step 2 of entering: the first game is the tutorial, played before any login.
  void startFirstGame();
  void afterPaymentLogin();
  void showStartMenu();
  void hideStartMenu();
  void showMessage(const std::string& text);
  // A failed step of the chain: its text shown, the start button back.
  void chainFailed(const std::string& text);
  void showWaiting(const std::string& text);
  void removeWaiting();

  engine::Menu* startMenu_ = nullptr;  // a child; none after leaving for the menu
  engine::Sprite* logo_ = nullptr;     // a child
  // Retained, so coming back to the title finds the same scene even after
  // another scene replaced it; cleanMainMenuScene lets both go.
  engine::RefPtr<engine::Scene> ownerScene_;
  int weiboState = kWeiboIdle;
  std::string downloadUrl;
  int bindMode = -1;
  bool entered_ = false;
  // Distribution 7 before its login: the indicator stays up, whatever else the payment side reports.
  bool awaitingPaymentLogin_ = false;
};
