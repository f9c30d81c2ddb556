/*
 * Builds the screen shown before a game and keeps it in step with the account in UserData, the
 * choice in UserGameItem and the tutorial index in LocalSettings. init loads the layout through
 * init2 and then fills the item slots and pet icons; onShow empties the choice and sets up the
 * tutorial and the start button's animation. Button presses end in onBtnAnimEnd, where the
 * tutorial step may block them. Closing gives back local charges before the screen is popped,
 * while starting a game waits for an answer without an error.
 */
#include "shop/MenuShopLayer.h"

#include <algorithm>
#include <cstdio>

#include "account/UserData.h"
#include "app/LocalSettings.h"
#include "app/Utils.h"
#include "config/BulletInfo.h"
#include "config/BulletLoader.h"
#include "config/GameItem.h"
#include "config/GameItemLoader.h"
#include "config/PlayerInfo.h"
#include "config/TextLoader.h"
#include "config/XmlArray.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/TextLabel.h"
#include "game/GameData.h"
#include "game/UserGameItem.h"
#include "menu/ConfirmDialog.h"
#include "menu/DialogController.h"
#include "menu/EnergyBarLayer.h"
#include "menu/GameRankItem.h"
#include "menu/MenuController.h"
#include "menu/MenuScene.h"
#include "net/HttpNewGameRequest.h"
#include "shop/BulletUpdateDialog.h"
#include "shop/LayoutTexts.h"
#include "shop/PetShopEntry.h"
#include "shop/ShopItemLayer.h"

