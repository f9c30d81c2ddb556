/*
 * Runs the tutorial as a sequence of lessons numbered by the stored tutorial index. update sets
 * the stage for the current number, and a tap (onTouch) or a settled cascade (cascadeEnded) leads
 * to the next one through the game scene. path_ ties a lesson together: the hand traces its cells,
 * uncoverPath unmasks them and allows checks blocks against them. end hands the game back to the
 * player, and takeOver resumes the lessons at the stored index.
 */
#include "game/TutorialLessons.h"

#include <functional>

#include "app/LocalSettings.h"
#include "app/MainScene.h"
#include "board/Block.h"
#include "board/BlockController.h"
#include "board/BlockPan.h"
#include "config/PlayerLoader.h"
#include "engine/2d/Layer.h"
#include "engine/2d/Scene.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "game/ActorLineUp.h"
#include "game/ChainDrawing.h"
#include "game/GameScene.h"
#include "game/Player.h"
#include "game/Tutorial.h"

namespace {

constexpr float kDesignWidth = 720;
constexpr float kDesignHeight = 1280;
const engine::Vec2 kIntroActorStart(360, 640);
constexpr float kIntroGrowTime = 0.2f;
constexpr float kIntroWaitTime = 0.5f;
constexpr float kIntroStepTime = 0.2f;
constexpr float kIntroDialogDelay = 1.0f;
constexpr float kActorLeaveTime = 1.0f;
constexpr float kCurtainFadeTime = 2.0f;
constexpr float kHandStepTime = 0.3f;
constexpr float kHandBob = 10;

engine::Callback<> call(std::function<void()> fn) { return engine::Callback<>(std::move(fn)); }

// Read afresh on each call, so the stored setting is the single record of progress and a change by
// next() counts at once.
int lesson() { return LocalSettings::getTutorialIndex(); }

}  // namespace

// The new Tutorial starts inactive, so onTouch declines touches. Clearing hand_ matters as well,
// because createHand does nothing while it is set.
void TutorialLessons::reset() {
  tutorial_ = Tutorial::create(&scene_);
  path_.clear();
  hand_ = nullptr;
  curtain_ = nullptr;
}

void TutorialLessons::init() {
  tutorial_ = Tutorial::create(&scene_);
  tutorial_->setActive(true);
  tutorial_->setWaitTap(false);
  createHand();
  tutorial_->createDialog();
  if (engine::Node* dialog = tutorial_->getDialogNode()) dialog->setVisible(false);
  path_.clear();
  engine::Node* play = scene_.getPlayLayer();
  // The tutorial node goes onto the play layer, while its dialog hangs on the scene, the owner
  // passed to create.
  if (play) play->addChild(tutorial_.get());
  if (lesson() == kIntro && play) {
    curtain_ = engine::LayerColor::create(engine::Color4B(0, 0, 0, 255), kDesignWidth, kDesignHeight);
    play->addChild(curtain_);
  }
}

// Prepares the stage from the stored index. The text is refreshed first because the show calls
// type whatever setText stored last. Cases that break share the ending below, with the dialog at
// the top; those that return place or open the dialog their own way.
void TutorialLessons::update() {
  Tutorial* t = tutorial_.get();
  if (!t) return;
  t->refreshDialog();
  const int now = lesson();
  switch (now) {
    case kIntro:
      t->setWaitTap(true);
      showIntroActor();
      t->setDialogPos(Tutorial::Middle);
      t->hideDialogHead();
      // The actor's entrance takes 0.2 + 0.5 + 0.2 = 0.9 seconds, so the dialog opens just after
      // it.
      scene_.scheduleOnce(&GameScene::delayShowDialog, kIntroDialogDelay);
      refreshHand();
      return;
    case kCurtainLifts:
      t->setWaitTap(true);
      // The box is still open from the first lesson, whose tap does not hide it, so just the new
      // text is typed.
      t->continueText();
      refreshHand();
      return;
    case 3:
      t->showDialogHead();
      // Cells are indices for getBlockByIndex, in the order the hand traces them. The head returns
      // here after the introduction hid it.
      path_ = {14, 7, 0};
      break;
    case 4:
      path_ = {36, 29, 22, 15, 8, 1, 2};
      break;
    case 5:
      pathOfFirst(Block::kNormalBomb);
      break;
    case 6:
      path_ = {31, 24, 17, 10, 3, 4, 11, 18, 25, 32};
      break;
    case 7:
      pathOfFirst(Block::kNuclearBomb);
      break;
    case kRainbow:
      // The rainbow has to be created before the search below can find it.
      if (BlockPan* pan = scene_.getBlockPan()) pan->createRainbowBlock();
      pathOfFirst(Block::kRainbow);
      break;
    case kLetGo:
    case kFirstGameOver:
      path_.clear();
      t->setWaitTap(true);
      break;
    // Read and tapped away like the introduction: the hero block loses its mask but gets no
    // indicator, and the hand stays hidden because the lesson waits for a tap.
    case kHeroBlock:
      pathOfFirst(Block::kHero);
      if (!path_.empty()) {
        if (Block* hero = BlockController::shareData()->getBlockByIndex(path_.front())) hero->removeMask();
      }
      t->setWaitTap(true);
      break;
    case kHeroChain:
      path_ = {31, 24, 17, 10, 3};
      break;
    case kClockStarts:
      path_.clear();
      t->setWaitTap(true);
      t->setDialogPos(Tutorial::Middle);
      t->showDialog();
      refreshHand();
      return;
    // Lessons 11 to 13 and numbers from 17 on open no dialog here, and path_ keeps its earlier
    // cells.
    default:
      refreshHand();
      return;
  }
  // Covers lessons 3 to 7 and 15. It must follow the switch, which fills path_.
  if ((now >= kFirstChain && now <= 7) || now == kHeroChain) uncoverPath();
  t->setDialogPos(Tutorial::Top);
  t->showDialog();
  refreshHand();
}

