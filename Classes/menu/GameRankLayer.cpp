/*
 * Runs the home screen of the menu: the week's ranking list, the mission, the countdown to the
 * ranking's reset and the buttons that lead elsewhere. init loads the layout and starts two
 * one-second timers, and onShow brings the parts up to date when the layer is shown. A button
 * press ends in onBtnAnimEnd, which opens a dialog or screen directly or sends a request and puts
 * up the waiting overlay. The matching response handler applies the answer, takes the overlay down
 * and then shows an error or the next screen. UserData holds the data these steps share.
 */
#include "menu/GameRankLayer.h"

#include <algorithm>
#include <cstdio>

#include "account/UserData.h"
#include "app/AudioPlayer.h"
#include "app/LocalSettings.h"
#include "app/Utils.h"
#include "config/TextLoader.h"
#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextLabel.h"
#include "game/GameData.h"
#include "game/GameSetLayer.h"
#include "game/ProgressBar.h"
#include "menu/ConfirmDialog.h"
#include "menu/DailySignInLayer.h"
#include "menu/DialogController.h"
#include "menu/EnergyBarLayer.h"
#include "menu/InviteFriendLayer.h"
#include "menu/MenuController.h"
#include "menu/MenuScene.h"
#include "menu/SysMessageLayer.h"
#include "menu/Top10RankLayer.h"
#include "menu/UserInfoDialogLayer.h"
#include "net/HttpChangeNameRequest.h"
#include "net/HttpMessageListRequest.h"
#include "net/HttpNewGameRequest.h"
#include "net/HttpPetPageRequest.h"
#include "net/HttpPreInvite.h"
#include "net/HttpRankLastWeekRequest.h"
#include "net/HttpRefreshRequest.h"
#include "net/HttpSignInListRequest.h"
#include "net/HttpTop10Request.h"
#include "shop/PetShopLayer.h"

namespace {

std::string waitingText() { return TextLoader::shareTextLoader()->getString("waitting_net"); }

// Reads an answer the usual way: a fresh request object applies it.
template <class Request>
engine::RefPtr<Request> readAnswer(engine::HttpClient* client, engine::HttpResponse* response) {
  // The RefPtr keeps the reader alive until the handler has looked at its error text. The handlers
  // take an empty text as success.
  engine::RefPtr<Request> reader(Request::create());
  reader->onHttpResponse(client, response);
  return reader;
}

}  // namespace

// A missing button is skipped, but a missing layout or ranking list makes init fail, because the
// timers and onShow use the list adapter without testing it.
bool GameRankLayer::init() {
  if (!BaseMenuLayer::init()) return false;
  widgets_ = engine::ui::LayoutLoader::loadGroup(kLayout, -2, false);
  if (!widgets_) return false;
  addChild(widgets_, 0, kWidgetsTag);

  for (const char* name : {"ui_button_next", "ui_button_close"})
    if (engine::ui::Widget* button = widget(name))
      button->addTouchEventListener(this, &BaseMenuLayer::onBtnTouch);
  // The invitation button sits beside the others, so the invitation list can be reached.
  for (const char* name : {"ui_button_shezhi", "ui_button_xinxi", "ui_button_shangdian", "ui_botton_why",
                           "ui_button_chengjiu", "ui_button_jiahaoyou"}) {
    if (engine::ui::Widget* button = widget(name)) {
      button->addTouchEventListener(this, &BaseMenuLayer::onBtnTouch);
      // Touch is switched on explicitly for this group only; the next and close buttons above keep
      // the setting they were loaded with.
      button->setTouchEnabled(true);
    }
  }
  if (engine::ui::Widget* signIn = widget("ui_button_chengjiu")) signIn->setVisible(true);

  // Drawn once here so that the first picture does not depend on the timers started below.
  refreshBadges();
  drawRefreshTime(widgets_, UserData::shareUserData()->NextRankCleanTime);

  auto* list = dynamic_cast<engine::ui::ScrollView*>(widget("ui_rank_list"));
  rankAdapter_ = RankListAdapter::create();
  if (!list || !rankAdapter_->init(list, this)) {
    engine::log("GameRankLayer: \"%s\" has no list \"ui_rank_list\"", kLayout);
    return false;
  }

  // Scheduled only after the adapter has been set up, since refreshList calls it without a null
  // check.
  schedule(&GameRankLayer::refreshList, 1.0f);
  // The one-second interval belongs together with the 1000 ms that sheduleRefreshTime takes off
  // per call. Changing one without the other makes the countdown run at the wrong speed.
  schedule(&GameRankLayer::sheduleRefreshTime, 1.0f);
  AudioPlayer::sharePlayer()->playMusic("audios/menubg.mp3", true);
  if (UserData::shareUserData()->BLastWeekRank) RankLastWeekRequest(1);
  return true;
}

