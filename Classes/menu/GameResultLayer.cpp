/*
 * Builds the result screen, throws the cards of the defeated enemies onto a pile one after
 * another, and holds the buttons back until the total is reached. init fills in the numbers;
 * specialInit then creates the cards and starts their flights. When the last card lands,
 * cardLanded starts its roll, and the end of the roll calls enableButtons. Both exit buttons send
 * the same ranking request and differ in the handler, which changes the screen only after an
 * answer without an error.
 */
#include "menu/GameResultLayer.h"

#include "account/UserData.h"
#include "account/UserMission.h"
#include "app/AudioPlayer.h"
#include "app/Utils.h"
#include "config/TextLoader.h"
#include "engine/2d/LabelTTF.h"
#include "engine/actions/Actions.h"
#include "engine/ui/LayoutLoader.h"
#include "game/GameData.h"
#include "game/ProgressBar.h"
#include "menu/ConfirmDialog.h"
#include "menu/DialogController.h"
#include "menu/EnergyBarLayer.h"
#include "menu/GameResultEnemyCardLayer.h"
#include "menu/MenuController.h"
#include "menu/MenuScene.h"
#include "menu/ResultCelebration.h"
#include "net/HttpRankRequest.h"
#include "shop/LayoutTexts.h"

namespace {

// Where the cards come from, before their jump onto the pile.
constexpr float kCardStartX = 820;
constexpr float kCardStartY = 853;
constexpr float kJumpHeight = 500;

// The answer is parsed by a new request object, not by the one that was sent. The RefPtr keeps it
// alive while the caller reads the result.
template <class Request>
engine::RefPtr<Request> readAnswer(engine::HttpClient* client, engine::HttpResponse* response) {
  engine::RefPtr<Request> reader(Request::create());
  reader->onHttpResponse(client, response);
  return reader;
}

}  // namespace

bool GameResultLayer::init() {
  if (!BaseMenuLayer::init()) return false;
  widgets_ = engine::ui::LayoutLoader::loadGroup(kLayout, kTouchPriority, true);
  if (!widgets_) return false;
  addChild(widgets_);
  setContentSize(widgets_->getRootWidget()->getContentSize());
  engine::ui::Widget* root = widgets_->getRootWidget();
  LayoutTexts::fill(root, {{"caption_score", "result_score"},
                           {"caption_level_bonus", "result_level_bonus"},
                           {"caption_achievement", "result_achievement"},
                           {"caption_experience", "result_experience"},
                           {"caption_gold", "result_gold"},
                           {"mission_caption", "result_mission"}});
  if (engine::ui::Widget* slot = widget("ui_Energy_bar")) attachEnergyBar(slot);

  rankButton_ = widget("ui_yellow_button");
  againButton_ = widget("ui_green_button");
  whyButton_ = widget("ui_botton_why");
  for (engine::ui::Widget* button : {rankButton_, againButton_, whyButton_}) {
    if (!button) continue;
    // Off until enableButtons, so the player can't leave while the cards fly or the total rolls.
    button->setTouchEnabled(false);
    button->addTouchEventListener(this, &BaseMenuLayer::onBtnTouch);
  }
  panel_ = widget("Panel");
  if (panel_) {
    panel_->setTouchEnabled(true);
    panel_->addTouchEventListener(this, &GameResultLayer::endScoreAnim);
  }
  showMission();

  GameData* data = GameData::shareData();
  LayoutTexts::setText(root, "ui_benjufenshu", data->getBaseScoreString());
  LayoutTexts::setText(root, "ui_dengjijiangli", ResultCelebration::printed("%d", data->levelBonus));
  LayoutTexts::setText(root, "ui_chengjiujiangli", ResultCelebration::printed("%d", data->achievementBonus));
  LayoutTexts::setText(root, "ui_jingyanzhi", ResultCelebration::printed("%d", data->experience));
  LayoutTexts::setText(root, "ui_jinbizhi", ResultCelebration::printed("%d", data->getGold()));

  enemyCardAnchor_ = widget("EnemyCard");
  // The widget only marks a place: initEnemyList aims the cards at its position.
  if (enemyCardAnchor_) enemyCardAnchor_->setVisible(false);
  MenuScene::shareGameScene()->setLayerTouchEnable(true);
  RefreshRequest(1);
  return true;
}