void TutorialLessons::showDialogAfterIntro() {
  if (tutorial_) tutorial_->showDialogIntro();
}

void TutorialLessons::showIntroActor() {
  engine::Node* play = scene_.getPlayLayer();
  Player* actor = ActorLineUp::createActor(
      PlayerLoader::sharePlayerLoader()->getActorAt(static_cast<std::size_t>(kIntroActorIndex)));
  if (!play || !actor) return;
  actor->setScale(0);
  actor->setPosition(kIntroActorStart);
  play->addChild(actor, 0, kIntroActorTag);
  // For an actor 300 wide this gives x = 200.
  const float aside = actor->getContentSize().width / 2 + 50;
  actor->runAction(engine::Sequence::create(
      {engine::ScaleTo::create(kIntroGrowTime, 1), engine::DelayTime::create(kIntroWaitTime),
       engine::MoveTo::create(kIntroStepTime, engine::Vec2(aside, kIntroActorStart.y))}));
}

// Yields a path of one cell, or an empty one when the board has no such block; the hand then stays
// hidden and cascadeEnded ignores the cascade.
void TutorialLessons::pathOfFirst(int type) {
  path_.clear();
  const BlockList found = BlockController::shareData()->findBlocksByType(type);
  if (!found.empty()) path_.push_back(found.front()->getIndexInArray());
}

void TutorialLessons::uncoverPath() {
  BlockController* controller = BlockController::shareData();
  for (int cell : path_) {
    if (Block* block = controller->getBlockByIndex(cell)) {
      block->removeMask();
      block->createIndicator();
    }
  }
}

bool TutorialLessons::onTouch() {
  if (!isActive()) return false;
  Tutorial* t = tutorial_.get();
  const int now = lesson();
  // Checked before the tap flag, so this lesson ends on a touch whatever the flag says.
  // nextAndPause comes first because it stores the new index and still works on the scene's enemy
  // and hand, which leaveFirstGame clears away.
  if (now == kFirstGameOver) {
    nextAndPause();
    leaveFirstGame();
    return true;
  }
  if (!t->isWaitTap()) return false;
  if (now == kCurtainLifts) {
    liftCurtain();
    t->setWaitTap(false);
    t->hideDialog();
  } else if (now == kLetGo || now == kClockStarts) {
    // Lessons 9 and 16 give the game back to the player; lesson 16 also starts the clock, which
    // has to wait until its text is dismissed.
    if (now == kClockStarts) scene_.startTimer();
    nextAndPause();
    t->setWaitTap(false);
  } else {
    next();
    t->setWaitTap(false);
  }
  return true;
}

void TutorialLessons::liftCurtain() {
  engine::Node* play = scene_.getPlayLayer();
  if (engine::Node* actor = play ? play->getChildByTag(kIntroActorTag) : nullptr) {
    actor->runAction(engine::MoveTo::create(
        kActorLeaveTime, engine::Vec2(-actor->getContentSize().width, actor->getPositionY())));
  }
  // A game begun at lesson 2 has no curtain, as init makes one for lesson 1 alone, so the next
  // lesson follows without the two second fade.
  if (!curtain_) {
    next();
    return;
  }
  // The order matters: curtain_ is cleared before RemoveSelf takes the node off the tree, so the
  // pointer does not outlast it.
  curtain_->runAction(engine::Sequence::create({engine::FadeOut::create(kCurtainFadeTime),
                                                engine::CallFunc::create(call([this] {
                                                  curtain_ = nullptr;
                                                  next();
                                                })),
                                                engine::RemoveSelf::create()}));
}

void TutorialLessons::leaveFirstGame() {
  scene_.cleanGamePan();
  hand_ = nullptr;
  curtain_ = nullptr;
  scene_.removeGameLayers();
  engine::Director::getInstance()->replaceScene(MainScene::scene());
}