namespace {

// The tags let code find one action among others on a button: onShow looks for the breath before
// starting it, and stopTutorialPulse stops only the pulse.
constexpr int kBreathTag = 0x4252;
constexpr int kPulseTag = 0x5055;
constexpr const char* kBulletAtlas = "bullets/bullets.plist";
constexpr const char* kBulletTexture = "bullets/bullets.pvr.ccz";

std::string printed(const char* format, int value) {
  char text[32];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

void showFrame(engine::ui::Widget* widget, const std::string& frame) {
  auto* image = dynamic_cast<engine::ui::ImageView*>(widget);
  if (!image || frame.empty()) return;
  engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
  // The atlas is loaded only when the frame is not cached yet, then the frame is looked up again.
  // If it is still missing, the widget keeps its old picture and the name is logged.
  if (!frames->getSpriteFrameByName(frame)) frames->addSpriteFramesWithFile(kBulletAtlas, kBulletTexture);
  if (frames->getSpriteFrameByName(frame))
    image->loadTexture(frame, engine::ui::TextureSource::Frame);
  else
    engine::log("MenuShopLayer: no bullet picture \"%s\"", frame.c_str());
}

void setLabel(engine::ui::Widget* widget, const std::string& text) {
  // A cast of null gives null, so callers can pass the result of widget() unchecked; a missing
  // widget or one that is not a label is skipped.
  if (auto* label = dynamic_cast<engine::ui::TextLabel*>(widget)) label->setText(text);
}

}  // namespace

bool MenuShopLayer::init() {
  if (!BaseMenuLayer::init()) return false;
  itemList_ = GameItemLoader::shareGameItemLoader()->getGameItemList(0);
  // An empty list stands in for a missing one, so later code can ask for its size without a check;
  // every slot is then disabled.
  if (!itemList_) itemList_ = XmlArray::create();
  init2();
  // init2 returns nothing, so a null widgets_ is the sign that the layout failed to load.
  if (!widgets_) return false;
  handleShopItem();
  handlePets();
  return true;
}

void MenuShopLayer::init2() {
  widgets_ = engine::ui::LayoutLoader::loadGroup(kLayout, kTouchPriority, true);
  if (!widgets_) return;
  addChild(widgets_);
  setContentSize(widgets_->getRootWidget()->getContentSize());
  mask_ = widget("mask");
  tutorial_ = Tutorial::create(this);
  addChild(tutorial_.get());
  startButton_ = widget("ui_shop_start_btn");
  listenTo("ui_shop_start_btn");
  listenTo("ui_close_btn");
  LayoutTexts::fill(widgets_->getRootWidget(), {{"hero_caption", "menu_shop_heroes"},
                                                {"bullet_caption", "menu_shop_bullet"},
                                                {"max_text", "menu_shop_bullet_max"}});
  if (engine::ui::Widget* slot = widget("ui_Energy_bar")) attachEnergyBar(slot);
  showSelectHint();
  for (const char* name : {"ui_pk_times", "ui_pk_times_num"})
    if (engine::ui::Widget* line = widget(name)) line->setVisible(false);
  handleBullet();
}

void MenuShopLayer::attachEnergyBar(engine::ui::Widget* slot) {
  // Taken from whichever screen showed it last; that also restarts its timers.
  EnergyBarLayer* bar = EnergyBarLayer::shareEnergyBarLayer();
  if (!bar) return;
  bar->setPosition(0, 0);
  slot->addChild(bar);
}

void MenuShopLayer::listenTo(const char* name) {
  if (engine::ui::Widget* button = widget(name)) {
    button->setTouchEnabled(true);
    button->addTouchEventListener(this, &BaseMenuLayer::onBtnTouch);
  }
}

engine::ui::Widget* MenuShopLayer::widget(const char* name) const {
  return widgets_ ? widgets_->getWidgetByName(name) : nullptr;
}

ShopItemLayer* MenuShopLayer::getSlot(int index) const {
  engine::ui::Widget* list = widget("ui_shop_list");
  return list ? dynamic_cast<ShopItemLayer*>(list->getChildByTag(index)) : nullptr;
}

void MenuShopLayer::showDesc(const std::string& text) { setLabel(widget("desc"), text); }

void MenuShopLayer::showSelectHint() {
  showDesc(TextLoader::shareTextLoader()->getString("menu_shop_select_item_hint"));
}

void MenuShopLayer::handleShopItem() {
  engine::ui::Widget* list = widget("ui_shop_list");
  if (!list) return;
  const engine::Size size = list->getContentSize();
  const float columnWidth = size.width / kColumns;
  for (int i = 0; i < kSlotCount; ++i) {
    ShopItemLayer* slot = ShopItemLayer::create(this);
    if (!slot) continue;
    const int row = i / kColumns, column = i % kColumns;
    // Five columns in two rows, with the first row in the upper half. Slot 7 is row 1, column 2,
    // so it sits at two column widths and y = 0.
    slot->setPosition(column * columnWidth, row == 0 ? size.height / 2 : 0);
    // getSlot finds a slot by this tag, so it has to equal the slot's index.
    slot->setTag(i);
    list->addChild(slot);
    GameItem* item = i < static_cast<int>(itemList_->size()) ? itemList_->getObject<GameItem>(i) : nullptr;
    // Slots 8 and 9 stay disabled however long the list is, and so does any slot whose item type
    // is above 8. The null test comes first because the type is read last.
    if (!item || i > kLastOfferedSlot || item->type > kLastShopType)
      slot->disableItem();
    else
      slot->initItem(i);
  }
}

void MenuShopLayer::handlePets() {
  UserData* user = UserData::shareUserData();
  for (int i = 0; i < kHeroSlots; ++i) {
    // The widget names count from 1, so index 0 is "ui_hero_1".
    auto* icon = dynamic_cast<engine::ui::ImageView*>(widget(("ui_hero_" + std::to_string(i + 1)).c_str()));
    if (!icon) continue;
    // The bound is checked before the lookup. A slot with no pet, or with a pet whose icon is not
    // available, is hidden instead of showing the layout's picture.
    PlayerInfo* pet = i < static_cast<int>(user->equippedPets.size()) ? user->getPetInfo(i) : nullptr;
    const bool shown = pet && GameRankItem::hasPetIcon(pet->iconPng);
    if (shown) {
      icon->loadTexture(pet->iconPng, engine::ui::TextureSource::Frame);
      icon->setScale(kPetIconScaleValue);
    }
    icon->setVisible(shown);
  }
  listenTo("ui_pet_shop_btn");
}

void MenuShopLayer::refresh(engine::Ref* sender) {
  (void)sender;
  handlePets();
}

void MenuShopLayer::refreshBullet(engine::Ref* sender) {
  (void)sender;
  handleBullet();
}

BulletInfo* MenuShopLayer::bulletAt(int level) {
  XmlArray* bullets = BulletLoader::shareBullteLoader()->getBulletList();
  // The level is used directly as a list index: with 5 entries level 4 is the last bullet and
  // level 5 gives null, which handleBullet takes as the top.
  if (level < 0 || level >= static_cast<int>(bullets->size())) return nullptr;
  return bullets->getObject<BulletInfo>(static_cast<std::size_t>(level));
}

void MenuShopLayer::handleBullet() {
  UserData* user = UserData::shareUserData();
  // A stored level below 1 is shown as level 1, so entry 0 does not appear as the current bullet.
  const int level = std::max(1, user->BulletLevel);
  BulletInfo* current = bulletAt(level);
  BulletInfo* next = bulletAt(level + 1);
  const bool top = next == nullptr;
  // At the top the next bullet falls back to the current one, so the labels below still get real
  // values although most of them are hidden.
  if (!next) next = current;
  const int type = user->BulletUpgradeMoneyType;
  // Type 0 shows the gold sign and type 1 the diamond. Other types show neither, and at the top
  // both are hidden.
  if (auto* gold = widget("ui_next_bullet_price_type_gold")) gold->setVisible(!top && type == 0);
  if (auto* diamond = widget("ui_next_bullet_price_type_diamond")) diamond->setVisible(!top && type == 1);
  // A stored level past the end of the list gives no bullet at all; the current icon and power
  // then keep what they showed before.
  if (current) {
    showFrame(widget("ui_cur_bullet_icon"), current->png);
    setLabel(widget("ui_cur_bullet_power"), printed("%d", current->power));
  }
  setLabel(widget("ui_next_bullet_price"), printed("%d", user->BulletUpgradeMoney));
  if (next) {
    showFrame(widget("ui_next_bullet_icon"), next->png);
    setLabel(widget("ui_next_bullet_power"), printed("%d", next->power));
  }
  // Swaps between two views: below the top the current and next bullets with the price, at the top
  // the single last icon with the max texts. "ui_cur_bullet_power" is in neither list, so its
  // visibility is left alone.
  for (const char* name : {"ui_cur_bullet_icon", "ui_next_bullet_price", "ui_next_bullet_icon",
                           "ui_next_bullet_power", "ui_next_bullet_power_icon"})
    if (engine::ui::Widget* part = widget(name)) part->setVisible(!top);
  if (engine::ui::Widget* last = widget("ui_last_bullet_icon")) {
    last->setVisible(top);
    if (top && current) showFrame(last, current->png);
  }
  for (const char* name : {"max_text", "max_label"})
    if (engine::ui::Widget* part = widget(name)) part->setVisible(top);
  if (engine::ui::Widget* arrow = widget("update_arrow")) arrow->setVisible(!top);
  listenTo("ui_bullet_upgrade_btn");
}

void MenuShopLayer::clearUserIngameItem() {
  UserGameItem* chosen = UserGameItem::shareUserGameItem();
  // When the pack is chosen, the types below it are taken out of the choice first, so the loop
  // gives nothing back for them and only the pack's own price can return.
  if (chosen->isUseItemInGame(ShopItemLayer::kPackType))
    for (int type = 0; type <= ShopItemLayer::kPackType - 1; ++type) chosen->removeInGameUserList(type);
  UserData* user = UserData::shareUserData();
  bool gold = false, friendPoints = false;
  for (const auto& picked : chosen->getInGameItems()) {
    for (std::size_t i = 0; i < itemList_->size(); ++i) {
      GameItem* item = itemList_->getObject<GameItem>(i);
      // Only an item the user owns none of is paid back. One priced at 300 gold returns 300 when
      // the owned count is 0 and nothing when it is 2.
      if (!item || item->type != picked->type || user->getUserItemByCount(item) > 0) continue;
      if (item->priceType == 0) {
        user->Gold += item->price;
        gold = true;
      } else if (item->priceType == 1) {
        user->Diamond += item->price;
        // One flag serves gold and diamonds, since either change is followed by the same top bar
        // refresh.
        gold = true;
      } else if (item->priceType == 2) {
        user->FriendPoint += item->price;
        friendPoints = true;
      }
      // One choice is paid back once, even if two list entries share its type.
      break;
    }
  }
  if (gold) user->topBarRefresh();
  if (friendPoints) user->energyBarRefresh();
  // Emptied last because the loop reads it. A second call then finds nothing chosen and gives
  // nothing back.
  chosen->clearUserGameItem();
}

void MenuShopLayer::keyBackDataClear() { clearUserIngameItem(); }

void MenuShopLayer::onShow() {
  // This only empties the choice and returns no charge. Code that wants the refund has to call
  // clearUserIngameItem while the choice is still filled.
  UserGameItem::shareUserGameItem()->clearUserGameItem();
  handlePets();
  // What is chosen was just emptied, so the slots show no choice either.
  for (int i = 0; i < kSlotCount; ++i)
    if (ShopItemLayer* slot = getSlot(i))
      if (slot->selected) {
        // The flag is cleared before the call, so handleItemSelect already sees the slot as not
        // selected.
        slot->selected = false;
        slot->handleItemSelect(slot->getButton(), slot->getItem(), true);
      }
  if (LocalSettings::getTutorialIndex() <= kTutorialBulletStep) initTutorial();
  // Checked after initTutorial, which may raise or lower the mask: the button does not start to
  // breathe under a visible mask. The tag test keeps repeated showings from stacking the
  // animation.
  if (startButton_ && !(mask_ && mask_->isVisible()) && !startButton_->getActionByTag(kBreathTag)) {
    if (engine::Action* breath = Utils::getMenuButtonActiveAction(startButton_)) {
      breath->setTag(kBreathTag);
      startButton_->runAction(breath);
    }
  }
}

void MenuShopLayer::onBtnAnimEnd(engine::ui::Widget* pressed) {
  const std::string& name = pressed->getName();
  // Read once, before any branch moves the tutorial on, so the tests below all see the step as it
  // was at the press.
  const int step = LocalSettings::getTutorialIndex();
  UserData* user = UserData::shareUserData();
  // At the pet step only the pet shop button works, and the close button is blocked too.
  if (step == kTutorialPetStep && name != "ui_pet_shop_btn") return;
  // The bullet step blocks other buttons only while the gold covers the upgrade. With less gold
  // they all work, so the player is not held at a step that cannot be done.
  if (step == kTutorialBulletStep && user->Gold >= user->BulletUpgradeMoney &&
      name != "ui_bullet_upgrade_btn")
    return;
  if (name == "ui_shop_start_btn") {
    NewGameRequest(1);
    // The indicator stays up until onHttpNewGameResponse removes it.
    MenuScene::shareGameScene()->addWaitNet(TextLoader::shareTextLoader()->getString("waitting_net"));
  } else if (name == "ui_close_btn") {
    // The refund reads the choice and the item list, so it runs before the screen is popped.
    clearUserIngameItem();
    MenuController::shareData()->pop();
  } else if (name == "ui_bullet_upgrade_btn") {
    if (step == kTutorialBulletStep) {
      // The step goes from 17 to 18. initTutorial then finds no shop lesson, stops the pulse and
      // hides the mask.
      tutorialNext();
      if (tutorial_) tutorial_->hideDialog();
      initTutorial();
    }
    XmlArray* bullets = BulletLoader::shareBullteLoader()->getBulletList();
    // The same top as in handleBullet: with 5 entries, level 4 is the last. The player gets a
    // message in place of the upgrade dialog.
    if (static_cast<int>(bullets->size()) == user->BulletLevel + 1) {
      if (auto* top = ConfirmDialog::create(TextLoader::shareTextLoader()->getString("update_max")))
        DialogController::shareData()->pushDialog(top);
      return;
    }
    if (BulletUpdateDialog* upgrade = BulletUpdateDialog::create()) {
      // The completion callback redraws the bullet panel from the account, so a new level and
      // price show up here.
      upgrade->setCompletion(engine::Callback<engine::Ref*>(this, &MenuShopLayer::refreshBullet));
      DialogController::shareData()->pushDialog(upgrade);
    }
  } else if (name == "ui_pet_shop_btn") {
    // Steps 11 to 13 each move on by one. If the player returns without a pet equipped,
    // initTutorial sets the step back to 11.
    if (step >= kTutorialPetStep && step <= kTutorialPetLastStep) {
      tutorialNext();
      if (mask_) mask_->setVisible(false);
      if (tutorial_) tutorial_->hideDialog();
    }
    PetShopRequest(1);
  }
}

void MenuShopLayer::NewGameRequest(float dt) {
  (void)dt;
  HttpNewGameRequest* request = HttpNewGameRequest::create();
  request->onHttpRequest(this, HttpRequestBase::handler(&MenuShopLayer::onHttpNewGameResponse));
}

void MenuShopLayer::onHttpNewGameResponse(engine::HttpClient* client, engine::HttpResponse* response) {
  engine::RefPtr<HttpNewGameRequest> reader(HttpNewGameRequest::create());
  reader->onHttpResponse(client, response);
  // Removed before the error check, so a failed start leaves the screen usable again.
  MenuScene::shareGameScene()->removeWaitNet();
  if (!reader->getErrorText().empty()) {
    if (auto* error = ConfirmDialog::create(reader->getErrorText()))
      DialogController::shareData()->pushDialog(error);
    return;
  }
  MenuScene::shareGameScene()->startPlay(GameData::shareData()->isSpecialFlag());
}

void MenuShopLayer::PetShopRequest(float dt) {
  (void)dt;
  PetShopEntry::open();
}

// ---- tutorial ----

bool MenuShopLayer::isInShopTutorial() const {
  const int step = LocalSettings::getTutorialIndex();
  const UserData* user = UserData::shareUserData();
  // The pet steps count as they are, the bullet step only while the gold covers the upgrade;
  // otherwise initTutorial shows no lesson.
  return (step >= kTutorialPetStep && step <= kTutorialPetLastStep) ||
         (step == kTutorialBulletStep && user->Gold >= user->BulletUpgradeMoney);
}

void MenuShopLayer::tutorialNext() { LocalSettings::setTutorialIndex(LocalSettings::getTutorialIndex() + 1); }

void MenuShopLayer::stopTutorialPulse(const char* name) {
  if (engine::ui::Widget* button = widget(name)) {
    button->stopActionByTag(kPulseTag);
    // The pulse may be stopped anywhere between scale 1 and 1.1, so the size is put back by hand.
    button->setScale(1);
  }
}

void MenuShopLayer::pulse(const char* name) {
  engine::ui::Widget* button = widget(name);
  if (!button) return;
  // Z order 100 against the mask's 1 puts the button above the mask where the two are siblings.
  button->setZOrder(kRaisedZ);
  // One beat lasts a second: half growing to 1.1, half shrinking back. It repeats until
  // stopTutorialPulse stops it by tag.
  auto* beat = engine::RepeatForever::create(
      engine::Sequence::create({engine::ScaleTo::create(0.5f, 1.1f), engine::ScaleTo::create(0.5f, 1.0f)}));
  beat->setTag(kPulseTag);
  button->runAction(beat);
}

void MenuShopLayer::initTutorial() {
  // Both pulses are stopped first, so calling this again does not run two on one button, and a
  // lesson that is over leaves none behind.
  stopTutorialPulse("ui_pet_shop_btn");
  stopTutorialPulse("ui_bullet_upgrade_btn");
  int step = LocalSettings::getTutorialIndex();
  // Steps 15 and 16 fall back to 14, in the local copy as well as in the settings, so the tests
  // below see the corrected step.
  if (step > kTutorialGameStep && step < kTutorialBulletStep) {
    step = kTutorialGameStep;
    LocalSettings::setTutorialIndex(step);
  }
  UserData* user = UserData::shareUserData();
  // With a pet equipped the pet lesson is not needed: a step up to 13 becomes 14, and the mask is
  // hidden and put back to Z order 0. Step 17 passes on to the bullet lesson.
  if (user->equippedCount > 0 && step < kTutorialBulletStep) {
    if (step <= kTutorialPetLastStep) LocalSettings::setTutorialIndex(kTutorialGameStep);
    if (mask_) {
      mask_->setVisible(false);
      mask_->setZOrder(0);
    }
    return;
  }
  if (isInShopTutorial()) {
    // A pet lesson left at step 12 or 13 starts over at 11, the only pet step at which
    // onBtnAnimEnd blocks the other buttons. The local step may stay 12 or 13, since the choice of
    // button below only asks about the bullet step.
    if (step >= kTutorialPetStep && step <= kTutorialPetLastStep)
      LocalSettings::setTutorialIndex(kTutorialPetStep);
    if (mask_) {
      mask_->setVisible(true);
      mask_->setZOrder(kMaskZ);
    }
    pulse(step == kTutorialBulletStep ? "ui_bullet_upgrade_btn" : "ui_pet_shop_btn");
    if (tutorial_) {
      tutorial_->createDialog();
      tutorial_->setDialogPos(Tutorial::Top);
      tutorial_->refreshDialog();
      tutorial_->showDialog();
    }
    return;
  }
  // Reached outside a shop lesson, for example at step 17 with too little gold or at step 14 with
  // no pet, so an earlier mask and dialog are taken down.
  if (mask_) mask_->setVisible(false);
  if (tutorial_) tutorial_->hideDialog();
}
