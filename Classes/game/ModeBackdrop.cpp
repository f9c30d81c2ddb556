/*
 * Adds, fades and removes the mode backgrounds, finding them by tag among the background layer's
 * children instead of keeping flags. setLayers has to come first; until then the calls do nothing.
 * endRampage only fades the tint, and removeRampageTint is what takes the node away.
 */
#include "game/ModeBackdrop.h"

#include "engine/2d/Layer.h"
#include "engine/2d/ParticleSystem.h"
#include "engine/actions/Actions.h"

namespace {
// The rampage tint fades out under this tag, so a second ending leaves it be.
constexpr int kRampageFadeTag = 0x5246;
}  // namespace

void ModeBackdrop::setLayers(engine::Node* background, engine::Node* stage) {
  background_ = background;
  stage_ = stage;
}

void ModeBackdrop::showDecorations(bool visible) {
  if (!stage_) return;
  for (int tag : {kRightDecorationTag, kLeftDecorationTag}) {
    if (engine::Node* decoration = stage_->getChildByTag(tag)) decoration->setVisible(visible);
  }
}

bool ModeBackdrop::showRampage() {
  if (!background_ || !stage_) return false;
  showDecorations(false);
  // A tint from an earlier rampage may still be here, even half faded; removing it keeps the tag
  // unique.
  background_->removeChildByTag(kRampageLayerTag);
  background_->removeChildByTag(kRampageStarsTag);
  engine::LayerColor* tint = engine::LayerColor::create(engine::Color4B(255, 33, 219, 255));
  // The last tint is the colour the layer starts with, so the 2.4 second cycle repeats without a
  // jump.
  tint->runAction(engine::RepeatForever::create(engine::Sequence::create(
      {engine::TintTo::create(0.8f, 215, 57, 117), engine::TintTo::create(0.8f, 34, 133, 225),
       engine::TintTo::create(0.8f, 255, 33, 219)})));
  background_->addChild(tint, 2, kRampageLayerTag);
  background_->addChild(engine::ParticleSystem::create("particles/bgstar.plist"), 3, kRampageStarsTag);
  return true;
}

void ModeBackdrop::endRampage(engine::FiniteTimeAction* faded) {
  if (!background_) return;
  showDecorations(true);
  engine::Node* tint = background_->getChildByTag(kRampageLayerTag);
  // A second call during the fade does not run its own `faded` either.
  if (tint && !tint->getActionByTag(kRampageFadeTag)) {
    engine::Action* fade = engine::Sequence::create({engine::FadeOut::create(0.5f), faded});
    fade->setTag(kRampageFadeTag);
    tint->runAction(fade);
  }
  background_->removeChildByTag(kRampageStarsTag);
}

void ModeBackdrop::removeRampageTint() {
  if (background_) background_->removeChildByTag(kRampageLayerTag);
}

bool ModeBackdrop::showCraze() {
  if (!background_) return false;
  // Done before the check below, so a repeated call still hides decorations that endRampage
  // brought back.
  showDecorations(false);
  if (background_->getChildByTag(kCrazeLayerTag)) return false;
  engine::LayerColor* black = engine::LayerColor::create(engine::Color4B(0, 0, 0, 255));
  black->setOpacity(0);
  black->runAction(engine::FadeIn::create(0.8f));
  // Depth 1 puts the black under the rampage tint at 2 and the stars at 3.
  background_->addChild(black, 1, kCrazeLayerTag);
  return true;
}

void ModeBackdrop::removeCraze() {
  if (background_) background_->removeChildByTag(kCrazeLayerTag);
}