// Gives null for a name the layout lacks and before the layout is loaded, so callers test the
// result.
engine::ui::Widget* GameRankLayer::widget(const char* name) const {
  return widgets_ ? widgets_->getWidgetByName(name) : nullptr;
}

// ---- what the layer shows ----

void GameRankLayer::refreshBadges() {
  UserData* user = UserData::shareUserData();
  if (engine::ui::Widget* messages = widget("ui_new_msg_count_bg"))
    messages->setVisible(user->hasNewSystemMessage());
  if (engine::ui::Widget* signIn = widget("ui_new_qiandao")) signIn->setVisible(user->BCheckInAward);
}

// Polling once a second means that no response handler has to tell the badges about a change in
// UserData; they pick it up at the next tick.
void GameRankLayer::refreshList(float dt) {
  (void)dt;
  rankAdapter_->notifyDataChange(false);
  refreshBadges();
}

// Shows the time left in one of three forms: whole days, whole hours, or minutes and seconds. Each
// branch sets the visibility of all four widgets, because the previous call may have used another
// form.
void GameRankLayer::drawRefreshTime(engine::ui::TouchGroup* widgets, int millisecondsLeft) {
  if (!widgets) return;
  auto* big = dynamic_cast<engine::ui::TextLabel*>(widgets->getWidgetByName("refresh_time"));
  auto* minutes = dynamic_cast<engine::ui::TextLabel*>(widgets->getWidgetByName("refresh_time_minute"));
  engine::ui::Widget* days = widgets->getWidgetByName("day_time");
  engine::ui::Widget* hours = widgets->getWidgetByName("hour_time");
  // All four widgets are needed to switch between the forms, so if one is missing nothing is
  // changed.
  if (!big || !minutes || !days || !hours) return;
  // A negative time counts as zero and reads "0:00".
  const int left = std::max(0, millisecondsLeft);
  char text[32];
  if (left >= kDayMs || left >= kHourMs) {
    const bool inDays = left >= kDayMs;
    // Integer division rounds down, so anything short of two full days still reads as 1 day.
    std::snprintf(text, sizeof text, "%d", inDays ? left / kDayMs : left / kHourMs);
    big->setText(text);
    big->setVisible(true);
    days->setVisible(inDays);
    hours->setVisible(!inDays);
    minutes->setVisible(false);
    return;
  }
  // The last hour counts down in minutes and seconds, with no unit picture beside it.
  std::snprintf(text, sizeof text, "%d:%02d", left / 60000, left / 1000 % 60);
  minutes->setText(text);
  minutes->setVisible(true);
  big->setVisible(false);
  days->setVisible(false);
  hours->setVisible(false);
}

void GameRankLayer::sheduleRefreshTime(float dt) {
  (void)dt;
  // The countdown is stored in UserData, not in the layer, so a second timer lowering the same
  // field would make it run too fast.
  UserData* user = UserData::shareUserData();
  // Stops at zero: the next account update brings the new week's time.
  user->NextRankCleanTime = std::max(0, user->NextRankCleanTime - 1000);
  drawRefreshTime(widgets_, user->NextRankCleanTime);
}

