/*
 * Builds the row of nodes at the top of the game and keeps plain pointers to the parts that change
 * later. The node tree owns those parts, so the pointers hold only while the tree stands, and
 * forget clears them when it goes. In a special game the rainbow bar, its icon and the score label
 * are not built. The score counts up in two stages: aimScore measures the distance, then rollScore
 * is called with each frame's time until it returns true.
 */
#include "game/GameTopBar.h"

#include <algorithm>

#include "app/Utils.h"
#include "board/RainbowBlock.h"
#include "config/GameParam.h"
#include "engine/2d/LabelBMFont.h"
#include "engine/2d/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/TouchGroup.h"
#include "game/ProgressBar.h"

namespace {
constexpr const char* kNumberFont = "fonts/game_ui_number.fnt";
constexpr float kDesignWidth = 720;
}  // namespace

engine::Node* GameTopBar::build(bool special, int gold, std::function<void()> onPause) {
  engine::Node* bar = engine::Node::create();
  bar_ = bar;
  engine::Sprite* picture = engine::Sprite::create("gamescene/game_ui_topbar.png");
  const engine::Size pictureSize = picture->getContentSize();
  bar->setContentSize(engine::Size(pictureSize.width + 10, pictureSize.height + 10));
  picture->setAnchorPoint(engine::Vec2(0.5f, 0));
  picture->setPosition(engine::Vec2(kDesignWidth / 2, 0));
  bar->addChild(picture);

  if (!special) {
    const GameParam& param = *GameParam::shareGameParam();
    rainbowBar_ = ProgressBar::create();
    rainbowBar_->initProgress("gamescene/game_ui_minibar.png", "gamescene/game_ui_minibar_left.png",
                              "gamescene/game_ui_minibar_mid.png", "gamescene/game_ui_minibar_right.png",
                              static_cast<float>(param.rainbow_combo_count));
    const engine::Size barSize = rainbowBar_->getContentSize();
    rainbowBar_->setPosition(
        engine::Vec2(pictureSize.width - 220, (pictureSize.height - barSize.height) * 0.5f));
    rainbowBar_->setValue(0, 0);
    rainbowBar_->setBarOffY(1);
    // The picture of a rainbow block at the bar's start: new rainbow blocks
    // jump from here into the board.
    Block* icon = RainbowBlock::create(-1, -1);
    if (icon) {
      icon->setScale(0.5f);
      icon->setPosition(engine::Vec2(0, barSize.height * 0.5f));
      rainbowBar_->addChild(icon, 1);
    }
    // This may be null even when the bar was built, so users of getRainbowIcon have to check it.
    rainbowIcon_ = icon;
    bar->addChild(rainbowBar_);
  }

  engine::Sprite* goldBox = engine::Sprite::create("gamescene/game_ui_minibar.png");
  goldBox->setAnchorPoint(engine::Vec2(0, 0.5f));
  goldBox->setPosition(engine::Vec2(60, pictureSize.height * 0.5f));
  const engine::Size boxSize = goldBox->getContentSize();
  engine::Sprite* coin = engine::Sprite::create("gamescene/game_ui_coin.png");
  // The coin hangs over the box's left edge: one 40 wide is placed at x = -10.
  coin->setPosition(engine::Vec2(-coin->getContentSize().width * 0.25f, boxSize.height * 0.5f));
  goldBox->addChild(coin);
  goldLabel_ = engine::LabelBMFont::create(Utils::formatInt(gold), kNumberFont);
  goldLabel_->setScale(0.65f);
  goldLabel_->setPosition(engine::Vec2(boxSize.width * 0.5f, boxSize.height * 0.5f));
  goldBox->addChild(goldLabel_);
  bar->addChild(goldBox);

  if (!special) {
    scoreLabel_ = engine::LabelBMFont::create("0", kNumberFont);
    // The bar is 10 wider than its picture. For a picture 700 wide this gives 710 * 0.5 - 20 =
    // 335.
    scoreLabel_->setPosition(
        engine::Vec2(bar->getContentSize().width * 0.5f - 20, pictureSize.height * 0.5f));
    bar->addChild(scoreLabel_);
    // The roll state outlives a bar, so without this reset the new label would say 0 while the
    // roll went on from the last game's total.
    shownScore_ = 0;
    scoreRolling_ = false;
  }

  // The pause button takes its touches before the board, which claims all.
  engine::ui::TouchGroup* menu = engine::ui::TouchGroup::create();
  menu->setTouchPriority(kPauseButtonPriority);
  engine::ui::Button* button = engine::ui::Button::create("gamescene/game_ui_stopbutton.png");
  button->setPosition(engine::Vec2(pictureSize.width - 30, pictureSize.height * 0.5f));
  button->setTouchEnabled(true);
  button->addTouchEventListener(
      engine::ui::TouchEventListener(std::function<void(engine::Ref*, engine::ui::TouchEventType)>(
          [onPause = std::move(onPause)](engine::Ref*, engine::ui::TouchEventType type) {
            if (type == engine::ui::TouchEventType::Ended && onPause) onPause();
          })));
  menu->addWidget(button);
  bar->addChild(menu, 0, kPauseButtonTag);
  return bar;
}

void GameTopBar::forget() {
  // Only the pointers are dropped; the nodes are left to the tree. The roll state stays too, until
  // build resets it.
  bar_ = nullptr;
  scoreLabel_ = goldLabel_ = nullptr;
  rainbowBar_ = nullptr;
  rainbowIcon_ = nullptr;
}

engine::Node* GameTopBar::getPauseButton() const {
  // Gives the touch group that holds the button, not the button widget itself.
  return bar_ ? bar_->getChildByTag(kPauseButtonTag) : nullptr;
}

void GameTopBar::setGold(int gold) { Utils::setNumber(goldLabel_, gold); }

void GameTopBar::setRainbowProgress(float value, float seconds) {
  if (rainbowBar_) rainbowBar_->setValue(static_cast<double>(value), seconds);
}

bool GameTopBar::aimScore(int target) {
  // A roll already under way is not started twice; it takes up the new step at its next frame.
  const bool start = !scoreRolling_;
  // This is the whole distance, not a frame's share: 100 shown and a target of 400 give 300.
  scoreStep_ = static_cast<float>(target - shownScore_);
  return start;
}

bool GameTopBar::rollScore(int target, float totalTime, float dt) {
  bool done;
  // Also taken when the target lies below the shown score, which then jumps there without rolling.
  if (shownScore_ >= target || totalTime <= 0 || scoreStep_ <= 0) {
    scoreRolling_ = false;
    shownScore_ = target;
    done = true;
  } else {
    // With 300 points over 1 second, a frame of 0.016 s is worth 4.8 and the cast makes it 4.
    scoreRolling_ = true;
    // At least one point a frame, so a small gain still reaches its total.
    shownScore_ += std::max(1, static_cast<int>(scoreStep_ / totalTime * dt));
    // 398 + 4 stops at 400 and still reports false; the next call finds the target reached and
    // returns true.
    shownScore_ = std::min(shownScore_, target);
    done = false;
  }
  Utils::setNumber(scoreLabel_, shownScore_);
  return done;
}
