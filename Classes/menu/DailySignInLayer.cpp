/*
 * Builds a scrolling grid of sign-in days from NetData and lets the player choose a day and
 * collect its gift. A press on a cell goes to selectDay, which moves the highlight and redraws the
 * description and the collect button from that day's flags. Collecting sends the day's award id to
 * the server; the local flags change only after an answer without an error text, and the cell and
 * description are then redrawn from them. The days stay in NetData and are looked up again by
 * index for each action, so a cell carries only that index, as its tag.
 */
#include "menu/DailySignInLayer.h"

#include <cmath>
#include <cstdio>

#include "account/DailySignInData.h"
#include "account/NetData.h"
#include "account/UserData.h"
#include "config/GameItem.h"
#include "config/GameItemLoader.h"
#include "config/PlayerInfo.h"
#include "config/PlayerLoader.h"
#include "config/TextLoader.h"
#include "engine/base/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutLoader.h"
#include "menu/ConfirmDialog.h"
#include "menu/DialogController.h"
#include "menu/MenuController.h"
#include "menu/MenuScene.h"
#include "menu/WidgetText.h"
#include "net/HttpSignInRequest.h"

// Fails when the layout or one of the seven widgets is absent, because the other methods use these
// pointers without checking them again.
bool DailySignInLayer::init() {
  if (!BaseMenuLayer::init()) return false;
  group_ = engine::ui::LayoutLoader::loadGroup(kLayout, kTouchPriority, true);
  if (!group_) return false;
  addChild(group_);
  giftViewer_ = dynamic_cast<engine::ui::ScrollView*>(group_->getWidgetByName("gift_viewer"));
  btnGet_ = group_->getWidgetByName("btn_get");
  btnGotten_ = group_->getWidgetByName("btn_gotten");
  btnGetDisabled_ = group_->getWidgetByName("btn_get_disabled");
  btnClose_ = group_->getWidgetByName("btn_close");
  giftIcon_ = group_->getWidgetByName("gift_icon");
  giftDesc_ = group_->getWidgetByName("gift_desc");
  if (!giftViewer_ || !btnGet_ || !btnGotten_ || !btnGetDisabled_ || !btnClose_ || !giftIcon_ || !giftDesc_) {
    engine::log("DailySignInLayer: %s lacks one of its widgets", kLayout);
    return false;
  }
  engine::ui::Widget* root = group_->getRootWidget();
  WidgetText::caption(root, "title", "signin_title");
  WidgetText::caption(root, "btn_get", "signin_get");
  WidgetText::caption(root, "btn_gotten", "signin_gotten");
  WidgetText::caption(root, "btn_get_disabled", "signin_get");
  // Only these two get a listener here; the cells get theirs in initGiftViewer, and the other two
  // buttons merely show a state.
  for (engine::ui::Widget* button : {btnGet_, btnClose_}) {
    button->setTouchEnabled(true);
    button->addTouchEventListener(this, &BaseMenuLayer::onBtnTouch);
  }
  btnGotten_->setVisible(false);
  btnGetDisabled_->setVisible(false);

  // Both indices must be set before the grid is built, since initGiftViewer highlights the cell
  // equal to selectedDay.
  selectedDay = highlightedDay = NetData::shareNetData()->findCurrentSignInIndex();
  initGiftViewer();
  refreshDesc();
  return true;
}

// Turns an index into a day, or null when it is negative or past the end. Callers rely on that
// null for an empty list and for an index that no longer fits the list.
DailySignInData* DailySignInLayer::dayAt(int index) const {
  const NetData::SignInList& days = NetData::shareNetData()->signInDays;
  if (index < 0 || static_cast<size_t>(index) >= days.size()) return nullptr;
  return days[index].get();
}

std::string DailySignInLayer::int_to_str(int value) {
  // The longest int, -2147483648, takes 11 characters and the terminator, so 16 are enough.
  char text[16];
  std::snprintf(text, sizeof text, "%d", value);
  return text;
}

// Finds a cell by name and tag together, so another child of the viewer that happens to have the
// same tag is not taken for a day. Null when no cell was built for the day.
engine::ui::Widget* DailySignInLayer::getCell(int day) const {
  for (engine::Node* child : giftViewer_->getChildren())
    if (auto* cell = dynamic_cast<engine::ui::Widget*>(child))
      if (cell->getName() == kCellName && cell->getTag() == day) return cell;
  return nullptr;
}