// Called on every onShow, so it rebuilds the bar from the current mission. Without a mission the
// text is empty and the bar stands at 0.
void GameRankLayer::showMission() {
  const UserMission* mission = UserData::shareUserData()->mission.get();
  if (auto* text = dynamic_cast<engine::ui::TextLabel*>(widget("ui_text_mission")))
    text->setText(mission ? mission->Content : "");
  engine::ui::Widget* holder = widget("ui_image_mission");
  if (!holder) return;
  // Removes the bar of the previous call; otherwise each showing would lay another one on top.
  holder->removeAllChildrenWithCleanup(true);
  missionBar_ = ProgressBar::create();
  if (!missionBar_ ||
      !missionBar_->initProgress(nullptr, "menuscene/ui_bigbar_front.png", "menuscene/ui_bigbar_mid.png",
                                 "menuscene/ui_bigbar_end.png", 100)) {
    // A bar that could not be set up is dropped here, and the layer goes on without one.
    missionBar_ = nullptr;
    return;
  }
  missionBar_->setPosition(0, 0);
  holder->addChild(missionBar_);
  missionBar_->setValue(mission ? mission->Percent : 0, 0);
  missionBar_->setBarOffY(1);
}

// Everything here can run many times on the same layer, so each step replaces or restarts what an
// earlier showing left behind.
void GameRankLayer::onShow() {
  if (engine::ui::Widget* slot = widget("ui_Energy_bar")) attachEnergyBar(slot);
  showMission();
  if (engine::ui::Widget* play = widget("ui_button_next")) {
    // Restarted from the button's own size, so showing the layer again never stacks the breathing.
    play->stopActionByTag(kBreathTag);
    // The stopped breathing may have left the button at an in-between size, from which the new one
    // would start. The size is left alone while an action tagged Utils::kButtonActionTag is
    // running, since that action may be working on the button.
    if (play->getActionByTag(Utils::kButtonActionTag) == nullptr) play->setScale(1);
    if (engine::Action* breath = Utils::getMenuButtonActiveAction(play)) {
      breath->setTag(kBreathTag);
      play->runAction(breath);
    }
  }
  // The shop button is hidden up to and including tutorial index 13 and appears from 14 on.
  if (engine::ui::Widget* shop = widget("ui_button_shangdian"))
    shop->setVisible(LocalSettings::getTutorialIndex() > 13);

  UserData* user = UserData::shareUserData();
  // The offer is made on each showing for as long as OpenSpecial stays set. Accepting it leads to
  // startSpecialGame.
  if (user->OpenSpecial) {
    if (auto* offer = ConfirmDialog::create(user->OpenSpecialDesc, 2, this)) {
      offer->okCallback = engine::Callback<engine::Ref*>(this, &GameRankLayer::startSpecialGame);
      DialogController::shareData()->pushDialog(offer);
    }
  }
  scheduleOnce(&GameRankLayer::showDailyNoticeLater, 1.0f);
  RefreshRequest(1);
  // The item number is the player's position plus one, so position 4 selects item 5. It is worked
  // out from the ranking held now, without waiting for the refresh requested above.
  rankAdapter_->setItem(user->getUserRankPos(user->getUserId32()) + 1);
}

void GameRankLayer::onClose() {
  // The special-game offer does not outlive the layer's turn on top.
  if (UserData::shareUserData()->OpenSpecial && DialogController::shareData()->getCurrentDialog())
    DialogController::shareData()->popDialog();
}

void GameRankLayer::showDailyNoticeLater(float dt) {
  (void)dt;
  showDailyNotice(this);
}

// ---- buttons ----

