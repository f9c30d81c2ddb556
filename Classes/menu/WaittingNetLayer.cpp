/*
 * Builds a dark, half-transparent layer with a masked picture of a pet under drifting clouds and a
 * line of text below it. init() creates everything and turns touches on; from then on
 * ccTouchBegan() claims each touch it gets and swallowing keeps it from going further. setText()
 * needs the label made by init().
 */
#include "menu/WaittingNetLayer.h"

#include "app/Utils.h"
#include "engine/2d/ClippingNode.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/Actions.h"

bool WaittingNetLayer::init(const std::string& text) {
  if (!engine::LayerColor::initWithColor(engine::Color4B(0, 0, 0, 150))) return false;
  const engine::Size win = getContentSize();
  auto* content = engine::Node::create();
  const engine::Size scale = Utils::getScaleSize();
  content->setScaleX(scale.width);
  content->setScaleY(scale.height);
  addChild(content);

  const engine::Vec2 centre(win.width / 2, 760);
  auto* picture = engine::Sprite::create("misc/ui_background.png");
  picture->setPosition(centre);
  const float width = picture->getContentSize().width;
  addCloud(picture, "misc/ui_cloud_01.png", engine::Vec2(width / 2, 190), 3);
  addCloud(picture, "misc/ui_cloud_02.png", engine::Vec2(width, 175), 2);
  auto* pet = engine::Sprite::create("misc/ui_pet.png");
  pet->setPosition(width / 2, 100);
  picture->addChild(pet);

  auto* stencil = engine::Sprite::create("misc/ui_shade.png");
  // The clip node itself is never moved, so stencil and picture share the same centre and the mask
  // lies right over the picture.
  stencil->setPosition(centre);
  auto* clip = engine::ClippingNode::create(stencil);
  clip->setInverted(false);
  clip->setAlphaThreshold(0);
  clip->addChild(picture);
  content->addChild(clip);

  label_ = engine::LabelTTF::create(text, "Marker Felt", 50);
  label_->setPosition(win.width / 2, 550);
  content->addChild(label_);

  setTouchPriority(kTouchPriority);
  setSwallowsTouches(true);
  setTouchEnabled(true);
  return true;
}

void WaittingNetLayer::addCloud(engine::Node* parent, const char* file, const engine::Vec2& start,
                                float time) {
  auto* cloud = engine::Sprite::create(file);
  cloud->setAnchorPoint(engine::Vec2(0, 0));
  cloud->setPosition(start);
  parent->addChild(cloud);
  // The first run starts at the given point, and each later one at x 300. From there the cloud
  // covers 430 units to x -130, in 3 seconds for the first cloud and 2 for the second.
  cloud->runAction(engine::RepeatForever::create(
      engine::Sequence::create({engine::MoveTo::create(time, engine::Vec2(-130, start.y)),
                                engine::Place::create(engine::Vec2(300, start.y))})));
}

void WaittingNetLayer::setText(const std::string& text) { label_->setString(text); }

bool WaittingNetLayer::ccTouchBegan(engine::Touch* touch, engine::Event* event) {
  (void)touch;
  (void)event;
  return true;
}
