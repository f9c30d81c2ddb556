/*
 * Plays back a batch of pet draws that arrives in one server answer. The inherited init loads the
 * layout and schedules the request; the answer fills drawnIds_ and drops the first card. Each
 * landing runs moveFinish, OK then files the card into the per-actor counts and redraws the grid,
 * and the continue button drops the next card. shownCount_ ties these steps together: it counts
 * landed cards, so it is the index of the next id and one past the index of the card on screen.
 */
#include "shop/LotteryMorePetDialogLayer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "config/PlayerInfo.h"
#include "config/PlayerLoader.h"
#include "config/XmlArray.h"
#include "engine/base/Log.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextLabel.h"
#include "game/ProgressBar.h"
#include "menu/MenuScene.h"
#include "net/HttpDiamondLotteryRequest.h"
#include "shop/LayoutTexts.h"
#include "shop/PetCard.h"

bool LotteryMorePetDialogLayer::init() {
  // The base init has to come first: until it has loaded the layout, widget() returns null and the
  // lookups below would find nothing.
  if (!LotteryPetDialogLayer::init()) return false;
  // One counter per row of the actor table, at the same index as the row. fileShownCard and
  // refreshPetList rely on that pairing and stop at the shorter of the two lists.
  drawnCounts_.assign(PlayerLoader::sharePlayerLoader()->getActorList()->size(), 0);
  petList_ = dynamic_cast<engine::ui::ScrollView*>(widget("ui_pet_list"));
  if (engine::ui::Widget* next = widget("ui_continue_btn"))
    next->addTouchEventListener(this, &BaseDialogLayer::onBtnTouch);
  if (engine::ui::Widget* holder = widget("ui_progress_bar")) {
    holder->setVisible(false);
    progress_ = ProgressBar::create();
    // If the bar cannot be built, progress_ goes back to null and the dialog works without it;
    // later uses check the pointer.
    if (progress_ &&
        progress_->initProgress(nullptr, "menuscene/ui_bigbar_front.png", "menuscene/ui_bigbar_mid.png",
                                "menuscene/ui_bigbar_end.png", kDraws)) {
      progress_->setValue(shownCount_, 0);
      progress_->setBarOffY(1);
      holder->addChild(progress_);
    } else {
      progress_ = nullptr;
    }
  }
  if (engine::ui::Widget* count = widget("ui_lottery_count")) count->setVisible(false);
  return true;
}

void LotteryMorePetDialogLayer::onLotteryPetRequest(float dt) {
  (void)dt;
  HttpDiamondLotteryRequest* request = HttpDiamondLotteryRequest::create();
  request->setIsDef(isDefence_);
  request->onHttpRequest(this, HttpRequestBase::handler(&LotteryMorePetDialogLayer::onLotteryPetResponse));
}

void LotteryMorePetDialogLayer::onLotteryPetResponse(engine::HttpClient* client,
                                                     engine::HttpResponse* response) {
  HttpDiamondLotteryRequest* reader = HttpDiamondLotteryRequest::create();
  reader->onHttpResponse(client, response);
  // The wait indicator goes before the error check, so both outcomes take it away.
  MenuScene::shareGameScene()->removeWaitNet();
  if (!reader->getErrorText().empty()) {
    showError(reader->getErrorText());
    return;
  }
  drawnIds_ = reader->petIds;
  if (drawnIds_.size() > static_cast<size_t>(kDraws))
    engine::log("LotteryMorePetDialogLayer: %d pets drawn, showing the first %d",
                static_cast<int>(drawnIds_.size()), kDraws);
  // With an empty answer or a first id of 0 or less no card drops. shownCount_ then stays 0, which
  // lets OK close the dialog.
  if (!drawnIds_.empty() && drawnIds_.front() > 0) showPetCard(drawnIds_.front());
}

int LotteryMorePetDialogLayer::cardTotal() const {
  // An answer of 7 ids gives 7, one of 12 gives 10. The cast of kDraws makes a temporary for
  // std::min to refer to, so the constant itself needs no definition outside the class.
  return std::min(static_cast<int>(drawnIds_.size()), static_cast<int>(kDraws));
}

void LotteryMorePetDialogLayer::showPetCard(int petId) {
  drawnPetId_ = petId;
  dropCard(petId);
}

void LotteryMorePetDialogLayer::setShown(engine::ui::Widget* widget, bool on) {
  if (!widget) return;
  widget->setVisible(on);
  widget->setTouchEnabled(on);
}

// Runs when the drop action started by dropCard ends. It replaces the base version and does not
// call it: the text dropCard wrote into "ui_tip" is copied to "ui_tip_1", and that label is shown
// instead.
void LotteryMorePetDialogLayer::moveFinish() {
  engine::ui::Widget* tip = widget("ui_tip");
  if (tip) tip->setVisible(false);
  if (auto* label = dynamic_cast<engine::ui::TextLabel*>(tip))
    LayoutTexts::setText(getWidgets()->getRootWidget(), "ui_tip_1", label->getText());
  if (engine::ui::Widget* shownTip = widget("ui_tip_1")) shownTip->setVisible(true);
  if (engine::ui::Widget* bar = widget("ui_progress_bar")) bar->setVisible(false);
  if (engine::ui::Widget* count = widget("ui_lottery_count")) count->setVisible(false);
  setShown(widget("ui_ok_btn"), true);
  setShown(widget("ui_continue_btn"), false);
  // Counted on landing, not when the drop starts. After the first landing it is 1, and the card on
  // screen is drawnIds_[0].
  ++shownCount_;
}

