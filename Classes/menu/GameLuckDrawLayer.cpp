/*
 * Runs a wheel of fortune whose result comes from the server. A press starts an endless spin and
 * sends the request; the answer is turned into an angle, and the dial finishes its turn, moves on
 * to that angle and slows down. The result then stays up for a while before ChangeDial puts the
 * second dial in place for further spins. The state goes from Ready through Spinning, Stopping and
 * ShowingResult back to Ready, and presses and the back key act only in Ready. A failed request
 * skips the result and leaves the same dial in place.
 */
#include "menu/GameLuckDrawLayer.h"

#include <algorithm>
#include <cmath>

#include "account/UserData.h"
#include "app/AudioPlayer.h"
#include "app/Utils.h"
#include "config/TextLoader.h"
#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/ui/LayoutLoader.h"
#include "menu/ConfirmDialog.h"
#include "menu/DialogController.h"
#include "menu/MenuController.h"
#include "menu/MenuScene.h"
#include "menu/WidgetText.h"
#include "net/HttpLuckDrawRequest.h"

namespace {

constexpr const char* kSpinSound = "audios/luakdraw.mp3";
constexpr float kDegreesPerSecond = 360 / GameLuckDrawLayer::kTurnTime;
// One more turn, slowing down: 0.2 s per step.
constexpr float kSlowingSteps[] = {206, 103.2f, 25.6f, 12.8f, 6.4f, 3.2f, 1.6f, 0.8f, 0.4f};

// Brings an angle into the range from 0 up to 360. fmod keeps the sign of its input, so -90 stays
// -90 and needs the added turn to become 270; 450 becomes 90.
float positiveAngle(float degrees) {
  float a = std::fmod(degrees, 360.0f);
  return a < 0 ? a + 360 : a;
}

}  // namespace

bool GameLuckDrawLayer::init(int gold) {
  goldBase = gold;
  if (!BaseMenuLayer::init()) return false;
  group_ = engine::ui::LayoutLoader::loadGroup(kLayout, kTouchPriority, true);
  if (!group_) return false;
  group_->setPosition(0, 0);
  addChild(group_);
  engine::ui::Widget* root = group_->getRootWidget();
  for (const char* name : {"close", "select"})
    if (engine::ui::Widget* button = widget(name)) {
      button->addTouchEventListener(this, &BaseMenuLayer::onBtnTouch);
      button->setTouchEnabled(true);
    }
  activeDial = widget("pan_1");
  // Both dials are required at the start, since ChangeDial later uses the second without a check.
  // Other widgets are optional and are tested wherever they are used.
  if (!activeDial || !widget("pan_2")) {
    engine::log("GameLuckDrawLayer: %s lacks its dials", kLayout);
    return false;
  }
  for (const char* name : {"pan_2", "diam", "diam_num", "mul_1", "total_1", "unclose", "unselect"})
    if (engine::ui::Widget* hidden = widget(name)) hidden->setVisible(false);
  WidgetText::caption(root, "title", "luck_title");
  WidgetText::caption(root, "gold_caption", "luck_gold");
  WidgetText::caption(root, "mul_caption", "luck_multiple");
  WidgetText::caption(root, "total_caption", "luck_total");
  WidgetText::caption(root, "prize_caption", "luck_top_prize");
  WidgetText::caption(root, "select", "luck_spin");
  WidgetText::caption(root, "close", "luck_leave");
  showGold();
  AudioPlayer::sharePlayer()->preloadEffect(kSpinSound);
  return true;
}

// Makes the menu the running scene if it isn't yet, then pushes a new wheel on it. Returns null
// when there is no menu scene or the wheel can't be built.
GameLuckDrawLayer* GameLuckDrawLayer::showAfterSpecialGame(int gold) {
  engine::Scene* menu = MenuScene::scene();
  if (!menu) return nullptr;
  engine::Director* director = engine::Director::getInstance();
  if (director->getRunningScene() != menu) director->replaceScene(menu);
  GameLuckDrawLayer* wheel = create(gold);
  if (wheel) MenuController::shareData()->push(wheel);
  return wheel;
}