void GameRankLayer::onBtnAnimEnd(engine::ui::Widget* pressed) {
  // The widget's name alone decides the action, so these strings must match the layouts exactly;
  // an unknown name does nothing. Some of them, such as "ui_info_btn", sit in list rows and are
  // not registered in init, which is why the adapter is given this layer.
  const std::string& name = pressed->getName();
  if (name == "ui_button_next") {
    pushScreen(createItemShopLayer(), "item shop");
  } else if (name == "ui_button_close") {
    if (auto* exit = ConfirmDialog::create(TextLoader::shareTextLoader()->getString("menu_exit"), 1, this))
      DialogController::shareData()->pushDialog(exit);
  } else if (name == "ui_button_jiahaoyou" || name == "ui_invite_btn") {
    // Every branch that sends a request also calls showWaiting, and the request's handler calls
    // removeWaitNet before it looks for an error. A new request needs both halves, or the overlay
    // would stay up after the answer.
    sendPreInviteRequest(1);
    showWaiting();
  } else if (name == "ui_button_shezhi") {
    if (BaseDialogLayer* settings = createSettingsDialog())
      DialogController::shareData()->pushDialog(settings);
  } else if (name == "ui_button_xinxi") {
    MessageRequest(1);
    showWaiting();
  } else if (name == "ui_botton_why") {
    const UserMission* mission = UserData::shareUserData()->mission.get();
    if (auto* help = ConfirmDialog::create(mission ? mission->Help : "", 0, this))
      DialogController::shareData()->pushDialog(help);
  } else if (name == "ui_button_shangdian") {
    PetShopRequest(1);
    showWaiting();
  } else if (name == "ui_button_chengjiu") {
    sendSignInListRequest(1);
    showWaiting();
  } else if (name == "img_top10") {
    Top10Request(1);
    showWaiting();
  } else if (name == "ui_info_btn") {
    // The tag is used as the index of the record in weekRanking.
    openUserInfo(pressed->getTag());
  } else if (name == "ui_button_write_alias") {
    addInputTextField();
  }
}

void GameRankLayer::keyBackClicked() {
  MenuController* menu = MenuController::shareData();
  MenuScene* scene = MenuScene::shareGameScene();
  // The key is ignored while another layer is current, a dialog is showing or an answer is
  // awaited. takeBackKey is asked last, so a press turned away by the earlier tests never reaches
  // it.
  if (menu->getCurrentLayer() != this) return;
  if (DialogController::shareData()->isDialogShowing(scene->getOwnerScene())) return;
  if (scene->isWaitNetLayer()) return;
  if (!DialogController::shareData()->takeBackKey()) return;

  // Popping the layer may drop the last other reference to it, yet two more of its methods run
  // afterwards. This reference keeps it alive until the function returns.
  engine::RefPtr<GameRankLayer> keep(this);
  // With fewer than two layers there is nothing to go back to, so the player is asked about
  // leaving the game instead.
  if (menu->getLayerCount() < 2) {
    if (auto* exit = ConfirmDialog::create(TextLoader::shareTextLoader()->getString("menu_exit"), 1, this))
      DialogController::shareData()->pushDialog(exit);
  } else {
    menu->pop();
  }
  keyBackDataClear();
  scheduleEnableKeyPad();
}

void GameRankLayer::openUserInfo(int recordIndex) {
  // Allows one card at a time: a second tap is ignored until UserInfoClosed clears the flag.
  if (userInfoOpen_) return;
  const RankList& ranking = UserData::shareUserData()->weekRanking;
  // The ranking can change between drawing a row and tapping it, so the index is checked against
  // the list as it is now, and an empty entry is refused.
  if (recordIndex < 0 || recordIndex >= static_cast<int>(ranking.size()) || !ranking[recordIndex]) return;
  UserInfoDialogLayer* card = UserInfoDialogLayer::create();
  if (!card) return;
  // The card receives the address of the list in UserData, not of a local copy that would vanish
  // when this function returns.
  card->setUser(ranking[recordIndex]->UserId, &ranking);
  card->refreshLayer();
  card->closeCallback = engine::Callback<engine::Ref*>(this, &GameRankLayer::UserInfoClosed);
  DialogController::shareData()->pushDialog(card);
  // Set only after the card has been pushed. An earlier return leaves the flag false, so the next
  // tap can try again.
  userInfoOpen_ = true;
}

void GameRankLayer::UserInfoClosed(engine::Ref* dialog) {
  (void)dialog;
  userInfoOpen_ = false;
}

void GameRankLayer::showError(const std::string& text) {
  if (auto* dialog = ConfirmDialog::create(text)) DialogController::shareData()->pushDialog(dialog);
}