void LotteryMorePetDialogLayer::onBtnAnimEnd(engine::ui::Widget* widget) {
  const std::string& name = widget->getName();
  if (name == "ui_ok_btn") {
    // Nothing landed yet (no answer, an error, no pet) or all seen: OK closes.
    if (drawFinished_ || shownCount_ == 0) {
      finish();
      return;
    }
    fileShownCard();
  } else if (name == "ui_continue_btn") {
    showNextCard();
  }
}

void LotteryMorePetDialogLayer::fileShownCard() {
  // The caller returns early while shownCount_ is 0, so this index cannot be negative.
  const int shownId = drawnIds_[shownCount_ - 1];
  XmlArray* actors = PlayerLoader::sharePlayerLoader()->getActorList();
  for (size_t i = 0; i < actors->size() && i < drawnCounts_.size(); ++i) {
    auto* actor = dynamic_cast<PlayerInfo*>(actors->at(i));
    // The first row with this id takes the count. An id that no row carries adds nothing to the
    // grid, but the card still counts as shown.
    if (actor && actor->id == shownId) {
      ++drawnCounts_[i];
      break;
    }
  }
  if (engine::ui::Widget* card = getCard()) card->setVisible(false);
  if (engine::ui::Widget* tip = this->widget("ui_tip")) tip->setVisible(false);
  refreshPetList();
  // After the last card OK stays on screen and its next press closes the dialog. Before that, OK
  // gives way to the continue button, so the same card cannot be filed twice.
  if (shownCount_ >= cardTotal()) {
    drawFinished_ = true;
  } else {
    setShown(this->widget("ui_ok_btn"), false);
    setShown(this->widget("ui_continue_btn"), true);
  }
  if (progress_) progress_->setValue(shownCount_, 0);
  if (engine::ui::Widget* bar = this->widget("ui_progress_bar")) bar->setVisible(true);
  if (engine::ui::Widget* count = this->widget("ui_lottery_count")) count->setVisible(true);
  LayoutTexts::setText(getWidgets()->getRootWidget(), "ui_lottery_count",
                       std::to_string(shownCount_) + "/10");
  if (engine::ui::Widget* shownTip = this->widget("ui_tip_1")) shownTip->setVisible(false);
}

void LotteryMorePetDialogLayer::showNextCard() {
  // Hidden before the drop, so a second press cannot start another one while the card falls;
  // moveFinish brings OK back.
  setShown(widget("ui_continue_btn"), false);
  if (shownCount_ >= cardTotal()) return;
  showPetCard(drawnIds_[shownCount_]);
}

// Counts different actors, not draws: counts of 2, 0 and 1 give 2. refreshPetList sizes the grid
// by it.
int LotteryMorePetDialogLayer::getLottoryPetCount() const {
  return static_cast<int>(
      std::count_if(drawnCounts_.begin(), drawnCounts_.end(), [](int n) { return n > 0; }));
}

void LotteryMorePetDialogLayer::refreshPetList() {
  if (!petList_) return;
  petList_->removeAllChildrenWithCleanup(true);
  const engine::Size view = petList_->getSize();
  const float cellWidth = view.width / 3, cellHeight = view.height / 3;
  const int drawn = getLottoryPetCount();
  // A row is a third of the view high. Seven kinds need 3 rows and just fill the view; ten need 4
  // rows, so the inner area grows to 4/3 of the view. Dividing by 3.0f keeps the fraction that
  // std::ceil rounds up.
  petList_->setInnerContainerSize(
      engine::Size(view.width, std::max(view.height, std::ceil(drawn / 3.0f) * cellHeight)));
  petList_->setContentSize(engine::Size(view.width, 3 * cellHeight));
  const float innerHeight = petList_->getInnerContainerSize().height;
  XmlArray* actors = PlayerLoader::sharePlayerLoader()->getActorList();
  int k = 0;
  for (size_t i = 0; i < actors->size() && i < drawnCounts_.size(); ++i) {
    // k counts the cards placed while i walks the actor table, so actors not drawn leave no gaps
    // in the grid.
    if (drawnCounts_[i] <= 0) continue;
    auto* actor = dynamic_cast<PlayerInfo*>(actors->at(i));
    engine::ui::Widget* card = PetCard::create();
    if (!actor || !card) continue;
    card->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // Y grows upwards, so rows are measured down from the inner top. Card k = 4 is in column 1,
    // row 1: x is 1.5 cell widths, y is innerHeight less 1.5 cell heights.
    card->setPosition(k % 3 * cellWidth + cellWidth / 2, innerHeight - (k / 3 * cellHeight + cellHeight / 2));
    card->setScale(cellHeight / card->getContentSize().height);
    initPetCard(card, actor->id, drawnCounts_[i]);
    petList_->addChild(card);
    ++k;
  }
  petList_->jumpToTop();
}