engine::ui::Widget* GameLuckDrawLayer::widget(const char* name) const {
  return group_ ? group_->getWidgetByName(name) : nullptr;
}

void GameLuckDrawLayer::showGold() {
  WidgetText::setNumber(widget("ui_shangdian_number"), goldBase);
  WidgetText::setNumber(widget("ui_brownnumber_Clone"), goldBase);
  // The top prize is the gold times the wheel's highest multiple: 500 gold with a wheelMax of 10
  // shows 5000.
  WidgetText::setNumber(widget("ui_brownnumber"), goldBase * wheelMax);
}

// Only stores the values. The widgets follow later, in OnDialActionEnd and ChangeDial, so the
// result isn't given away while the dial still turns.
void GameLuckDrawLayer::SetParam(int newMultiple, int newGoldBase, int newNextCost, bool newCanSpin) {
  multiple = newMultiple;
  goldBase = newGoldBase;
  nextCost = newNextCost;
  canSpin = newCanSpin;
}

void GameLuckDrawLayer::keyBackClicked() {
  // A spin's result belongs on the screen: the wheel is left only when ready.
  if (state_ != State::Ready) return;
  BaseMenuLayer::keyBackClicked();
}

// The covers are the exact opposite of the buttons' touch state. When no spin is left, only the
// select button stays covered and the wheel can still be closed.
void GameLuckDrawLayer::setButtonsActive(bool active) {
  if (engine::ui::Widget* select = widget("select")) select->setTouchEnabled(active && canSpin);
  if (engine::ui::Widget* close = widget("close")) close->setTouchEnabled(active);
  if (engine::ui::Widget* cover = widget("unclose")) cover->setVisible(!active);
  if (engine::ui::Widget* cover = widget("unselect")) cover->setVisible(!active || !canSpin);
}

void GameLuckDrawLayer::onBtnAnimEnd(engine::ui::Widget* pressed) {
  const std::string& name = pressed->getName();
  if (state_ != State::Ready) return;
  if (name == "close") {
    MenuController::shareData()->BackToRankLayer();
  } else if (name == "select") {
    if (!canSpin) return;
    // The price is asked in diamonds, so diamonds are what must suffice.
    if (!UserData::shareUserData()->isMoneyEnough(1, nextCost)) {
      auto* ask =
          ConfirmDialog::create(TextLoader::shareTextLoader()->getString("buy_more_diamond"), 2, this);
      if (!ask) return;
      ask->okCallback = engine::Callback<engine::Ref*>(static_cast<BaseMenuLayer*>(this),
                                                       &BaseMenuLayer::goToBuyDiamondLayer);
      DialogController::shareData()->pushDialog(ask);
      return;
    }
    // The buttons are locked before the spin starts, so a second press can't send another request.
    setButtonsActive(false);
    RunWaitAction();
    AudioPlayer::sharePlayer()->playEffect(kSpinSound);
  }
}

void GameLuckDrawLayer::RunWaitAction() {
  // The state must be Spinning before the request goes out, because an answer arriving in any
  // other state is ignored.
  state_ = State::Spinning;
  // Recorded before the dial moves: RunDialAction measures the way to the target sector from this
  // angle.
  restAngle_ = positiveAngle(activeDial->getRotation());
  auto* spin = engine::RepeatForever::create(engine::RotateBy::create(kTurnTime, 360));
  // The tag lets the response handler find this action and read how far the current turn has got.
  spin->setTag(kSpinActionTag);
  activeDial->runAction(spin);

  Utils::loadArmature("crystrals/light_action0.png", "crystrals/light_action0.plist",
                      "crystrals/light_action.ExportJson");
  // Removes an effect still left from before, as the pointer can keep track of only one.
  stopLightEffect();
  lightEffect = engine::Armature::create("light_action");
  if (lightEffect) {
    lightEffect->getAnimation()->play("Animation1");
    lightEffect->setPosition(360, 720);
    addChild(lightEffect, 3);
  }
  LuckDrawRequest(1);
}

