/*
 * Creates the nodes that make up the game screen and keeps none of them. build hangs its layers on
 * the parent itself, while the bar, the start show and the end overlay are returned unattached, so
 * the caller must add them to a node. Positions inside the play layer are in design units of 720
 * by 1280, but the overlay takes its size from the window.
 */
#include "game/GameLayers.h"

#include "app/Utils.h"
#include "board/BlockPan.h"
#include "engine/2d/LabelBMFont.h"
#include "engine/2d/Layer.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/base/Director.h"
#include "game/ModeBackdrop.h"
#include "game/ProgressBar.h"

namespace {
constexpr const char* kNumberFont = "fonts/game_ui_number.fnt";
constexpr float kDesignWidth = 720;
constexpr float kDesignHeight = 1280;
}  // namespace

GameLayers::Layers GameLayers::build(engine::Node* parent, BlockPan* board) {
  Layers layers;
  layers.background = engine::Node::create();
  engine::Sprite* background = engine::Sprite::create("gamescene/background.jpg");
  background->setAnchorPoint(engine::Vec2(0, 0));
  layers.background->addChild(background);
  parent->addChild(layers.background);

  layers.play = engine::Node::create();
  const engine::Size scale = Utils::getScaleSize();
  // The scale reaches the board and the stage as children of this layer; the background hangs on
  // the parent and is not scaled.
  layers.play->setScale(scale.width, scale.height);
  parent->addChild(layers.play);

  // With the anchor honoured and put at the lower left, the position below is that of the board's
  // lower left corner.
  board->ignoreAnchorPointForPosition(false);
  board->setAnchorPoint(engine::Vec2(0, 0));
  // Centres the board: a width of 700 gives 360 - 350 = 10, the same margin on either side.
  board->setPosition(engine::Vec2(kDesignWidth / 2 - board->getContentSize().width / 2, 65));
  layers.play->addChild(board);

  layers.stage = engine::Node::create();
  layers.play->addChild(layers.stage);
  engine::Sprite* right = engine::Sprite::create("gamescene/background_misc01.png");
  // Anchored at its lower right corner, the picture ends flush with the right edge whatever its
  // width.
  right->setAnchorPoint(engine::Vec2(1, 0));
  right->setPosition(engine::Vec2(kDesignWidth, 780));
  layers.stage->addChild(right, 0, ModeBackdrop::kRightDecorationTag);
  engine::Sprite* left = engine::Sprite::create("gamescene/background_misc02.png");
  left->setAnchorPoint(engine::Vec2(0, 0));
  left->setPosition(engine::Vec2(0, 780));
  layers.stage->addChild(left, 0, ModeBackdrop::kLeftDecorationTag);
  // The enemies and heroes of the game join the stage when the actors arrive.
  return layers;
}

ProgressBar* GameLayers::buildTimeBar(int seconds, engine::LabelBMFont** label) {
  ProgressBar* bar = ProgressBar::create();
  bar->initProgress("gamescene/game_time_bar_bg.png", "gamescene/game_time_bar_fg_left.png",
                    "gamescene/game_time_bar_fg_mid.png", "gamescene/game_time_bar_fg_right.png",
                    static_cast<float>(seconds));
  bar->setPosition(engine::Vec2(5, 10));
  bar->setBarOffY(3);

  engine::Sprite* clock = engine::Sprite::create("gamescene/game_schedulebar_01.png");
  clock->setAnchorPoint(engine::Vec2(0.5f, 0));
  clock->setPosition(engine::Vec2(165, bar->getContentSize().height));
  engine::LabelBMFont* time = engine::LabelBMFont::create(Utils::formatInt(seconds), kNumberFont);
  const engine::Size clockSize = clock->getContentSize();
  // Half the clock's size is its middle: a clock of 80 by 60 puts the label at 40, 30.
  time->setPosition(engine::Vec2(clockSize.width / 2, clockSize.height / 2));
  time->setScale(0.8f);
  clock->addChild(time);
  bar->addChild(clock);
  // The pointer is optional. The label belongs to the clock, so the caller's copy is good only
  // while the bar lives.
  if (label) *label = time;
  return bar;
}

engine::Armature* GameLayers::startShow(FrameEvent onFrame, MovementEvent onMovement) {
  engine::Armature* show = engine::Armature::create("321_action");
  show->setPosition(engine::Vec2(kDesignWidth / 2, kDesignHeight / 2));
  // Both callbacks are set before playback begins, so that the first events already have a
  // receiver.
  show->getAnimation()->setFrameEventCallFunc(engine::ArmatureAnimation::FrameCallback(std::move(onFrame)));
  show->getAnimation()->setMovementEventCallFunc(
      engine::ArmatureAnimation::MovementCallback(std::move(onMovement)));
  return show->getAnimation()->playByIndex(0, 0) ? show : nullptr;
}

engine::LayerColor* GameLayers::buildEndOverlay(float seconds) {
  const engine::Size size = engine::Director::getInstance()->getWinSize();
  // An alpha of 204 out of 255 is 80 percent black, so the board stays faintly visible.
  engine::LayerColor* overlay =
      engine::LayerColor::create(engine::Color4B(0, 0, 0, 204), size.width, size.height);
  overlay->setSwallowsTouches(true);
  overlay->setTouchEnabled(true);
  engine::Sprite* timeUp = engine::Sprite::create("gamescene/timeup.png");
  timeUp->setPosition(engine::Vec2(size.width / 2, size.height / 2));
  // Hiding clears the middle of the overlay, where showBonusPicture puts its own picture.
  timeUp->runAction(engine::Sequence::create({engine::DelayTime::create(seconds), engine::Hide::create()}));
  overlay->addChild(timeUp);
  return overlay;
}

void GameLayers::showBonusPicture(engine::LayerColor* overlay) {
  if (!overlay) return;
  engine::Sprite* picture = engine::Sprite::create("gamescene/bonustime.png");
  const engine::Size& size = overlay->getContentSize();
  picture->setPosition(engine::Vec2(size.width / 2, size.height / 2));
  // An earlier picture goes first, so repeated calls do not stack them.
  overlay->removeChildByTag(kBonusPictureTag);
  overlay->addChild(picture, 0, kBonusPictureTag);
  overlay->setVisible(true);
}