void GameRankLayer::showWaiting() { MenuScene::shareGameScene()->addWaitNet(waitingText()); }

// A null layer is only logged, so callers can pass the result of a create function straight in.
void GameRankLayer::pushScreen(BaseMenuLayer* layer, const char* what) {
  if (layer)
    MenuController::shareData()->push(layer);
  else
    engine::log("GameRankLayer: the %s is not part of the game yet", what);
}

// The layer gets a pointer to the list, so the list must outlive this call. Both callers pass one
// that belongs to UserData.
void GameRankLayer::showTop10Layer(const RankList* list) {
  Top10RankLayer* layer = Top10RankLayer::create();
  if (!layer) return;
  layer->setList(list);
  MenuController::shareData()->push(layer);
}

// ---- requests and answers ----

void GameRankLayer::RefreshRequest(float dt) {
  (void)dt;
  // The float parameter of the request methods is ignored; the 1 that callers pass is neither a
  // count nor a page.
  HttpRefreshRequest::create()->onHttpRequest(
      this, HttpRequestBase::handler(&GameRankLayer::onHttpRefreshRequestResponse));
}

// This request runs in the background on every showing, without an overlay, so a failure goes to
// the log and does not interrupt the player with a dialog.
void GameRankLayer::onHttpRefreshRequestResponse(engine::HttpClient* client, engine::HttpResponse* response) {
  auto reader = readAnswer<HttpRefreshRequest>(client, response);
  if (!reader->getErrorText().empty())
    engine::log("HttpRefreshRequest ERROR: %s", reader->getErrorText().c_str());
}

void GameRankLayer::startSpecialGame(engine::Ref* dialog) {
  (void)dialog;
  // The offer leaves the screen at once; the game scene follows the answer.
  if (DialogController::shareData()->getCurrentDialog()) DialogController::shareData()->removeDialog();
  NewGameRequest(1);
  showWaiting();
}

void GameRankLayer::NewGameRequest(float dt) {
  (void)dt;
  HttpNewGameRequest* request = HttpNewGameRequest::create();
  // Must be set before the request is sent, as it marks the game asked for as a special one.
  request->setSpecial(true);
  request->onHttpRequest(this, HttpRequestBase::handler(&GameRankLayer::onHttpNewGameResponse));
}

void GameRankLayer::onHttpNewGameResponse(engine::HttpClient* client, engine::HttpResponse* response) {
  auto reader = readAnswer<HttpNewGameRequest>(client, response);
  MenuScene::shareGameScene()->removeWaitNet();
  if (!reader->getErrorText().empty()) {
    showError(reader->getErrorText());
    return;
  }
  // Set only once the server has agreed, so a refused request leaves the flag untouched, and
  // before startPlay, so that the game starts with the flag in place.
  GameData::shareData()->setSpecialFlag(true);
  MenuScene::shareGameScene()->startPlay(true);
}

void GameRankLayer::sendSignInListRequest(float dt) {
  (void)dt;
  HttpSignInListRequest::create()->onHttpRequest(
      this, HttpRequestBase::handler(&GameRankLayer::onSignInListResponse));
}

void GameRankLayer::onSignInListResponse(engine::HttpClient* client, engine::HttpResponse* response) {
  auto reader = readAnswer<HttpSignInListRequest>(client, response);
  MenuScene::shareGameScene()->removeWaitNet();
  if (!reader->getErrorText().empty()) {
    showError(reader->getErrorText());
    return;
  }
  // The screen is created only now, after readAnswer has applied the answer, so that it can be
  // built from the new data. The inbox and the pet shop follow the same order.
  pushScreen(createSignInLayer(), "daily sign-in");
}

void GameRankLayer::MessageRequest(float dt) {
  (void)dt;
  HttpMessageListRequest::create()->onHttpRequest(
      this, HttpRequestBase::handler(&GameRankLayer::onHttpMessageResponse));
}