void GameLuckDrawLayer::LuckDrawRequest(float dt) {
  (void)dt;
  HttpLuckDrawRequest::create()->onHttpRequest(
      this, HttpRequestBase::handler(&GameLuckDrawLayer::onHttpLuckDrawResponse));
}

void GameLuckDrawLayer::onHttpLuckDrawResponse(engine::HttpClient* client, engine::HttpResponse* response) {
  engine::RefPtr<HttpLuckDrawRequest> reader(HttpLuckDrawRequest::create());
  reader->onHttpResponse(client, response);
  // The answer has been parsed by now, but the dial moves only if it is still waiting for one.
  if (state_ != State::Spinning || !activeDial) return;

  float remaining = 0;
  // The time left in the current turn must be read before the actions are stopped. With a turn of
  // 0.2 s and 0.05 s elapsed, 0.15 s remain, which is another 270 degrees.
  if (auto* spin = dynamic_cast<engine::RepeatForever*>(activeDial->getActionByTag(kSpinActionTag)))
    remaining = spin->getInnerAction()->getDuration() - spin->getInnerAction()->getElapsed();
  activeDial->stopAllActions();

  if (!reader->getErrorText().empty()) {
    // No result: the wheel shows the server's text and stays as it was.
    if (auto* dialog = ConfirmDialog::create(reader->getErrorText()))
      DialogController::shareData()->pushDialog(dialog);
    settleWithoutResult(remaining);
    return;
  }
  SetParam(reader->multiple, reader->goldBase, reader->needDiamond, reader->isLottery);
  RunDialAction(GetDegree(multiple), remaining);
}

// Gives the centre of a sector for a result, using the first or second column according to the
// wheel. Some results have two sectors and pick chooses between them: a 5 on the first wheel is at
// 18 or 126, while on the second it is at 198 either way. A result not in the table gives -1.
int GameLuckDrawLayer::sectorAngle(int shownMax, int result, int pick) {
  const bool first = shownMax == kFirstWheelMax;
  // Ten sectors of 36° centred on 18° + 36° k; each result has its own.
  struct Sector {
    int first, second, angle0, angle1;
  };
  static const Sector sectors[] = {
      {20, 10, 54, 54}, {10, 5, 198, 198}, {5, 3, 18, 126}, {4, 2, 90, 270}, {2, 1, 234, 162}};
  for (const Sector& s : sectors)
    if (result == (first ? s.first : s.second)) return pick == 0 ? s.angle0 : s.angle1;
  return -1;
}

float GameLuckDrawLayer::GetDegree(int result) {
  // The offset makes the stops look less regular. A sector reaches 18 degrees to each side of its
  // centre, so at most 9 keeps the dial well inside: centre 54 gives 45 to 63, within 36 to 72.
  const int jitter = std::max(-9, std::min(9, static_cast<int>(Utils::randomBetweenFloat(-10, 10))));
  const int pick = static_cast<int>(Utils::randomBetweenFloat(0, 2)) > 0 ? 1 : 0;
  const int angle = sectorAngle(wheelMax, result, pick);
  if (angle < 0) return -1;
  return static_cast<float>(angle + jitter);
}

