#pragma once

#include <string>

#include "account/RankPlayer.h"
#include "engine/network/HttpClient.h"
#include "engine/network/HttpResponse.h"
#include "engine/ui/TextEntryBox.h"
#include "engine/ui/TouchGroup.h"
#include "menu/BaseMenuLayer.h"
#include "menu/RankListAdapter.h"

class BaseDialogLayer;
class ProgressBar;

// The home of the menu, always at the bottom of the stack: the week's friend
// ranking with the player's own row, the time until the weekly reset, the
// current mission, the heart bar, and the buttons to every other screen.
class GameRankLayer : public BaseMenuLayer, public engine::ui::TextEntryDelegate {
 public:
  static constexpr const char* kLayout = "menuscene/ui_game_rank.json";
  static constexpr int kWidgetsTag = 0;
  static constexpr int kBreathTag = 0x4252;
  static constexpr int kDayMs = 86400000;
  static constexpr int kHourMs = 3600000;

  static GameRankLayer* create() { return engine::createAndInit<GameRankLayer>(); }
  bool init() override;
  void define_type() override { typeName = "GameRankLayer"; }
  void onShow() override;
  void onClose() override;
  void onBtnAnimEnd(engine::ui::Widget* widget) override;
  void keyBackClicked() override;

  // ---- timers (also called directly with 1) ----
  void refreshList(float dt);
  void sheduleRefreshTime(float dt);
  void showDailyNoticeLater(float dt);
  void RefreshRequest(float dt);
  void NewGameRequest(float dt);
  void sendSignInListRequest(float dt);
  void MessageRequest(float dt);
  void sendPreInviteRequest(float dt);
  void PetShopRequest(float dt);
  void Top10Request(float dt);
  void RankLastWeekRequest(float dt);
  void ChangeSignRequest(float dt);

  // ---- answers ----
  void onHttpRefreshRequestResponse(engine::HttpClient* client, engine::HttpResponse* response);
  void onHttpNewGameResponse(engine::HttpClient* client, engine::HttpResponse* response);
  void onSignInListResponse(engine::HttpClient* client, engine::HttpResponse* response);
  void onHttpMessageResponse(engine::HttpClient* client, engine::HttpResponse* response);
  void onHttpPreInviteResponse(engine::HttpClient* client, engine::HttpResponse* response);
  void onHttpPetShopResponse(engine::HttpClient* client, engine::HttpResponse* response);
  void onHttpTop10Response(engine::HttpClient* client, engine::HttpResponse* response);
  void onHttpRankLastWeekResponse(engine::HttpClient* client, engine::HttpResponse* response);
  void onHttpChangeSignResponse(engine::HttpClient* client, engine::HttpResponse* response);

  void startSpecialGame(engine::Ref* dialog);
  void UserInfoClosed(engine::Ref* dialog);
  void addInputTextField();

  // ---- the signature box ----
  void editBoxEditingDidBegin(engine::ui::TextEntryBox* box) override;
  void editBoxEditingDidEnd(engine::ui::TextEntryBox* box) override;
  void editBoxTextChanged(engine::ui::TextEntryBox* box, const std::string& text) override;
  void editBoxReturn(engine::ui::TextEntryBox* box) override;

  // The reset countdown in the four widgets, from milliseconds left.
  static void drawRefreshTime(engine::ui::TouchGroup* widgets, int millisecondsLeft);

  engine::ui::TouchGroup* getWidgets() const { return widgets_; }
  RankListAdapter* getRankAdapter() const { return rankAdapter_.get(); }
  ProgressBar* getMissionBar() const { return missionBar_; }
  engine::ui::TextEntryBox* getSignEditBox() const { return signEditBox_; }
  bool isUserInfoOpen() const { return userInfoOpen_; }

 protected:
  // ---- screens of other parts of the menu ----
  // Each returns the screen its button opens; none while that screen is not
  // part of the game yet (the press is then only logged).
  virtual BaseMenuLayer* createItemShopLayer();
  virtual BaseDialogLayer* createSettingsDialog();
  virtual BaseMenuLayer* createMessageLayer();
  virtual BaseMenuLayer* createPetShopLayer();
  virtual BaseMenuLayer* createSignInLayer();
  // Puts the shared heart bar into its slot.
  virtual void attachEnergyBar(engine::ui::Widget* slot);

 private:
  void refreshBadges();
  void showMission();
  void openUserInfo(int recordIndex);
  void showError(const std::string& text);
  void showWaiting();
  void pushScreen(BaseMenuLayer* layer, const char* what);
  void showTop10Layer(const RankList* list);
  engine::ui::Widget* widget(const char* name) const;

  engine::ui::TouchGroup* widgets_ = nullptr;  // a child, tag 0
  engine::RefPtr<RankListAdapter> rankAdapter_;
  ProgressBar* missionBar_ = nullptr;                // a child of "ui_image_mission"
  engine::ui::TextEntryBox* signEditBox_ = nullptr;  // a child, made on first use
  std::string typedSign_;                            // the box's text while editing
  bool userInfoOpen_ = false;
};