void GameRankLayer::onHttpMessageResponse(engine::HttpClient* client, engine::HttpResponse* response) {
  auto reader = readAnswer<HttpMessageListRequest>(client, response);
  MenuScene::shareGameScene()->removeWaitNet();
  if (!reader->getErrorText().empty()) {
    showError(reader->getErrorText());
    return;
  }
  pushScreen(createMessageLayer(), "inbox");
}

void GameRankLayer::sendPreInviteRequest(float dt) {
  (void)dt;
  HttpPreInvite::create()->onHttpRequest(this,
                                         HttpRequestBase::handler(&GameRankLayer::onHttpPreInviteResponse));
}

void GameRankLayer::onHttpPreInviteResponse(engine::HttpClient* client, engine::HttpResponse* response) {
  // The error text is not looked at here, unlike in the other screen requests: the invitation
  // screen opens either way.
  readAnswer<HttpPreInvite>(client, response);
  MenuScene::shareGameScene()->removeWaitNet();
  // Without the server's list the built-in invitation marks still hold.
  MenuController::shareData()->push(InviteFriendLayer::create());
}

void GameRankLayer::PetShopRequest(float dt) {
  (void)dt;
  HttpPetPageRequest::create()->onHttpRequest(
      this, HttpRequestBase::handler(&GameRankLayer::onHttpPetShopResponse));
}

void GameRankLayer::onHttpPetShopResponse(engine::HttpClient* client, engine::HttpResponse* response) {
  auto reader = readAnswer<HttpPetPageRequest>(client, response);
  MenuScene::shareGameScene()->removeWaitNet();
  if (!reader->getErrorText().empty()) {
    showError(reader->getErrorText());
    return;
  }
  pushScreen(createPetShopLayer(), "pet shop");
}

void GameRankLayer::Top10Request(float dt) {
  (void)dt;
  HttpTop10Request::create()->onHttpRequest(this,
                                            HttpRequestBase::handler(&GameRankLayer::onHttpTop10Response));
}

void GameRankLayer::onHttpTop10Response(engine::HttpClient* client, engine::HttpResponse* response) {
  auto reader = readAnswer<HttpTop10Request>(client, response);
  MenuScene::shareGameScene()->removeWaitNet();
  if (!reader->getErrorText().empty()) {
    showError(reader->getErrorText());
    return;
  }
  showTop10Layer(&UserData::shareUserData()->top10Ranking);
}

// Puts up the overlay itself because init calls it directly, without the button code that does so
// for the other requests. A caller must not add a second showWaiting.
void GameRankLayer::RankLastWeekRequest(float dt) {
  (void)dt;
  HttpRankLastWeekRequest::create()->onHttpRequest(
      this, HttpRequestBase::handler(&GameRankLayer::onHttpRankLastWeekResponse));
  showWaiting();
}

void GameRankLayer::onHttpRankLastWeekResponse(engine::HttpClient* client, engine::HttpResponse* response) {
  auto reader = readAnswer<HttpRankLastWeekRequest>(client, response);
  MenuScene::shareGameScene()->removeWaitNet();
  if (!reader->getErrorText().empty()) {
    // Not asked again this run.
    UserData::shareUserData()->BLastWeekRank = false;
    showError(reader->getErrorText());
    return;
  }
  showTop10Layer(&UserData::shareUserData()->lastWeekRanking);
}

// ---- the signature ----

void GameRankLayer::addInputTextField() {
  // The box is created on first use and then kept. If creation fails, the pointer stays null and
  // the next press tries again.
  if (!signEditBox_) {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    signEditBox_ =
        engine::ui::TextEntryBox::create(engine::Size(visible.width - 100, 60), "misc/green_edit.png");
    if (!signEditBox_) return;
    // Placed far below the visible area: the box is there to bring up the keyboard and report the
    // typing, not to be seen.
    signEditBox_->setPosition(0, -1000);
    signEditBox_->setFont("SongTypeFont", 25);
    signEditBox_->setPlaceHolder("Name:");
    signEditBox_->setMaxLength(11);
    signEditBox_->setReturnType(engine::ui::TextEntryBox::ReturnType::Done);
    // From here on the editBox methods below receive the events: beginning clears the typed text,
    // each change replaces it, and the end sends it.
    signEditBox_->setDelegate(this);
    addChild(signEditBox_);
  }
  signEditBox_->setEnabled(true);
  signEditBox_->setTouchEnabled(true);
  signEditBox_->openKeyboard();
}