// Chains three movements. The first completes the current turn, which brings the dial back to its
// rest angle; the second goes forward to the wanted angle; the third is the slowing turn. With a
// rest angle of 270 and a target of 54, toStop is 144, and 270 + 144 is one full turn plus 54.
void GameLuckDrawLayer::RunDialAction(float degree, float remaining) {
  state_ = State::Stopping;
  std::vector<engine::FiniteTimeAction*> steps;
  if (remaining > 0) steps.push_back(engine::RotateBy::create(remaining, remaining * kDegreesPerSecond));
  // From where this dial rested, so a later spin of it stops on its sector too.
  const float toStop = positiveAngle(degree - restAngle_);
  if (toStop > 0) steps.push_back(engine::RotateBy::create(toStop / kDegreesPerSecond, toStop));
  // These steps add up to exactly 360 degrees, so the dial ends on the angle it had already
  // reached. Changing one of them without balancing the others would shift the final sector.
  for (float step : kSlowingSteps) steps.push_back(engine::RotateBy::create(kTurnTime, step));
  steps.push_back(engine::CallFuncND::create(this, &GameLuckDrawLayer::OnDialActionEnd, nullptr));
  activeDial->runAction(engine::Sequence::create(steps));
}

// Clears the pointer after removal, so repeated calls are harmless; backToReady calls it again
// after OnDialActionEnd has already done so.
void GameLuckDrawLayer::stopLightEffect() {
  if (!lightEffect) return;
  lightEffect->getAnimation()->stop();
  lightEffect->removeFromParentAndCleanup(true);
  lightEffect = nullptr;
}

// Swaps the usual multiple and total for the result widgets. goldBase already holds the server's
// new value here, and the buttons stay locked until ChangeDial runs.
void GameLuckDrawLayer::OnDialActionEnd(engine::Node* node, void* data) {
  (void)node;
  (void)data;
  stopLightEffect();
  state_ = State::ShowingResult;
  WidgetText::setNumber(widget("mul_1"), multiple);
  WidgetText::setNumber(widget("total_1"), goldBase);
  for (const char* name : {"mul_1", "total_1"})
    if (engine::ui::Widget* shown = widget(name)) shown->setVisible(true);
  for (const char* name : {"mul", "total"})
    if (engine::ui::Widget* hidden = widget(name)) hidden->setVisible(false);
  scheduleOnce(&GameLuckDrawLayer::ChangeDial, kResultTime);
}

void GameLuckDrawLayer::ChangeDial(float dt) {
  (void)dt;
  // From here on, sectorAngle uses the second column and showGold the smaller or larger top prize
  // that goes with this wheel, so it has to change together with the dial.
  wheelMax = kSecondWheelMax;
  if (engine::ui::Widget* first = widget("pan_1")) first->setVisible(false);
  activeDial = widget("pan_2");
  activeDial->setVisible(true);
  // A free or the last spin shows no price, not the one before it.
  if (engine::ui::Widget* mark = widget("diam")) mark->setVisible(nextCost != 0);
  if (engine::ui::Widget* price = widget("diam_num")) {
    WidgetText::setNumber(price, nextCost);
    price->setVisible(nextCost != 0);
  }
  for (const char* name : {"mul_1", "total_1"})
    if (engine::ui::Widget* hidden = widget(name)) hidden->setVisible(false);
  for (const char* name : {"mul", "total"})
    if (engine::ui::Widget* shown = widget(name)) shown->setVisible(true);
  // setButtonsActive, called from here, uses the canSpin of the last answer, so select stays
  // locked if no further spin was granted.
  backToReady();
  showGold();
}

// Lets the dial finish its turn so that it rests where it began. The price, the gold and the right
// to spin are untouched, so the player can try again.
void GameLuckDrawLayer::settleWithoutResult(float remaining) {
  state_ = State::Stopping;
  std::vector<engine::FiniteTimeAction*> steps;
  if (remaining > 0) steps.push_back(engine::RotateBy::create(remaining, remaining * kDegreesPerSecond));
  // The callback is added even when no time remains, since it is what unlocks the wheel.
  steps.push_back(engine::CallFunc::create(this, &GameLuckDrawLayer::backToReady));
  activeDial->runAction(engine::Sequence::create(steps));
}

void GameLuckDrawLayer::backToReady() {
  stopLightEffect();
  state_ = State::Ready;
  setButtonsActive(true);
}