void DailySignInLayer::initGiftViewer() {
  // One cell is loaded only to measure its height, which the view and container sizes need before
  // the real cells can be placed.
  engine::RefPtr<engine::ui::Widget> probe(engine::ui::LayoutLoader::load(kCellLayout));
  if (!probe) return;
  const float h = probe->getSize().height;
  const int n = static_cast<int>(NetData::shareNetData()->signInDays.size());
  const float viewWidth = giftViewer_->getSize().width;
  cellWidth_ = viewWidth / kColumns;
  // Four full rows and a third of the next are visible, so a longer list shows a cut row at the
  // bottom edge.
  giftViewer_->setSize(engine::Size(viewWidth, 4 * h + h / 3));
  // Rounds up so that a part-filled last row gets its space: 31 days give (31 + 4) / 5 = 7 rows,
  // 30 days give 6.
  const int rows = (n + kColumns - 1) / kColumns;
  giftViewer_->setInnerContainerSize(engine::Size(viewWidth, rows * h));
  // Rows go down from the container's top, which is the view's top unless
  // there are more rows than the view shows.
  const float top = giftViewer_->getInnerContainerSize().height;
  for (int i = 0; i < n; ++i) {
    engine::ui::Widget* cell = engine::ui::LayoutLoader::load(kCellLayout);
    if (!cell) return;
    refreshItem(dayAt(i), cell, i == selectedDay);
    cell->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // Positions are cell centres, matching the anchor set above. Day index 7 falls in column 2 of
    // row 1, so its centre is 2.5 cell widths from the left and 1.5 heights below the top.
    cell->setPosition((i % kColumns) * cellWidth_ + cellWidth_ / 2, top - ((i / kColumns) * h + h / 2));
    cell->setTouchEnabled(true);
    cell->addTouchEventListener(this, &BaseMenuLayer::onBtnTouch);
    cell->setName(kCellName);
    // The tag is the day's index in the list; getCell and onBtnAnimEnd both depend on it.
    cell->setTag(i);
    giftViewer_->addChild(cell);
  }
  giftViewer_->jumpToTop();
}

void DailySignInLayer::showGiftPicture(DailySignInData* day, engine::ui::Widget* icon, float petWidth) {
  auto* picture = dynamic_cast<engine::ui::ImageView*>(icon);
  if (!picture || !day) return;
  // The description icon is reused for every chosen day, so the scale left by an earlier pet must
  // be undone before another gift is shown.
  picture->setScale(1);
  switch (day->giftType) {
    case DailySignInData::kGold:
      picture->loadTexture("menuscene/ui_coinbig.png");
      break;
    case DailySignInData::kDiamond:
      picture->loadTexture("menuscene/icon_diamond.png");
      break;
    case DailySignInData::kItem:
      if (GameItem* item = GameItemLoader::shareGameItemLoader()->getGameItemByType(day->itemId))
        picture->loadTexture("menuscene/" + item->png);
      else
        engine::log("DailySignInLayer: no item of type %d", day->itemId);
      break;
    case DailySignInData::kPet:
      if (PlayerInfo* pet = PlayerLoader::sharePlayerLoader()->getActorById(day->petId)) {
        picture->loadTexture("enemys/" + pet->iconPng);
        // The width is read after the texture is loaded, as the scale depends on the new picture:
        // a target of 80 and a picture 160 wide give 0.5. Without a usable width the scale is 0.5
        // as well.
        const float width = picture->getSize().width;
        picture->setScale(petWidth > 0 && width > 0 ? petWidth / width : 0.5f);
      } else {
        engine::log("DailySignInLayer: no pet %d", day->petId);
      }
      break;
    default:
      engine::log("DailySignInLayer: unknown gift type %d", day->giftType);
      break;
  }
}

// Redraws one cell entirely from the day's data and can be repeated at any time. Parts that the
// cell layout lacks are skipped, and a null day or cell makes the call do nothing, so callers pass
// lookups straight in.
void DailySignInLayer::refreshItem(DailySignInData* day, engine::ui::Widget* cell, bool selected) {
  if (!day || !cell) return;
  if (engine::ui::Widget* bg = cell->findByName("bg_selected")) bg->setVisible(selected);
  if (engine::ui::Widget* bg = cell->findByName("bg_unselected")) bg->setVisible(!selected);
  if (engine::ui::Widget* checked = cell->findByName("checked")) checked->setVisible(day->signedIn);
  WidgetText::set(cell->findByName("date_index"), int_to_str(day->dayNumber));
  showGiftPicture(day, cell->findByName("icon"), 2 * cell->getSize().width / 3);
}

// Redraws everything outside the grid for selectedDay. It must run after any change to the
// selection or to that day's flags, or the collect button would show the earlier state.
void DailySignInLayer::refreshDesc() {
  DailySignInData* day = dayAt(selectedDay);
  giftIcon_->setVisible(day != nullptr);
  if (day) showGiftPicture(day, giftIcon_, 0);
  refreshText(day);
}