// The index is stored before the scene is told, since update picks its lesson from the stored
// value.
void TutorialLessons::next() {
  LocalSettings::setTutorialIndex(lesson() + 1);
  scene_.updateTutorial();
}

// The new index waits in the settings: after lesson 9 it is 10, which is staged when takeOver
// runs.
void TutorialLessons::nextAndPause() {
  LocalSettings::setTutorialIndex(lesson() + 1);
  end();
}

void TutorialLessons::end() {
  if (tutorial_) {
    tutorial_->setActive(false);
    tutorial_->hideDialog();
  }
  hideHand();
  BlockController::shareData()->removeAllMask();
  if (Player* enemy = scene_.getCurrentEnemy()) {
    enemy->setPaused(false);
    enemy->startAttackTimer();
  }
}

// Masks go on before the update, which may lift some of them again. Touches rest for 2 seconds so
// that a tap cannot dismiss the lesson before it appears.
void TutorialLessons::takeOver() {
  if (tutorial_) tutorial_->setActive(true);
  BlockController::shareData()->createAllMask();
  scene_.updateTutorial();
  scene_.gameLayerTouchDisabled();
  scene_.scheduleOnce(&GameScene::gameLayerTouchEnabled, kTakeOverTouchPause);
}

void TutorialLessons::eliminationBegan() {
  if (tutorial_) tutorial_->hideDialog();
  hideHand();
}

// Lessons above 14 do not advance here, so lesson 15 stays put even though it has a path. The
// touch pause keeps the player from starting another chain before the next lesson.
void TutorialLessons::cascadeEnded() {
  // Only a cascade the lesson asked for moves it on: the one that beat the
  // last enemy may settle after the tutorial took over for its last lesson.
  if (lesson() > kHeroBlock || path_.empty()) return;
  scene_.gameLayerTouchDisabled();
  scene_.scheduleOnce(&GameScene::scheduleTutorialNext, kNextAfterCascade);
}

void TutorialLessons::createHand() {
  BlockPan* pan = scene_.getBlockPan();
  if (hand_ || !pan) return;
  hand_ = engine::Sprite::create("crystrals/ui_hand.png");
  hand_->setVisible(false);
  pan->addChild(hand_, kHandZ);
}

// Rebuilds the hand's endless tour from path_. Three cells give two moves and a rest, 0.9 seconds
// a round, before the hand jumps back to the first; a single cell makes it bob 10 down instead.
// Call it again after path_ or the tap flag changes.
void TutorialLessons::refreshHand() {
  if (!hand_) return;
  hand_->stopAllActions();
  BlockController* controller = BlockController::shareData();
  BlockPan* pan = scene_.getBlockPan();
  std::vector<engine::Vec2> points;
  for (int cell : path_) {
    Block* block = controller->getBlockByIndex(cell);
    // A block still on its way to the board (the rainbow in the air) is not pointed at yet.
    if (!block || !pan || block->getParent() != pan->getBlockLayer()) continue;
    // Where the block stands, in the hand's space, lowered by half a block.
    const engine::Vec2 world = block->getParent()->convertToWorldSpace(block->getPosition());
    // The block sits on the block layer and the hand on the pan, so the position passes through
    // world space.
    engine::Vec2 at = hand_->getParent()->convertToNodeSpace(world);
    at.y -= block->getContentSize().height / 2;
    points.push_back(at);
  }
  if (points.empty() || !tutorial_ || tutorial_->isWaitTap()) {
    hand_->setVisible(false);
    return;
  }
  hand_->setVisible(true);
  hand_->setAnchorPoint(engine::Vec2(0, 0.5f));
  hand_->setPosition(points.front());
  std::vector<engine::FiniteTimeAction*> steps;
  if (points.size() == 1) {
    steps.push_back(engine::MoveBy::create(kHandStepTime, engine::Vec2(0, -kHandBob)));
  } else {
    for (std::size_t i = 1; i < points.size(); ++i)
      steps.push_back(engine::MoveTo::create(kHandStepTime, points[i]));
    steps.push_back(engine::DelayTime::create(kHandStepTime));
  }
  steps.push_back(engine::Place::create(points.front()));
  hand_->runAction(engine::RepeatForever::create(engine::Sequence::create(steps)));
}

void TutorialLessons::hideHand() {
  if (hand_) {
    hand_->stopAllActions();
    hand_->setVisible(false);
  }
}

bool TutorialLessons::isActive() const { return tutorial_ && tutorial_->isActive(); }

// Uses the same cells the hand traces, so what is shown and what is accepted cannot drift apart.
bool TutorialLessons::allows(const Block* block, bool emptyPathAllows) const {
  return ChainDrawing::onPath(path_, block, emptyPathAllows);
}