engine::ui::Widget* GameResultLayer::widget(const char* name) const {
  return widgets_ ? widgets_->getWidgetByName(name) : nullptr;
}

void GameResultLayer::attachEnergyBar(engine::ui::Widget* slot) {
  // Taken from whichever screen showed it last; that also restarts its timers.
  EnergyBarLayer* bar = EnergyBarLayer::shareEnergyBarLayer();
  if (!bar) return;
  bar->setPosition(0, 0);
  slot->addChild(bar);
}

void GameResultLayer::showMission() {
  engine::ui::Widget* holder = widget("dailyBarImg");
  if (!holder) return;
  const UserMission* mission = UserData::shareUserData()->mission.get();
  missionBar_ = ProgressBar::create();
  if (!missionBar_ ||
      !missionBar_->initProgress(nullptr, "menuscene/ui_bigbar_front.png", "menuscene/ui_bigbar_mid.png",
                                 "menuscene/ui_bigbar_end.png", 100)) {
    // missionBar_ is a plain pointer, so it is cleared when the bar does not become a child of the
    // holder, which would keep it alive.
    missionBar_ = nullptr;
    return;
  }
  missionBar_->setPosition(0, 0);
  holder->addChild(missionBar_);
  missionBar_->setValue(mission ? mission->Percent : 0, 0);
  missionBar_->setBarOffY(1);
  engine::LabelTTF* content = engine::LabelTTF::create(mission ? mission->Content : "", "Arial", 25);
  if (!content) return;
  content->setColor(engine::Color3B(0, 0, 0));
  content->enableStroke(engine::Color3B(0, 0, 0), 2);
  const engine::Size size = holder->getContentSize();
  content->setPosition(size.width / 2, size.height / 2);
  // A long mission is drawn smaller rather than past the bar.
  const float width = content->getContentSize().width;
  // A text 600 wide on a bar 400 wide is scaled by 400 / 600, about 0.67; a shorter text keeps its
  // size.
  if (width > size.width) content->setScale(size.width / width);
  holder->addChild(content, 1);
}

void GameResultLayer::specialInit() {
  BaseMenuLayer::specialInit();
  initEnemyList();
  AudioPlayer::sharePlayer()->playEffect("audios/game_done.mp3");
}

void GameResultLayer::initEnemyList() {
  // Used as the number of cards. Should it exceed the list of defeated enemies, initCard leaves
  // the extra cards without an actor.
  const int count = GameData::shareData()->getDefeatEnemyID();
  const engine::Vec2 anchor = enemyCardAnchor_ ? enemyCardAnchor_->getPosition() : engine::Vec2(360, 735);
  for (int i = 0; i < count; ++i) {
    GameResultEnemyCardLayer* card = GameResultEnemyCardLayer::create();
    // If the card that fails is the last one, lastCard_ stays null and a touch on the panel
    // enables the buttons instead.
    if (!card) continue;
    card->setOwner(this);
    card->initCard(i);
    const engine::Size size = card->getContentSize();
    // Cards are placed by their lower left corner, so half the size is taken off to centre them on
    // the anchor. A 200 by 260 card with the anchor at (360, 735) lands around (260, 605), and the
    // random offset keeps the pile uneven.
    const engine::Vec2 landing(
        anchor.x - size.width / 2 + static_cast<float>(Utils::randomBetweenInt(10, -10)),
        anchor.y - size.height / 2 + static_cast<float>(Utils::randomBetweenInt(10, -10)));
    // Hidden while it waits at the start point; the Show step reveals it when its delay is over.
    card->setVisible(false);
    card->setPosition(kCardStartX - size.width / 2, kCardStartY - size.height / 2);
    widgets_->addChild(card);
    const bool last = i == count - 1;
    // The three parts run together for 0.5 seconds: the jump, two full turns plus a few degrees
    // that remain as a tilt, and a growth to 1.5 in the first third that shrinks back to 1 in the
    // rest.
    auto* flight = engine::Spawn::create(
        {engine::JumpTo::create(kFlightTime, landing, kJumpHeight, 1),
         engine::RotateBy::create(kFlightTime, 720.0f + static_cast<float>(Utils::randomBetweenInt(5, 0))),
         engine::Sequence::create({engine::ScaleTo::create(kFlightTime / 3, 1.5f),
                                   engine::ScaleTo::create(kFlightTime * 2 / 3, 1.0f)})});
    // Card i starts at i * 0.25 seconds and lands half a second later, so neighbouring flights
    // overlap. With 5 cards the last one starts at 1.0 and lands at 1.5.
    std::vector<engine::FiniteTimeAction*> steps = {engine::DelayTime::create(i * kCardInterval),
                                                    engine::Show::create(), flight};
    // Only the last card reports its landing, so a single roll starts, and only when the pile is
    // complete.
    if (last) steps.push_back(engine::CallFuncN::create(this, &GameResultLayer::cardLanded));
    card->runAction(engine::Sequence::create(steps));
    if (last) lastCard_ = card;
  }
  MenuScene::shareGameScene()->setLayerTouchEnable(true);
}