// A hidden collect button also stops taking touches, so visibility and touch are switched
// together.
void DailySignInLayer::showCollectButtons(bool get, bool gotten, bool disabled) {
  btnGet_->setVisible(get);
  btnGet_->setTouchEnabled(get);
  btnGotten_->setVisible(gotten);
  btnGetDisabled_->setVisible(disabled);
}

// Lists each gift whose count is above zero on its own line, so a day with 100 gold and 2 of an
// item gives two lines. Then it picks the button for the day's state.
void DailySignInLayer::refreshText(DailySignInData* day) {
  giftText.clear();
  if (!day) {
    // An empty cycle: nothing to describe and nothing to collect.
    WidgetText::set(giftDesc_, giftText);
    showCollectButtons(false, false, true);
    return;
  }
  TextLoader* texts = TextLoader::shareTextLoader();
  if (day->giftDiamond > 0)
    giftText += texts->getString("diamond") + "x" + int_to_str(day->giftDiamond) + "\n";
  if (day->giftGold > 0) giftText += texts->getString("gold") + "x" + int_to_str(day->giftGold) + "\n";
  if (day->itemCount > 0) {
    GameItem* item = GameItemLoader::shareGameItemLoader()->getGameItemByType(day->itemId);
    // An item type the loader doesn't know still gets its line, with the count but no name.
    giftText += (item ? item->name : std::string()) + "x" + int_to_str(day->itemCount) + "\n";
  }
  if (day->petCount > 0) giftText += day->petName + "x" + int_to_str(day->petCount) + "\n";
  WidgetText::set(giftDesc_, giftText);

  // signableToday is tested first and so wins over signedIn; a day with neither flag shows the
  // disabled button.
  if (day->signableToday)
    showCollectButtons(true, false, false);
  else if (day->signedIn)
    showCollectButtons(false, true, false);
  else
    showCollectButtons(false, false, true);
}

void DailySignInLayer::selectDay(int day) {
  if (!dayAt(day)) return;
  selectedDay = day;
  refreshItem(dayAt(day), getCell(day), true);
  // Choosing the highlighted day again must skip this step, or it would clear the highlight just
  // drawn.
  if (selectedDay != highlightedDay) {
    refreshItem(dayAt(highlightedDay), getCell(highlightedDay), false);
    highlightedDay = selectedDay;
  }
  refreshDesc();
}

void DailySignInLayer::onBtnAnimEnd(engine::ui::Widget* pressed) {
  const std::string& name = pressed->getName();
  if (name == "btn_close") {
    MenuController::shareData()->pop();
  } else if (name == kCellName) {
    selectDay(pressed->getTag());
  } else if (name == "btn_get") {
    DailySignInData* day = dayAt(selectedDay);
    // Checked again at the press, so that only a day still open for collection sends a request.
    if (!day || !day->signableToday) return;
    sendSignInRequest(1);
    MenuScene::shareGameScene()->addWaitNet(TextLoader::shareTextLoader()->getString("waitting_net"));
  }
}

void DailySignInLayer::sendSignInRequest(float dt) {
  (void)dt;
  DailySignInData* day = dayAt(selectedDay);
  if (!day) return;
  // Remembered because the selection may have moved by the time the answer comes.
  requestedDay_ = selectedDay;
  HttpSignInRequest* request = HttpSignInRequest::create();
  request->setAwardId(day->awardId);
  request->onHttpRequest(this, HttpRequestBase::handler(&DailySignInLayer::onSignInResponse));
}

void DailySignInLayer::onSignInResponse(engine::HttpClient* client, engine::HttpResponse* response) {
  // Comes before the error check so that the waiting notice goes away on failure too.
  MenuScene::shareGameScene()->removeWaitNet();
  // A fresh request object serves only to parse the answer; the one that sent the request isn't
  // kept.
  engine::RefPtr<HttpSignInRequest> reader(HttpSignInRequest::create());
  reader->onHttpResponse(client, response);
  if (!reader->getErrorText().empty()) {
    if (auto* dialog = ConfirmDialog::create(reader->getErrorText()))
      DialogController::shareData()->pushDialog(dialog);
    return;
  }
  UserData::shareUserData()->BCheckInAward = false;
  // The day that was sent, even if the list was replaced meanwhile.
  const int collected = requestedDay_ >= 0 ? requestedDay_ : selectedDay;
  if (DailySignInData* day = dayAt(collected)) {
    // The flags are updated locally, so the check mark and the button change without the list
    // being loaded again.
    day->signedIn = true;
    day->signableToday = false;
    refreshItem(day, getCell(collected), collected == selectedDay);
  }
  refreshDesc();
  if (auto* dialog = ConfirmDialog::create(TextLoader::shareTextLoader()->getString("signinsuccess")))
    DialogController::shareData()->pushDialog(dialog);
}
