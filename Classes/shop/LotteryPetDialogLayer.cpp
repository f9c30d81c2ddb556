/*
 * Carries a single pet draw from the request to the landed card. init loads the layout, puts up
 * the wait indicator and schedules the request; the answer takes the indicator down and either
 * shows an error or passes the id to dropCard, whose action ends in moveFinish. OK and the back
 * key both close through finish. The request, answer and landing steps are virtual, so a subclass
 * can replace them and still use init and dropCard.
 */
#include "shop/LotteryPetDialogLayer.h"

#include "config/PlayerInfo.h"
#include "config/PlayerLoader.h"
#include "config/TextLoader.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/ui/LayoutLoader.h"
#include "menu/ConfirmDialog.h"
#include "menu/DialogController.h"
#include "menu/MenuScene.h"
#include "net/HttpLotteryPetRequset.h"
#include "shop/LayoutTexts.h"
#include "shop/PetCard.h"

namespace {

// The text's "%s" replaced by the name; a text table entry cannot make the
// format read arguments that are not there.
std::string withName(const std::string& format, const std::string& name) {
  // Only the first "%s" is replaced, and a text without one comes back unchanged: "Got %s!" with
  // "Rex" gives "Got Rex!".
  std::string text = format;
  const size_t at = text.find("%s");
  if (at != std::string::npos) text.replace(at, 2, name);
  return text;
}

}  // namespace

bool LotteryPetDialogLayer::init() {
  if (!BaseDialogLayer::init()) return false;
  widgets_ = engine::ui::LayoutLoader::loadGroup(kLayout, kTouchPriority, true);
  if (!widgets_) return false;
  setContentTree(widgets_);
  LayoutTexts::fill(widgets_->getRootWidget(),
                    {{"lottery_ok_caption", "lottery_ok"}, {"lottery_continue_caption", "lottery_continue"}});
  if (engine::ui::Widget* ok = widget("ui_ok_btn"))
    ok->addTouchEventListener(this, &BaseDialogLayer::onBtnTouch);
  for (const char* name : {"ui_pet_pos", "ui_tip", "ui_progress_bar", "ui_lottery_count"})
    if (engine::ui::Widget* w = widget(name)) w->setVisible(false);
  // Put up before the request is even sent, so it covers the delay too. While it is up,
  // keyBackClicked refuses to close the dialog.
  MenuScene::shareGameScene()->addWaitNet("waitting..");
  // A pointer to a virtual method calls the override, so a subclass gets its own request sent
  // without scheduling anything itself.
  scheduleOnce(&LotteryPetDialogLayer::onLotteryPetRequest, kRequestDelay);
  return true;
}

engine::ui::Widget* LotteryPetDialogLayer::widget(const std::string& name) const {
  // Null both before the layout is loaded and for a name it lacks, so callers check the result.
  return widgets_ ? widgets_->getWidgetByName(name) : nullptr;
}

void LotteryPetDialogLayer::onLotteryPetRequest(float dt) {
  (void)dt;
  HttpLotteryPetRequset* request = HttpLotteryPetRequset::create();
  request->setIsDef(isDefence_);
  request->onHttpRequest(this, HttpRequestBase::handler(&LotteryPetDialogLayer::onLotteryPetResponse));
}

void LotteryPetDialogLayer::showError(const std::string& text) {
  if (auto* dialog = ConfirmDialog::create(text)) DialogController::shareData()->pushDialog(dialog);
}

void LotteryPetDialogLayer::onLotteryPetResponse(engine::HttpClient* client, engine::HttpResponse* response) {
  HttpLotteryPetRequset* reader = HttpLotteryPetRequset::create();
  reader->onHttpResponse(client, response);
  // Must happen before the early returns below, or the back key would stay blocked after an error.
  MenuScene::shareGameScene()->removeWaitNet();
  if (!reader->getErrorText().empty()) {
    showError(reader->getErrorText());
    return;
  }
  drawnPetId_ = reader->petId;
  // An id of 0 or less means no card; the dialog stays open until it is closed by hand.
  if (drawnPetId_ <= 0) return;
  dropCard(drawnPetId_);
}

void LotteryPetDialogLayer::dropCard(int petId) {
  engine::ui::Widget* place = widget("ui_pet_pos");
  engine::ui::Widget* tip = widget("ui_tip");
  // The place gives both the landing point and the parent for the card, so without it there is
  // nothing to drop onto.
  if (!place || !place->getParent()) return;
  PlayerInfo* actor = PlayerLoader::sharePlayerLoader()->getActorById(petId);
  // An unknown id is only logged: the card still drops, and the tip gets an empty name.
  if (!actor) engine::log("LotteryPetDialogLayer: the drawn pet %d is not in the actor table", petId);
  if (tip)
    LayoutTexts::setText(
        widgets_->getRootWidget(), "ui_tip",
        withName(TextLoader::shareTextLoader()->getString("lottory_pet"), actor ? actor->name : ""));
  // A dialog that shows several cards calls this again, so the previous card has to leave the tree
  // before card_ is replaced.
  if (card_) card_->removeFromParentAndCleanup(true);
  card_ = PetCard::create();
  if (!card_) return;
  card_->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
  card_->setScale(kCardScale);
  // The position is in the coordinates of the place's parent, which is why the card is added to
  // that same parent. It starts 500 above this point and falls to it in half a second.
  const engine::Vec2 landing = place->getPosition();
  card_->setPosition(landing.x, landing.y + kDropHeight);
  place->getParent()->addChild(card_.get(), kCardZ);
  initPetCard(card_.get(), petId, 1);
  place->setVisible(false);
  // The bounce shapes only the move; moveFinish is called after it, and through the virtual
  // method, so a subclass's version runs.
  card_->runAction(
      engine::Sequence::create({engine::EaseBounceOut::create(engine::MoveTo::create(kDropTime, landing)),
                                engine::CallFunc::create(this, &LotteryPetDialogLayer::moveFinish)}));
}

void LotteryPetDialogLayer::initPetCard(engine::ui::Widget* card, int petId, int count) {
  PetCard::fill(card, petId, count);
}

void LotteryPetDialogLayer::moveFinish() {
  if (engine::ui::Widget* tip = widget("ui_tip")) tip->setVisible(true);
}

void LotteryPetDialogLayer::onBtnAnimEnd(engine::ui::Widget* widget) {
  if (widget->getName() == "ui_ok_btn") finish();
}

void LotteryPetDialogLayer::keyBackClicked() {
  DialogController* dialogs = DialogController::shareData();
  // While the draw is asked for, the answer still has to take the indicator away.
  if (MenuScene::shareGameScene()->isWaitNetLayer()) return;
  // The back key is taken only when this dialog is the current one, so a dialog above it keeps its
  // own.
  if (dialogs->getCurrentDialog() == this && dialogs->takeBackKey()) finish();
}

void LotteryPetDialogLayer::finish() {
  // Popping may drop the last other reference to this dialog. This one keeps it alive while the
  // callback is read and called.
  engine::RefPtr<LotteryPetDialogLayer> keep(this);
  DialogController* dialogs = DialogController::shareData();
  if (dialogs->getCurrentDialog() == this) dialogs->popDialog();
  // The dialog is popped first, so the opener no longer finds it as the current one. The call goes
  // through a local copy, so the opener may set a new callback meanwhile.
  engine::Callback<engine::Ref*> done = lotteryCallback_;
  if (done) done(this);
}
