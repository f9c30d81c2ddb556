/*
 * Draws scores, damage and the combo count as bitmap-font labels moved by actions. The class keeps
 * no pointer to a popup: those on the layer carry fixed tags, by which later calls find them to
 * replace or remove them. An earned score first clears the chain's running score. Damage numbers
 * need no layer: they go on the caller's stage and remove themselves. The other calls do nothing
 * until setLayer has been given a layer.
 */
#include "game/ScorePopups.h"

#include <algorithm>

#include "app/Utils.h"
#include "board/Block.h"
#include "engine/2d/LabelBMFont.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/Actions.h"

namespace {
constexpr const char* kComboFont = "fonts/game_doublehit_number.fnt";
constexpr float kComboX = 190;
constexpr float kComboY = 990;
constexpr float kComboMargin = 10;
}  // namespace

void ScorePopups::showChainScore(int value, Block* block) {
  if (!layer_ || !block || !block->getParent()) return;
  removeChainScore();
  engine::LabelBMFont* label = engine::LabelBMFont::create(Utils::formatInt(value), kComboFont);
  label->setAnchorPoint(engine::Vec2(0.5f, 1));
  // The block's position is in its parent's space, so it passes through world space to reach the
  // layer's. The label's top edge starts 100 above that point and ends 200 above.
  const engine::Vec2 at =
      layer_->convertToNodeSpace(block->getParent()->convertToWorldSpace(block->getPosition()));
  label->setPosition(at + engine::Vec2(0, 100));
  label->setScaleY(0);
  layer_->addChild(label, 0, kChainScoreTag);
  label->runAction(
      engine::Spawn::create({engine::ScaleTo::create(0.2f, 1), engine::MoveBy::create(0.2f, {0, 100}),
                             engine::FadeIn::create(0.2f)}));
}

void ScorePopups::removeChainScore() {
  if (layer_) layer_->removeChildByTag(kChainScoreTag);
}

void ScorePopups::showEarnedScore(int value, Block* block, engine::FiniteTimeAction* done) {
  if (!layer_ || !block) return;
  removeChainScore();
  engine::LabelBMFont* label = engine::LabelBMFont::create(Utils::formatInt(value), kComboFont);
  label->setAnchorPoint(engine::Vec2(0.5f, 1));
  engine::Vec2 at = block->getPosition();
  if (block->getParent()) at = layer_->convertToNodeSpace(block->getParent()->convertToWorldSpace(at));
  label->setPosition(at + engine::Vec2(0, 100));
  label->setScaleY(0);
  layer_->addChild(label, 0, kScorePopupTag);
  // Growth and fade take 0.2 seconds each while the label rises for 0.4, so `done` starts after
  // 0.4 seconds. These steps do not remove the label: it stays, faded out, until
  // removeEarnedScore.
  label->runAction(engine::Sequence::create(
      {engine::Spawn::create(
           {engine::Sequence::create(
                {engine::Spawn::create({engine::ScaleTo::create(0.2f, 1.5f), engine::FadeIn::create(0.2f)}),
                 engine::FadeOut::create(0.2f)}),
            engine::MoveBy::create(0.4f, {0, 100})}),
       done}));
}

void ScorePopups::removeEarnedScore() {
  if (!layer_) return;
  layer_->removeChildByTag(kScorePopupTag);
  layer_->removeChildByTag(kScorePopupSecondTag);
}

void ScorePopups::showDamage(engine::Node* stage, engine::Node* at, const std::string& text, bool big) {
  if (!stage || !at) return;
  engine::LabelBMFont* label = engine::LabelBMFont::create(text, "fonts/game_ui_number_red.fnt");
  label->setScale(big ? 1.3f : 1.0f);
  // Taken as it is, without conversion: `at` must be placed in the stage's own coordinates, as a
  // direct child is.
  const engine::Vec2 from = at->getPosition();
  label->setPosition(from);
  stage->addChild(label, kDamageZ);
  // A little to either side and well up: −9 to 30 across, 50 to 150 up.
  const engine::Vec2 to = from + engine::Vec2(static_cast<float>(Utils::randomBetweenIntWithMinus(-10, 10)),
                                              static_cast<float>(Utils::randomBetweenIntWithMinus(50, 100)));
  label->runAction(engine::Sequence::create(
      {engine::Spawn::create({engine::MoveTo::create(0.3f, to), engine::FadeOut::create(0.3f)}),
       engine::RemoveSelf::create()}));
}

void ScorePopups::showCombo(int combo) {
  if (!layer_) return;
  if (engine::Node* old = layer_->getChildByTag(kComboTag)) {
    if (combo < 1) {
      old->removeFromParentAndCleanup(true);
    } else {
      // The leaving counter gives up its tag at once, so for the 0.2 seconds it still lives a
      // lookup by kComboTag finds the new one.
      old->setTag(kComboLeavingTag);
      old->runAction(engine::Sequence::create(
          {engine::Spawn::create({engine::FadeOut::create(0.2f), engine::MoveBy::create(0.2f, {0, 50})}),
           engine::RemoveSelf::create()}));
      if (engine::Node* number = old->getChildByTag(kComboLabelTag))
        number->runAction(engine::FadeOut::create(0.2f));
    }
  }
  if (combo < 1) return;
  engine::Sprite* sprite = engine::Sprite::create("gameeffect/combo.png");
  engine::LabelBMFont* number = engine::LabelBMFont::create(Utils::formatInt(combo), kComboFont);
  // The count stands left of the word: a long count moves the word right so
  // that the count stays on the screen.
  const float needed = number->getContentSize().width + 5 + sprite->getContentSize().width / 2 + kComboMargin;
  // With a word 160 wide, a count 80 wide needs 80 + 5 + 80 + 10 = 175, so the word stays at 190.
  // A count 120 wide needs 215: the word moves there and the count's left edge lands at 10, the
  // margin.
  sprite->setPosition(engine::Vec2(std::max(kComboX, needed), kComboY));
  number->setAnchorPoint(engine::Vec2(1, 0.5f));
  number->setPosition(engine::Vec2(-5, sprite->getContentSize().height * 0.5f + 4));
  sprite->addChild(number, 0, kComboLabelTag);
  sprite->setScaleY(0);
  layer_->addChild(sprite, 0, kComboTag);
  sprite->runAction(engine::Sequence::create(
      {engine::Spawn::create({engine::ScaleTo::create(0.1f, 2), engine::MoveBy::create(0.1f, {0, 30})}),
       engine::Spawn::create({engine::ScaleTo::create(0.2f, 1), engine::MoveBy::create(0.2f, {0, 50})})}));
}