void GameResultLayer::cardLanded(engine::Node* card) {
  if (auto* last = dynamic_cast<GameResultEnemyCardLayer*>(card)) last->showResult();
}

// A skipped roll calls this twice, once from the touch and once from the timer's last call, so it
// must stay harmless to repeat.
void GameResultLayer::enableButtons() {
  buttonsEnabled_ = true;
  for (engine::ui::Widget* button : {rankButton_, againButton_, whyButton_})
    if (button) button->setTouchEnabled(true);
}

void GameResultLayer::endScoreAnim(engine::Ref* sender, engine::ui::TouchEventType type) {
  (void)sender;
  if (type != engine::ui::TouchEventType::Ended) return;
  // With cards, the last one decides whether there is a roll to skip. Without any, no roll would
  // ever enable the buttons, so the touch does it directly.
  if (lastCard_)
    lastCard_->endScoreAnim();
  else
    enableButtons();
}

void GameResultLayer::onBtnAnimEnd(engine::ui::Widget* pressed) {
  const std::string& name = pressed->getName();
  if (pressed == rankButton_) {
    // The wait overlay added here is taken down by readRanking when the answer arrives.
    sendHttpRankRequestToRank(1);
    MenuScene::shareGameScene()->addWaitNet("please wait...");
  } else if (pressed == againButton_) {
    sendHttpRankRequestToShop(1);
    MenuScene::shareGameScene()->addWaitNet("please wait...");
  } else if (name == "ui_botton_why") {
    const UserMission* mission = UserData::shareUserData()->mission.get();
    if (auto* help = ConfirmDialog::create(mission ? mission->Help : "", 0, this))
      DialogController::shareData()->pushDialog(help);
  }
}

void GameResultLayer::sendHttpRankRequestToRank(float dt) {
  (void)dt;
  HttpRankRequest::create()->onHttpRequest(
      this, HttpRequestBase::handler(&GameResultLayer::onHttpRankToRankResponse));
}

void GameResultLayer::sendHttpRankRequestToShop(float dt) {
  (void)dt;
  HttpRankRequest::create()->onHttpRequest(
      this, HttpRequestBase::handler(&GameResultLayer::onHttpRankToShopResponse));
}

bool GameResultLayer::readRanking(engine::HttpClient* client, engine::HttpResponse* response) {
  auto reader = readAnswer<HttpRankRequest>(client, response);
  // Removed before the error check, so that the overlay is gone on both paths. After an error the
  // buttons are still enabled and the player can try again.
  MenuScene::shareGameScene()->removeWaitNet();
  if (reader->getErrorText().empty()) return true;
  if (auto* error = ConfirmDialog::create(reader->getErrorText()))
    DialogController::shareData()->pushDialog(error);
  return false;
}

void GameResultLayer::onHttpRankToRankResponse(engine::HttpClient* client, engine::HttpResponse* response) {
  // Going to another screen may release this layer while its handler is still running; the extra
  // reference holds it until the return.
  engine::RefPtr<GameResultLayer> keep(this);
  if (readRanking(client, response)) MenuController::shareData()->BackToRankLayer();
}

void GameResultLayer::onHttpRankToShopResponse(engine::HttpClient* client, engine::HttpResponse* response) {
  engine::RefPtr<GameResultLayer> keep(this);
  if (readRanking(client, response)) MenuController::shareData()->BackToMenuShopLayer();
}

void GameResultLayer::RefreshRequest(float dt) {
  (void)dt;
  // The heart bar reads the answer: hearts and the time to the next one.
  if (EnergyBarLayer* bar = EnergyBarLayer::shareEnergyBarLayer(false)) bar->RefreshRequest(1);
}
