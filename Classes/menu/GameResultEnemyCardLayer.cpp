/*
 * Lays one defeated actor, taken out of the game data, on a card, and on the last card rolls the
 * score up. The result screen calls initCard after create, then showResult once the last card has
 * landed. From there refreshScore runs on a timer until shownTotal reaches the total, and
 * finishCounting tells the owner to enable its buttons. endScoreAnim jumps to the total but leaves
 * the timer to stop itself.
 */
#include "menu/GameResultEnemyCardLayer.h"

#include <algorithm>

#include "account/UserData.h"
#include "app/AudioPlayer.h"
#include "config/PlayerInfo.h"
#include "engine/2d/Sprite.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/ui/LayoutLoader.h"
#include "game/GameData.h"
#include "game/Player.h"
#include "game/ProgressBar.h"
#include "menu/GameResultLayer.h"
#include "menu/ResultCelebration.h"
#include "shop/LayoutTexts.h"

namespace {
// The picture area of the card: an actor larger than this is drawn smaller.
constexpr float kPictureWidth = 160;
constexpr float kPictureHeight = 150;
}  // namespace

bool GameResultEnemyCardLayer::init() {
  if (!engine::Layer::init()) return false;
  widgets_ = engine::ui::LayoutLoader::loadGroup(kLayout, 0, false);
  if (!widgets_) return false;
  engine::ui::Widget* tree = widgets_->getWidgetByName("ui_tongji_photo");
  const engine::Size size = tree ? tree->getContentSize() : engine::Size(200, 260);
  setContentSize(size);
  // Placed by its lower left corner; it turns and grows about its middle.
  setAnchorPoint(engine::Vec2(0.5f, 0.5f));
  ignoreAnchorPointForPosition(true);
  addChild(widgets_);
  LayoutTexts::fill(widgets_->getRootWidget(), {{"best_caption", "result_best"}});
  shownTotal = 0;
  return true;
}

void GameResultEnemyCardLayer::initCard(int index) {
  const auto& defeated = GameData::shareData()->getDefeatEnemys();
  // An index outside the list, or an empty entry, leaves the plain layout and a null actor_.
  if (index < 0 || index >= static_cast<int>(defeated.size()) || !defeated[index]) return;
  actor_ = defeated[index];
  engine::ui::Widget* root = widgets_->getRootWidget();
  engine::ui::Widget* shadow = root->findByName("enemyShadow1");
  engine::ui::Widget* holder = root->findByName("enemyShadow");
  Player* actor = actor_.get();
  // Timers and actions left from the game would go on moving the actor on the card.
  actor->unscheduleAllSelectors();
  actor->stopAllActions();
  engine::Armature* body = actor->getBody();
  if (body) {
    body->getAnimation()->stop();
    body->stopAllActions();
    body->setRotation(actor->getInfo() ? actor->getInfo()->deadAngleForCard : 0);
  }
  if (ProgressBar* life = actor->getLifeBar()) life->setVisible(false);
  if (engine::Sprite* ground = actor->getShadow()) ground->setVisible(false);
  // A node has one parent at a time, so the actor leaves its old one before addChild; actor_ keeps
  // it alive in between.
  actor->removeFromParentAndCleanup(false);
  actor->setRotation(0);
  actor->setAnchorPoint(engine::Vec2(0.5f, 0));
  const engine::Size size = actor->getContentSize();
  // The tighter side decides, and 1 prevents enlarging: 320 by 200 gives min(0.5, 0.75, 1) = 0.5,
  // while 80 by 100 stays at 1.
  float scale = 1;
  if (size.width > 0 && size.height > 0)
    scale = std::min({kPictureWidth / size.width, kPictureHeight / size.height, 1.0f});
  actor->setScale(scale);
  if (shadow) actor->setPosition(shadow->getPosition());
  if (holder) holder->addChild(actor);
  LayoutTexts::setText(root, "ui_enemy_name", actor->getInfo() ? actor->getInfo()->name : "");
  if (shadow) {
    shadow->setVisible(true);
    const float bodyWidth = (body ? body->getContentSize().width * body->getScaleX() : size.width) * scale;
    const float shadowWidth = shadow->getContentSize().width;
    if (shadowWidth > 0 && bodyWidth > 0) shadow->setScale(bodyWidth / shadowWidth);
  }
}

int GameResultEnemyCardLayer::stepFor(int total) {
  // A total of 30000 still moves by 279, 30001 moves by 150, and 60000 moves by 300 and ends on
  // the 200th step.
  return total >= kLongTotal ? total / kLongTotalSteps : kStep;
}

void GameResultEnemyCardLayer::showResult() {
  engine::ui::Widget* root = widgets_->getRootWidget();
  if (auto* score = root->findByName("ui_score_panel")) score->setVisible(true);
  if (auto* name = root->findByName("ui_name_panel")) name->setVisible(false);
  LayoutTexts::setText(root, "ui_zongfenshu", ResultCelebration::printed("%d", shownTotal));
  LayoutTexts::setText(root, "ui_zuihaofenshu",
                       ResultCelebration::printed("%d", UserData::shareUserData()->HighScore));
  counting = true;
  schedule(&GameResultEnemyCardLayer::refreshScore, 0.001f);
}

void GameResultEnemyCardLayer::refreshScore(float dt) {
  (void)dt;
  AudioPlayer* audio = AudioPlayer::sharePlayer();
  if (!audio->isBackgroundMusicPlaying()) audio->playMusic("audios/score_augment.mp3", true);
  const int total = GameData::shareData()->totalScore;
  const int step = stepFor(total);
  // Strictly less, so the roll never passes the total: 1000 shows 279, 558, 837, then 1000. A
  // total of 0 ends on the first call.
  if (shownTotal + step < total) {
    shownTotal += step;
  } else {
    unschedule(&GameResultEnemyCardLayer::refreshScore);
    shownTotal = total;
    audio->stopBackgroundMusic();
    finishCounting();
  }
  LayoutTexts::setText(widgets_->getRootWidget(), "ui_zongfenshu",
                       ResultCelebration::printed("%d", shownTotal));
}

void GameResultEnemyCardLayer::finishCounting() {
  counting = false;
  if (owner_) owner_->enableButtons();
}

void GameResultEnemyCardLayer::endScoreAnim() {
  // Touches before the last card lands or after the roll do nothing. In between, the timer is
  // still scheduled: its next call takes the else branch, stops the music and calls finishCounting
  // once more.
  if (!counting) return;
  shownTotal = GameData::shareData()->totalScore;
  finishCounting();
}
