/*
 * Fills a dialog with one player's record, found by id in a ranking list. setUser() stores the id
 * and the list, then refreshLayer() looks the record up, keeps it in shown_ and draws the avatar,
 * monster and pet from it. The take-pet button later reads shown_, so it acts on the player last
 * drawn. Both buttons and the back key end in close(), which runs the callback and then pops the
 * dialog.
 */
#include "menu/UserInfoDialogLayer.h"

#include <algorithm>
#include <cstdio>

#include "account/UserData.h"
#include "app/Utils.h"
#include "config/PlayerInfo.h"
#include "config/PlayerLoader.h"
#include "engine/2d/ClippingNode.h"
#include "engine/2d/Sprite.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/base/Log.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/TextLabel.h"
#include "game/GameData.h"
#include "game/Player.h"
#include "menu/DialogController.h"
#include "menu/GameRankItem.h"

namespace {

std::string printed(const char* format, int value) {
  char text[32];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// Ids of 0 or below mean no actor and are not looked up; callers must handle null.
PlayerInfo* actorOf(int id) { return id > 0 ? PlayerLoader::sharePlayerLoader()->getActorById(id) : nullptr; }

}  // namespace

bool UserInfoDialogLayer::init() {
  if (!BaseDialogLayer::init()) return false;
  widgets_ = engine::ui::LayoutLoader::loadGroup(kLayout, -2, true);
  if (!widgets_) return false;
  setContentTree(widgets_);
  for (const char* name : {"ui_button_ok", "ui_button_take_pet"})
    if (auto* button = widgets_->getWidgetByName(name))
      button->addTouchEventListener(this, &BaseDialogLayer::onBtnTouch);
  return true;
}

void UserInfoDialogLayer::refreshLayer() {
  RankPlayer* record = list_ ? UserData::shareUserData()->getARankData(userId_, *list_) : nullptr;
  // When the player isn't found, the card and shown_ stay as they were.
  if (!record) {
    engine::log("UserInfoDialogLayer: player %d is not in the list", userId_);
    return;
  }
  shown_ = record;
  if (auto* score = dynamic_cast<engine::ui::TextLabel*>(widgets_->getWidgetByName("ui_high_scroe")))
    score->setText(printed("%d", record->Score));
  showAvatar(*record);
  showMonster(*record);
  showPet(*record);
}

void UserInfoDialogLayer::showAvatar(const RankPlayer& record) {
  engine::ui::Widget* avatar = widgets_->getWidgetByName("ui_user_avatar");
  if (!avatar) return;
  // The icon of an earlier refresh is detached first; otherwise the new one would be stacked on
  // top of it.
  if (avatar_) avatar_->removeFromParentAndCleanup(true);
  avatar_.reset();
  const PlayerInfo* pet = actorOf(record.AtkMaxPetId);
  // Without a pet or an icon for it, the layout's own avatar picture serves instead.
  if (!pet || !GameRankItem::hasPetIcon(pet->iconPng)) {
    avatar->setVisible(true);
    return;
  }
  avatar->setVisible(false);
  // The pet's icon cut to the round frame.
  auto* clip = engine::ClippingNode::create();
  clip->setStencil(engine::Sprite::create("menuscene/ui_hand_frame_01.png"));
  clip->setInverted(false);
  clip->setAlphaThreshold(0);
  // Three layers: the frame's backing at -1, the icon at 0 and the ring at 1, which covers the
  // icon's cut edge.
  clip->addChild(engine::Sprite::create("menuscene/ui_hand_frame_01.png"), -1);
  engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName(pet->iconPng);
  const float width = avatar->getContentSize().width * avatar->getScaleX();
  // Fits the icon to the avatar's width as drawn: an avatar 100 wide at scale 0.9 and an icon 120
  // wide give 90 / 120 = 0.75. The width check avoids dividing by zero.
  if (icon && icon->getContentSize().width > 0) icon->setScale(width / icon->getContentSize().width);
  if (icon) clip->addChild(icon, 0);
  clip->addChild(engine::Sprite::create("menuscene/ui_hand_frame.png"), 1);
  // The clip joins the avatar's own parent, so the avatar's position can be used unconverted.
  clip->setPosition(avatar->getPosition());
  avatar->getParent()->addChild(clip);
  avatar_ = clip;
}

void UserInfoDialogLayer::showMonster(const RankPlayer& record) {
  auto* name = dynamic_cast<engine::ui::TextLabel*>(widgets_->getWidgetByName("ui_enemy_name"));
  engine::ui::Widget* level = widgets_->getWidgetByName("ui_level");
  PlayerInfo* monster = actorOf(record.MonsterId);
  if (name) name->setVisible(monster != nullptr);
  if (level) level->setVisible(monster != nullptr);
  if (!monster) return;
  addActorPortrait(*monster, "ui_enemy_pos", true);
  if (auto* number = dynamic_cast<engine::ui::TextLabel*>(widgets_->getWidgetByName("ui_level_num")))
    number->setText(printed("%i", record.MonsterLevel));
  if (name) name->setText(record.MonsterName);
}

void UserInfoDialogLayer::showPet(const RankPlayer& record) {
  auto* name = dynamic_cast<engine::ui::TextLabel*>(widgets_->getWidgetByName("ui_my_pet_name"));
  PlayerInfo* pet = actorOf(record.AtkMaxPetId);
  if (name) {
    name->setVisible(pet != nullptr);
    if (pet) name->setText(record.AtkMaxPetName);
  }
  // A pet with 4 stars shows ui_star_1 to ui_star_4 and hides the other two; without a pet all six
  // are hidden.
  for (int i = 1; i <= kStars; ++i)
    if (auto* star = widgets_->getWidgetByName(printed("ui_star_%i", i)))
      star->setVisible(pet && i <= record.AtkMaxPetStar);
  if (pet) addActorPortrait(*pet, "ui_my_pet_pos", false);
  // Only a friend's pet can be taken along: the player's own pets are theirs anyway.
  const bool lendable = pet && record.UserId != UserData::shareUserData()->getUserId32();
  if (auto* take = widgets_->getWidgetByName("ui_button_take_pet")) {
    take->setVisible(lendable);
    take->setTouchEnabled(lendable);
  }
}

void UserInfoDialogLayer::addActorPortrait(PlayerInfo& actor, const char* placeholder, bool isEnemy) {
  engine::ui::Widget* spot = widgets_->getWidgetByName(placeholder);
  engine::ui::Widget* frame = widgets_->getWidgetByName("ui_info_bg");
  if (!spot || !spot->getParent() || !frame) return;
  // Slot 0 holds the monster and slot 1 the pet, so redrawing one removes only its own
  // predecessor.
  engine::RefPtr<engine::Node>& slot = portraits_[isEnemy ? 0 : 1];
  if (slot) slot->removeFromParentAndCleanup(true);
  slot.reset();
  spot->setVisible(false);

  const std::string folder = "enemys/";
  Utils::loadArmature((folder + actor.png).c_str(), (folder + actor.plist).c_str(),
                      (folder + actor.json).c_str());
  Player* portrait = Player::create(&actor);
  if (!portrait) return;
  // The portrait's box is 80% of the frame's width and 40% of its height, both as scaled on
  // screen.
  const engine::Size size(0.8f * frame->getContentSize().width * frame->getScaleX(),
                          0.4f * frame->getContentSize().height * frame->getScaleY());
  portrait->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
  portrait->setContentSize(size);
  portrait->setPosition(spot->getPosition());
  if (engine::Armature* body = portrait->getBody()) {
    // The card's two portraits share its width: each body fits half the frame.
    const engine::Size natural = body->getContentSize();
    // Starting at 1 means a body is only ever shrunk. For a 500 by 600 frame the box is 400 by
    // 240; a body of 250 by 200 allows 200 / 250 = 0.8 across and 1.2 down, so it gets 0.8.
    float scale = 1;
    if (natural.width > 0) scale = std::min(scale, size.width / 2 / natural.width);
    if (natural.height > 0) scale = std::min(scale, size.height / natural.height);
    body->setScale(scale);
    body->setPosition(size.width / 2, size.height / 2);
    body->getAnimation()->play("stand");
  }
  spot->getParent()->addChild(portrait);
  slot = portrait;
}

void UserInfoDialogLayer::onBtnAnimEnd(engine::ui::Widget* widget) {
  const std::string& name = widget->getName();
  if (name == "ui_button_take_pet" && shown_) {
    // The pet is handed over before close(), so this call is done by the time the callback runs.
    // With no record drawn yet, the button does nothing.
    GameData::shareData()->setFriendPet(shown_->AtkMaxPetId, shown_->AtkMaxPetName, shown_->AtkMaxPetStar);
    close();
  } else if (name == "ui_button_ok") {
    close();
  }
}

void UserInfoDialogLayer::keyBackClicked() {
  DialogController* dialogs = DialogController::shareData();
  // The order matters: only the current dialog asks for the back key, so a covered card does not
  // take it from the one above.
  if (dialogs->getCurrentDialog() == this && dialogs->takeBackKey()) close();
}

void UserInfoDialogLayer::close() {
  // Popping may drop the last other reference to this dialog; this one keeps it alive until the
  // function returns.
  engine::RefPtr<UserInfoDialogLayer> keep(this);
  // A copy: the opener may clear the callback while it runs.
  engine::Callback<engine::Ref*> callback = closeCallback;
  if (callback) callback(this);
  DialogController::shareData()->popDialog();
}