void GameRankLayer::editBoxEditingDidBegin(engine::ui::TextEntryBox* box) {
  (void)box;
  engine::log("GameRankLayer: signature editing began");
  // Starts empty, so closing the keyboard without typing leaves nothing to send, and text from an
  // earlier edit cannot be sent again.
  typedSign_.clear();
}

void GameRankLayer::editBoxTextChanged(engine::ui::TextEntryBox* box, const std::string& text) {
  (void)box;
  // Kept until the typing ends: one change per finished text, not per key.
  typedSign_ = text;
}

void GameRankLayer::editBoxEditingDidEnd(engine::ui::TextEntryBox* box) {
  (void)box;
  engine::log("GameRankLayer: signature editing ended");
  // Taking the text out and clearing the member means that a second end event would find it empty
  // and send nothing. The explicit clear is needed because a moved-from string has no guaranteed
  // content.
  const std::string text = std::move(typedSign_);
  typedSign_.clear();
  if (text.empty()) return;
  MenuScene::shareGameScene()->addWaitNet(waitingText());
  // Must be stored before ChangeSignRequest, which reads the new name from here and not from a
  // parameter.
  UserData::shareUserData()->pendingSign = text;
  ChangeSignRequest(1);
}

// Only logs, because the name is sent when editing ends; sending here as well could make two
// requests out of one edit.
void GameRankLayer::editBoxReturn(engine::ui::TextEntryBox* box) {
  (void)box;
  engine::log("GameRankLayer: signature return");
}

void GameRankLayer::ChangeSignRequest(float dt) {
  (void)dt;
  HttpChangeNameRequest* request = HttpChangeNameRequest::create();
  request->setNickname(UserData::shareUserData()->pendingSign);
  request->onHttpRequest(this, HttpRequestBase::handler(&GameRankLayer::onHttpChangeSignResponse));
}

void GameRankLayer::onHttpChangeSignResponse(engine::HttpClient* client, engine::HttpResponse* response) {
  auto reader = readAnswer<HttpChangeNameRequest>(client, response);
  MenuScene::shareGameScene()->removeWaitNet();
  if (!reader->getErrorText().empty()) {
    showError(reader->getErrorText());
    return;
  }
  UserData* user = UserData::shareUserData();
  // The new name becomes the current one only after the server has accepted it. On an error the
  // handler has already returned, and Sign keeps its old value.
  user->Sign = user->pendingSign;
}

void GameRankLayer::attachEnergyBar(engine::ui::Widget* slot) {
  // Taken from whichever screen showed it last; that also restarts its timers.
  EnergyBarLayer* bar = EnergyBarLayer::shareEnergyBarLayer();
  if (!bar) {
    engine::log("GameRankLayer: the heart bar could not be made");
    return;
  }
  // The bar is shared between screens, so its position is set again in case the last one had
  // placed it elsewhere.
  bar->setPosition(0, 0);
  slot->addChild(bar);
}

// ---- screens of other parts of the menu --------------------------------------
// The screens the home layer leads to.

BaseMenuLayer* GameRankLayer::createItemShopLayer() { return MenuController::shareData()->createItemShop(); }
// Returns a dialog, so it goes to the DialogController, whereas the layers made by its neighbours
// go onto the MenuController's stack through pushScreen.
BaseDialogLayer* GameRankLayer::createSettingsDialog() { return GameSetLayer::create(); }
BaseMenuLayer* GameRankLayer::createMessageLayer() { return SysMessageLayer::create(); }
BaseMenuLayer* GameRankLayer::createPetShopLayer() { return PetShopLayer::create(); }
BaseMenuLayer* GameRankLayer::createSignInLayer() { return DailySignInLayer::create(); }
